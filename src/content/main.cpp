// dravik-content: turns scripts and assets into a content server tree, the
// app's packaged copy and its built-in resources (docs/CONTENT.md).

#include <iostream>
#include <string>
#include <vector>

#include "content/ContentBuild.h"
#include "content/ContentError.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        const auto options = DravikContent::ContentBuild::ParseArguments(args);
        const auto report = DravikContent::ContentBuild::Run(options);
        for (const auto& note : report.notes) std::cerr << "dravik-content: note: " << note << "\n";
        std::cout << "dravik-content: " << report.files.size() << " files under "
                  << (options.out / "server").string() << "\n";
        return 0;
    } catch (const DravikContent::ContentError& e) {
        std::cerr << "dravik-content: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "dravik-content: failed: " << e.what() << "\n";
        return 1;
    }
}
