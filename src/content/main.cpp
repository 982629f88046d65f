// dravik-content: turns scripts and assets into a content server tree, the
// app's packaged copy and its built-in resources (docs/CONTENT.md).

#include <iostream>
#include <string>
#include <vector>

#include "content/ContentBuild.h"
#include "content/ContentError.h"

int main(int argc, char** argv) {
    // Skips argv[0], the program name, which ParseArguments does not expect.
    std::vector<std::string> args(argv + 1, argv + argc);
    // Help and version count only as the sole argument; beside others they are left to
    // ParseArguments.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout
            << DravikContent::ContentBuild::Usage() << "\n"
            << "Turns a content source into what the content server serves (OUT/server), the app's\n"
            << "packaged copy (OUT/packaged) and its built-in resources (OUT/builtin); docs/CONTENT.md.\n";
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::cout << "dravik-content " << DRAVIK_VERSION << "\n";
        return 0;
    }
    try {
        const auto options = DravikContent::ContentBuild::ParseArguments(args);
        const auto report = DravikContent::ContentBuild::Run(options);
        // Notes go to the error stream, so standard output holds just the summary line.
        for (const auto& note : report.notes) std::cerr << "dravik-content: note: " << note << "\n";
        std::cout << "dravik-content: " << report.files.size() << " files under "
                  << (options.out / "server").string() << "\n";
        return 0;
    } catch (const DravikContent::ContentError& e) {
        // ContentError is itself a std::exception, so its handler has to stand before the general
        // one; the other way round, a fault in the source would be printed as "failed".
        std::cerr << "dravik-content: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "dravik-content: failed: " << e.what() << "\n";
        return 1;
    }
}
