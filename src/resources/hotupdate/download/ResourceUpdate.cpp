#include "resources/hotupdate/download/ResourceUpdate.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Guard.h"
#include "engine/io/File.h"
#include "frame/settings/AppConst.h"
#include "frame/util/Util.h"
#include "resources/bundles/paths/BundleNames.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "resources/hotupdate/check/AssetCheckModule.h"
#include "resources/hotupdate/check/AssetCheck_Config.h"
#include "resources/hotupdate/download/NotiConst.h"
#include "resources/loaders/LoaderFactory.h"

namespace Ostrel::AssetCheck {

namespace {

std::string Lower(const std::string& text) {
    return Ostrel::Game::BundleNames::Lower(text);
}

}  // namespace

void ResourceUpdate::CheckStartLoad(const std::string& configURL, std::function<void()> onLoadDone) {
    onUpdateLoadDone = std::move(onLoadDone);
    ac_XmlCfg.context = context;
    ac_XmlCfg.versionConfigLoadCount = 0;
    const std::string url = AssetCheck_XmlCfg::GetConfigURL(configURL);
    ac_XmlCfg.onVersionConfigLoadDone = Guarded([](ResourceUpdate& self) {
        if (self.CheckBigNewVersion()) {
            AssetCheck_Config::SendTextNotice(
                self.context, DravikGame::NotiConst::NEWVERSION_TIPS, "Lan1",
                "For improving your experience,please download the latest version.");
            return;
        }
        self.StartCheckHome();
    });
    ac_XmlCfg.DoLoadVersionCount(url);
}

bool ResourceUpdate::CheckBigNewVersion() const {
    if (AppConst::apk_version == "1") return false;
    return AppConst::CheckVersion(AppConst::apk_version);
}

void ResourceUpdate::StartCheckHome() {
    engine::Debug::Log("xxxxx开始下载大厅...");
    auto home = context.modules().GetModule(AssetCheck_Config::home);
    home->context = context;
    if (!homeSuccess_) {
        homeSuccess_ = Guarded([](ResourceUpdate& self, const std::string&, bool) {
            auto module = self.context.modules().GetModule(AssetCheck_Config::home);
            std::vector<std::string> paths;
            for (const ItemLine& line : module->remote_file_list) paths.push_back(line.fileName);
            self.context.paths().AddAllListPaths(paths);
            if (self.onUpdateLoadDone) self.onUpdateLoadDone();
        });
        homeProgress_ =
            Guarded([](ResourceUpdate& self, float fraction, float loaded, float total, const std::string&) {
                self.context.notify(DravikGame::NotiConst::CHECK_PROGRESS,
                                    std::vector<float>{fraction, loaded, total});
            });
        homeError_ = Guarded([](ResourceUpdate& self, const std::string&) {
            AssetCheck_Config::SendTextNotice(
                self.context, DravikGame::NotiConst::UPDATE_TIPS, "Lan2",
                "Failed to download resources, please check the  internet connection");
        });
    }
    home->m_success_callBack = homeSuccess_;
    home->m_progress_callBack = homeProgress_;
    home->m_error_callBack = homeError_;
    if (!AssetCheck_Config::HotUpdateOn()) {
        if (onUpdateLoadDone) onUpdateLoadDone();
        return;
    }
    // What writers killed in the middle of a save left in the data folder.
    if (const int stale = engine::File::RemoveStaleTemporariesBelow(Util::DataPath()); stale > 0)
        engine::Debug::Log("Removed " + std::to_string(stale) + " unfinished downloads of an earlier run");
    home->StartCheckHome(Guarded([home](ResourceUpdate& self, bool needed) {
        engine::Debug::Log(std::string("xxxxx大厅检查检查 ") + (needed ? "True" : "False"));
        if (needed)
            home->StartDownload();
        else
            self.homeSuccess_(home->m_childName, true);
    }));
}

int ResourceUpdate::CheckIsLoadChildModule(const std::string& childName) {
    const std::string name = Lower(childName);
    Util::Log("开始检查 _childName => " + name);
    auto module = context.modules().GetModule(name);
    module->context = context;
    module->StartCheck();
    const int n = static_cast<int>(std::trunc(module->totalBytes));
    Util::Log("开始检查 _childName => " + name + " totalBytes =>" + std::to_string(n));
    return n;
}

bool ResourceUpdate::CheckIsLoadingInProgress(const std::string& childName) const {
    return context.loaders().isGameLoadingInProgress(childName);
}

void ResourceUpdate::AsyncLoadChildModule(const std::string& childName,
                                          std::function<void(bool, const std::string&)> callBack,
                                          std::function<void(float, const std::string&)> progress_callBack,
                                          std::function<void(const std::string&)> error_callBack) {
    const std::string name = Lower(childName);
    if (auto it = loaderProgressesDic.find(name);
        it != loaderProgressesDic.end() && it->second->state == App::LoaderSate::loading) {
        ReLoadGameFile();
        return;
    }
    auto module = context.modules().GetModule(name);
    module->context = context;
    module->m_success_callBack = [callBack](const std::string& m, bool) {
        if (callBack) callBack(true, m);
    };
    module->m_progress_callBack = [progress_callBack](float fraction, float, float, const std::string& n) {
        if (progress_callBack) progress_callBack(fraction, n);
    };
    module->m_error_callBack = [error_callBack](const std::string& n) {
        if (error_callBack) error_callBack(n);
    };
    if (module->StartCheck().empty()) {
        if (callBack) callBack(false, module->m_childName);
        return;
    }
    module->StartDownload();
}

void ResourceUpdate::ReLoadGameFile() {
    if (loaderProgressesDic.empty()) return;
    std::vector<std::shared_ptr<DravikGame::LoaderProgress>> snapshot;
    for (const auto& [name, p] : loaderProgressesDic) snapshot.push_back(p);
    for (const auto& p : snapshot) p->ReLoad();
}

void ResourceUpdate::LoadFileList(const std::string& subFolderPath, const std::vector<ItemLine>& fileList,
                                  DoneAction onLoadDone, ProgressAction onProgress, ErrorAction onError,
                                  const std::string& progressName) {
    if (fileList.empty()) {
        if (onLoadDone) onLoadDone(true, progressName);
        return;
    }
    loaderProgressesDic.erase(progressName);
    auto progress = std::make_shared<DravikGame::LoaderProgress>();
    progress->context = context;
    progress->onLoadDone = std::move(onLoadDone);
    progress->onProgress = std::move(onProgress);
    progress->onError = std::move(onError);
    progress->progressName = progressName;
    progress->state = App::LoaderSate::loading;
    progress->addlist(fileList, subFolderPath);
    loaderProgressesDic[progressName] = std::move(progress);
}

void ResourceUpdate::FixedUpdate() {
    if (loaderProgressesDic.empty() || isbool) return;
    std::vector<std::pair<std::string, std::shared_ptr<DravikGame::LoaderProgress>>> snapshot(
        loaderProgressesDic.begin(), loaderProgressesDic.end());
    isbool = true;
    // Whatever a step does, the walk ends here: a flag left set would stop
    // every later download of the session.
    struct EndWalk {
        ResourceUpdate& self;
        ~EndWalk() {
            self.removeList.clear();
            self.isbool = false;
        }
    } endWalk{*this};
    for (const auto& [name, p] : snapshot) {
        engine::RunGuarded([&] { p->FixedUpdate(); }, [&] { return "ResourceUpdate step of " + name; });
        if (p->state == App::LoaderSate::load_done) removeList.push_back(name);
    }
    for (const auto& name : removeList) {
        // A download the actions started under the same name stays.
        auto it = loaderProgressesDic.find(name);
        if (it != loaderProgressesDic.end() && it->second->state == App::LoaderSate::load_done)
            loaderProgressesDic.erase(it);
    }
}

void ResourceUpdate::OnApplicationPause(bool pause) {
    auto& factory = context.loaders();
    if (pause) {
        engine::Debug::Log("OnApplicationPause:True 重新创建下载");
        factory.Reset();
        factory.Pause();
    } else {
        engine::Debug::Log("OnApplicationPause:False 开始下载");
        factory.Play();
    }
}

}  // namespace Ostrel::AssetCheck
