#include "resources/hotupdate/HotUpdateLua.h"

#include <memory>
#include <string>
#include <vector>

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/State.h"
#include "framework/core/FrameworkLua.h"
#include "resources/hotupdate/check/AssetCheckModule.h"
#include "resources/hotupdate/check/ItemModule.h"
#include "resources/hotupdate/helpers/StupidChildGameHelper.h"

namespace {

using Ostrel::AssetCheck::AssetCheckModule;
using Ostrel::AssetCheck::ItemLine;
using Ostrel::AssetCheck::ItemLineMap;
using Ostrel::AssetCheck::ItemModule;

// File lists travel as arrays of their lines ("path|md5|size").
std::vector<std::string> Lines(const ItemLineMap& map) {
    std::vector<std::string> out;
    out.reserve(map.size());
    for (const ItemLine& line : map) out.push_back(line.ToString());
    return out;
}

void SetLines(ItemLineMap& map, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    ItemModule::SetFilesContent(text, map);  // paths leaving the module folder are dropped
}

std::vector<std::string> LineTexts(const std::vector<ItemLine>& list) {
    std::vector<std::string> out;
    out.reserve(list.size());
    for (const ItemLine& line : list) out.push_back(line.ToString());
    return out;
}

}  // namespace

void RegisterHotUpdateLua(brevin::State& s) {
    brevin::Class<ItemModule>(s, "Ostrel.AssetCheck", "ItemModule")
        .Ctor<std::string>()
        .Method("CheckAB", &ItemModule::CheckAB)
        .Method("DownloadAB", &ItemModule::DownloadAB)
        .Method("DownloadABList", &ItemModule::DownloadABList)
        .Method("StartCheckHome", &ItemModule::StartCheckHome)
        // The outdated files as their lines.
        .Method("StartCheck", [](ItemModule& m) { return LineTexts(m.StartCheck()); })
        .Method("CheckList", &ItemModule::CheckList)
        .Method("StartDownload", &ItemModule::StartDownload)
        .Method("getTotalBytes", &ItemModule::getTotalBytes)
        .Property("m_childName", &ItemModule::m_childName)
        .Property("local_file_str", &ItemModule::local_file_str)
        .Property("remote_file_str", &ItemModule::remote_file_str)
        .Property(
            "local_file_list", [](ItemModule& m) { return Lines(m.local_file_list); },
            [](ItemModule& m, const std::vector<std::string>& lines) { SetLines(m.local_file_list, lines); })
        .Property(
            "remote_file_list", [](ItemModule& m) { return Lines(m.remote_file_list); },
            [](ItemModule& m, const std::vector<std::string>& lines) { SetLines(m.remote_file_list, lines); })
        // The actions are set from scripts; reading one tells whether it is set.
        .Property(
            "m_success_callBack", [](ItemModule& m) { return static_cast<bool>(m.m_success_callBack); },
            [](ItemModule& m, ItemModule::SuccessAction f) { m.m_success_callBack = std::move(f); })
        .Property(
            "m_progress_callBack", [](ItemModule& m) { return static_cast<bool>(m.m_progress_callBack); },
            [](ItemModule& m, ItemModule::ProgressAction f) { m.m_progress_callBack = std::move(f); })
        .Property(
            "m_error_callBack", [](ItemModule& m) { return static_cast<bool>(m.m_error_callBack); },
            [](ItemModule& m, ItemModule::ErrorAction f) { m.m_error_callBack = std::move(f); })
        .Property("useTime", &ItemModule::useTime);

    brevin::Class<AssetCheckModule>(s, "Ostrel.AssetCheck", "AssetCheckModule")
        .Ctor<>()
        .Method("GetModule", &AssetCheckModule::GetModule)
        .Method("GetCacheUnModule", &AssetCheckModule::GetCacheUnModule)
        .Method("Dispose", &AssetCheckModule::Dispose);
    RegisterSingleT<AssetCheckModule, DravikGame::SingleT>(s, "SingleT_Ostrel_AssetCheck_AssetCheckModule");

    brevin::Class<StupidChildGameHelper>(s, "", "StupidChildGameHelper")
        .Ctor<>()
        .Method("CheckIsLoadChildModule", &StupidChildGameHelper::CheckIsLoadChildModule)
        .Method("CheckIsLoadingInProgress", &StupidChildGameHelper::CheckIsLoadingInProgress)
        .Method("AsyncLoadChildModule", &StupidChildGameHelper::AsyncLoadChildModule)
        .Method("CheckAB", &StupidChildGameHelper::CheckAB)
        .Method("AsyncLoadModule_AB", &StupidChildGameHelper::AsyncLoadModule_AB);
    RegisterSingleT<StupidChildGameHelper, Ostrel::Framework::SingleT>(s, "SingleT_StupidChildGameHelper");
}
