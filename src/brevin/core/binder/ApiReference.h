#pragma once
// The reference of everything scripts can call, written from the registry of
// one state after every binding area has run: classes by namespace path, each
// with its base, a one-line summary where one is given, constructors, methods,
// properties (read or read/write), statics and constants; then the enums and
// their values. The output depends only on what is bound, so it is the same on
// every run and can be checked in.

#include <map>
#include <ostream>
#include <string>

namespace brevin {

class State;

// Summaries by a class's or enum's dotted path ("DravikGame.GameManager").
using ApiSummaries = std::map<std::string, std::string, std::less<>>;

// Reads "Path: summary" lines ('#' starts a comment line); throws
// std::runtime_error naming the line of a malformed one.
ApiSummaries ReadApiSummaries(std::istream& in);

void WriteApiReference(State& state, const ApiSummaries& summaries, std::ostream& out);

}  // namespace brevin
