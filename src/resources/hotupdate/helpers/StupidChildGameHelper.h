#pragma once
// The scripts' entry to the child-module checks and downloads of the hot
// update: each call goes to the driver or to the module registry.

#include <functional>
#include <string>

#include "frame/mvc/SingleT.h"
#include "framework/core/SingleT.h"

class StupidChildGameHelper : public Ostrel::Framework::SingleT<StupidChildGameHelper> {
public:
    StupidChildGameHelper() = default;

    // Bytes the child module still has to download (0 when current).
    int CheckIsLoadChildModule(const std::string& _childName);
    bool CheckIsLoadingInProgress(const std::string& _childName);
    void AsyncLoadChildModule(const std::string& _childName,
                              std::function<void(bool, const std::string&)> _callBack,
                              std::function<void(float, const std::string&)> progress_callBack,
                              std::function<void(const std::string&)> error_callBack);
    // Whether that one bundle of the child module must be downloaded.
    bool CheckAB(const std::string& _childName, const std::string& _abName);
    void AsyncLoadModule_AB(const std::string& _childName, const std::string& _abName,
                            std::function<void(bool, const std::string&)> ab_callback,
                            std::function<void(float, float, float, const std::string&)> ab_progress_callBack,
                            std::function<void(const std::string&)> ab_error_callBack);
};
