#pragma once
// Fetches a text by address with the engine's legacy web fetch on a
// frame-stepped routine, and forms "file://" addresses for local files.
// Main thread only.

#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "frame/mvc/SingleT.h"
#include "framework/core/SingleT.h"

class StupidWWWHelper : public Ostrel::Framework::SingleT<StupidWWWHelper> {
public:
    using TextCallback = std::function<void(const std::string&)>;

    StupidWWWHelper() = default;

    // Starts load on the framework's common routine host (id 0).
    void HelpLoadAWWWText(const std::string& _url, TextCallback _callBack);
    // The fetch: the text, or "" after an error line (also for an empty address).
    engine::Routine load(std::string _url, TextCallback _callBack);

    // The address of a local file for the platform the app runs on.
    static std::string PackUrl(const std::string& _url, bool _useWWW, bool _isPersistent);
    static std::string GetPackUrl(const std::string& _url);
};
