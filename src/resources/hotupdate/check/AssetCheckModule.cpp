#include "resources/hotupdate/check/AssetCheckModule.h"

#include "engine/time/Time.h"
#include "resources/hotupdate/check/AssetCheck_Config.h"

namespace Ostrel::AssetCheck {

std::shared_ptr<ItemModule> AssetCheckModule::GetModule(const std::string& module_name) {
    auto it = dict_modulefile.find(module_name);
    if (it == dict_modulefile.end()) {
        auto module = std::make_shared<ItemModule>(module_name);
        it = dict_modulefile.emplace(module_name, std::move(module)).first;
        order_.push_back(module_name);
    }
    it->second->useTime = engine::Time::realtimeSinceStartup();
    return it->second;
}

std::shared_ptr<ItemModule> AssetCheckModule::GetCacheUnModule() {
    std::shared_ptr<ItemModule> oldest;
    for (const auto& name : order_) {
        if (name == AssetCheck_Config::home) continue;
        const auto& module = dict_modulefile.at(name);
        if (!oldest || module->useTime < oldest->useTime) oldest = module;
    }
    if (oldest) oldest->useTime = engine::Time::realtimeSinceStartup();
    return oldest;
}

}  // namespace Ostrel::AssetCheck
