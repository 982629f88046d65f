#include "resources/hotupdate/helpers/StupidChildGameHelper.h"

#include "resources/hotupdate/check/AssetCheckModule.h"
#include "resources/hotupdate/download/ResourceUpdate.h"

using Ostrel::AssetCheck::AssetCheckModule;
using Ostrel::AssetCheck::ResourceUpdate;

int StupidChildGameHelper::CheckIsLoadChildModule(const std::string& _childName) {
    return ResourceUpdate::Instance().CheckIsLoadChildModule(_childName);
}

bool StupidChildGameHelper::CheckIsLoadingInProgress(const std::string& _childName) {
    return ResourceUpdate::Instance().CheckIsLoadingInProgress(_childName);
}

void StupidChildGameHelper::AsyncLoadChildModule(
    const std::string& _childName, std::function<void(bool, const std::string&)> _callBack,
    std::function<void(float, const std::string&)> progress_callBack,
    std::function<void(const std::string&)> error_callBack) {
    ResourceUpdate::Instance().AsyncLoadChildModule(_childName, std::move(_callBack),
                                                    std::move(progress_callBack), std::move(error_callBack));
}

bool StupidChildGameHelper::CheckAB(const std::string& _childName, const std::string& _abName) {
    return AssetCheckModule::Instance().GetModule(_childName)->CheckAB(_abName);
}

void StupidChildGameHelper::AsyncLoadModule_AB(
    const std::string& _childName, const std::string& _abName,
    std::function<void(bool, const std::string&)> ab_callback,
    std::function<void(float, float, float, const std::string&)> ab_progress_callBack,
    std::function<void(const std::string&)> ab_error_callBack) {
    AssetCheckModule::Instance()
        .GetModule(_childName)
        ->DownloadAB(_abName, std::move(ab_callback), std::move(ab_progress_callBack),
                     std::move(ab_error_callBack));
}
