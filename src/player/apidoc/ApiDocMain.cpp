// dravik-api-doc: writes the reference of everything scripts can call, from the
// registry of a state that holds every binding of the app (the same table the
// Lua manager binds), with the one-line summaries of a summaries file.
//
//   dravik-api-doc OUT.md [--summaries FILE]

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/LuaBindings.h"
#include "brevin/core/binder/ApiReference.h"
#include "brevin/core/state/State.h"
#include "engine/core/Debug.h"

int main(int argc, char** argv) {
    std::string outPath;
    std::string summariesPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--summaries" && i + 1 < argc) {
            summariesPath = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            std::cout << "usage: dravik-api-doc OUT.md [--summaries FILE]\n";
            return 0;
        } else if (outPath.empty() && !arg.empty() && arg[0] != '-') {
            outPath = arg;
        } else {
            std::cerr << "dravik-api-doc: unexpected argument " << arg << "\n";
            return 2;
        }
    }
    if (outPath.empty()) {
        std::cerr << "usage: dravik-api-doc OUT.md [--summaries FILE]\n";
        return 2;
    }
    brevin::ApiSummaries summaries;
    if (!summariesPath.empty()) {
        std::ifstream in(summariesPath);
        if (!in) {
            std::cerr << "dravik-api-doc: cannot read " << summariesPath << "\n";
            return 1;
        }
        try {
            summaries = brevin::ReadApiSummaries(in);
        } catch (const std::exception& e) {
            std::cerr << "dravik-api-doc: " << summariesPath << ": " << e.what() << "\n";
            return 1;
        }
    }
    brevin::State state;
    RegisterLuaBindings(state);
    std::ostringstream text;
    brevin::WriteApiReference(state, summaries, text);
    // Summaries that name nothing bound are a mistake in the summaries file.
    int unknown = 0;
    for (const auto& [path, summary] : summaries) {
        if (state.registry().Find(path) == nullptr && state.registry().Enums().count(path) == 0) {
            std::cerr << "dravik-api-doc: " << summariesPath << ": " << path << " is not bound\n";
            ++unknown;
        }
    }
    if (unknown > 0) return 1;
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    out << text.str();
    if (!out.flush()) {
        std::cerr << "dravik-api-doc: cannot write " << outPath << "\n";
        return 1;
    }
    return 0;
}
