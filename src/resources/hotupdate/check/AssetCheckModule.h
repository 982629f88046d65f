#pragma once
// The registry of the hot update's modules by name, for the whole run.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/mvc/SingleT.h"
#include "framework/core/SingleT.h"
#include "resources/hotupdate/check/ItemModule.h"

namespace Ostrel::AssetCheck {

class AssetCheckModule : public DravikGame::SingleT<AssetCheckModule> {
public:
    AssetCheckModule() = default;

    std::map<std::string, std::shared_ptr<ItemModule>> dict_modulefile;

    // The module of that exact name, made and registered on first request; its
    // use time becomes now. A name that is not one safe folder name throws
    // std::invalid_argument.
    std::shared_ptr<ItemModule> GetModule(const std::string& module_name);
    // The least recently used module other than the home module (its use time
    // becomes now), or null.
    std::shared_ptr<ItemModule> GetCacheUnModule();
    void Dispose() {}

private:
    std::vector<std::string> order_;  // registration order, for ties
};

}  // namespace Ostrel::AssetCheck
