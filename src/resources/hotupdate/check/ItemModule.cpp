#include "resources/hotupdate/check/ItemModule.h"

#include "resources/hotupdate/AssetUpdata_Utils.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/io/Directory.h"
#include "engine/io/File.h"
#include "engine/io/SafePath.h"
#include "frame/util/Util.h"
#include "resources/bundles/paths/BundleNames.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "resources/hotupdate/check/AssetCheck_Config.h"
#include "resources/hotupdate/download/NotiConst.h"
#include "resources/hotupdate/download/ResourceUpdate.h"
#include "resources/loaders/LoaderFactory.h"

namespace Ostrel::AssetCheck {

namespace {

constexpr const char* kListFailedText =
    "Unable connect to the server,please check your internet connection and try again";

void LogUnlisted(const std::string& module, const std::string& key) {
    engine::Debug::LogError("Fuck " + module + " 模块没有这个ab文件 abName=>" + key);
}

}  // namespace

ItemModule::ItemModule(std::string module_name) : m_childName(std::move(module_name)) {
    if (!IsSafeName(m_childName))
        throw std::invalid_argument("a module name is one folder name, not \"" + m_childName + "\"");
}

bool ItemModule::IsSafeName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find_first_of("/\\") != std::string::npos) return false;
    return engine::SafePath::Check(name).empty();
}

bool ItemModule::isHome() const {
    return m_childName == AssetCheck_Config::home;
}

std::string ItemModule::SubFolder() const {
    return isHome() ? std::string() : m_childName + "/";
}

std::string ItemModule::LocalListPath() const {
    return isHome() ? Util::DataPath() + AssetCheck_Config::FILES_NAME + ".txt"
                    : Util::DataPath() + m_childName + "/" + m_childName + ".txt";
}

std::string ItemModule::PackagedListPath() const {
    const std::string& root = AssetCheck_Config::local_asset_root_url_streamingassets();
    return isHome() ? root + AssetCheck_Config::FILES_NAME + ".txt"
                    : root + m_childName + "/" + m_childName + ".txt";
}

std::string ItemModule::RemoteListURL() const {
    return isHome()
               ? AssetCheck_Config::GetResourceURL("", std::string(AssetCheck_Config::FILES_NAME) + ".txt")
               : AssetCheck_Config::GetResourceURL(m_childName + "/", m_childName + ".txt");
}

std::string ItemModule::PackSuffix(const std::string& name) {
    // The resource system's one rule, so that a name checked here is the key it loads.
    return Ostrel::Game::BundleNames::PackSuffix(name);
}

bool ItemModule::SetFilesContent(const std::string& str_file, ItemLineMap& file_list, std::string* error) {
    file_list.clear();
    std::string text = str_file;
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    bool ok = true;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        std::string why;
        auto item = ItemLine::Parse(line, &why);
        if (!item) {
            if (ok && error) *error = why;
            ok = false;
            continue;
        }
        if (std::string bad = ItemLine::CheckPath(item->fileName); !bad.empty()) {
            engine::Debug::LogWarning("File list entry \"" + item->fileName + "\" dropped: " + bad);
            continue;
        }
        file_list.Put(std::move(*item));
    }
    return ok;
}

void ItemModule::set_local_file_str(const std::string& str_file) {
    if (str_file.empty()) return;
    local_file_str = str_file;
    std::string error;
    if (!SetFilesContent(local_file_str, local_file_list, &error))
        engine::Debug::LogWarning("The local file list of " + m_childName + " has a bad line: " + error);
}

bool ItemModule::set_remote_file_str(const std::string& str_file, std::string* error) {
    remote_file_str = str_file;
    return SetFilesContent(remote_file_str, remote_file_list, error);
}

void ItemModule::Do_local_file() {
    std::string text = Util::ReadFile(LocalListPath());
    if (text.empty()) text = Util::ReadFile(PackagedListPath());
    set_local_file_str(text);
}

bool ItemModule::Do_CheckCheck() const {
    return Util::md5(local_file_str) == Util::md5(remote_file_str);
}

bool ItemModule::CheckFile(const std::string& subFolderPath, const std::string& fileName,
                           const std::string& remote_file_md5) {
    const std::string sub = isHome() ? std::string() : subFolderPath;
    if (std::string bad = ItemLine::CheckPath(fileName); !bad.empty()) {
        engine::Debug::LogError("File list entry \"" + fileName + "\" of " + m_childName +
                                " refused: " + bad);
        return false;
    }
    const std::string key = isHome() ? fileName : m_childName + "/" + fileName;
    const std::string local = AssetCheck_Config::GetLocalPath(sub, fileName);
    if (engine::File::Exists(local)) {
        try {
            if (Util::md5file(local) != remote_file_md5) return true;
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string(e.what()) + " (" + local + "): downloaded again");
            return true;
        }
        context.paths().AddPath(key, local);
        return false;
    }
    const std::string packaged = AssetCheck_Config::GetLocalPackagePath(sub, fileName);
    const auto bytes = Util::loadAsset(packaged);
    if (!bytes) return true;
    if (Util::md5Data(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())) !=
        remote_file_md5)
        return true;
    context.paths().AddPath(key, packaged);
    return false;
}

std::vector<ItemLine> ItemModule::Dofilter() {
    totalBytes = 0.0f;
    m_updateList.clear();
    for (const ItemLine& line : remote_file_list) {
        if (!CheckFile(m_childName + "/", line.fileName, line.md5)) continue;
        m_updateList.emplace_back(line.m_line);
        totalBytes += static_cast<float>(line.size);
    }
    return m_updateList;
}

std::vector<ItemLine> ItemModule::FilterMissing() {
    std::vector<ItemLine> missing;
    float bytes = 0.0f;
    const std::string sub = SubFolder();
    for (const ItemLine& line : remote_file_list) {
        if (engine::File::Exists(AssetCheck_Config::GetLocalPath(sub, line.fileName))) continue;
        if (!CheckFile(m_childName + "/", line.fileName, line.md5)) continue;
        missing.emplace_back(line.m_line);
        bytes += static_cast<float>(line.size);
    }
    if (!missing.empty()) {
        m_updateList = missing;
        totalBytes = bytes;
    }
    return missing;
}

void ItemModule::load_remote_file(const std::string& file_url,
                                  std::function<void(const std::string&)> callback) {
    ++index;
    auto self = shared_from_this();
    context.loaders().Load(
        file_url, {}, App::LoaderType::HTTP_GET, [self, file_url, callback](const App::LoaderData::Ptr& d) {
            if (d->state() == App::LoaderSate::load_done) {
                const auto* bytes = d->bytes();
                const std::string text = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
                ItemLineMap probe;
                std::string error;
                if (SetFilesContent(text, probe, &error)) {
                    if (callback) callback(text);
                    return;
                }
                // A list that does not parse counts as a failed fetch.
                engine::Debug::LogError("The file list " + file_url + " was rejected: " + error);
            } else if (d->state() == App::LoaderSate::load_error) {
                engine::Debug::LogWarning("File list " + file_url + " failed: " + d->error);
            } else {
                return;
            }
            if (self->index <= AssetCheck_Config::MAX_VERSION_CONFIG_LOAD_COUNT) {
                self->load_remote_file(file_url, callback);
                return;
            }
            AssetCheck_Config::SendTextNotice(self->context, DravikGame::NotiConst::UPDATE_TIPS, "Lan6",
                                              kListFailedText);
        });
}

void ItemModule::StartCheckHome(std::function<void(bool)> check_callBack) {
    Do_local_file();
    auto self = shared_from_this();
    load_remote_file(RemoteListURL(), [self, check_callBack](const std::string& text) {
        self->set_remote_file_str(text);
        if (self->Do_CheckCheck()) {
            // The list is unchanged, but a listed file may have gone from the
            // data folder since: only those are checked (against the packaged
            // copy) and fetched again.
            if (check_callBack) check_callBack(!self->FilterMissing().empty());
            return;
        }
        self->Dofilter();
        if (check_callBack) check_callBack(!self->m_updateList.empty());
    });
}

std::vector<ItemLine> ItemModule::StartCheck() {
    Do_local_file();
    remote_file_str = local_file_str;
    SetFilesContent(remote_file_str, remote_file_list);
    if (!AssetCheck_Config::HotUpdateOn()) return {};
    return Dofilter();
}

void ItemModule::CheckList() {
    if (!remote_file_list.empty()) return;
    Do_local_file();
    remote_file_str = local_file_str;
    SetFilesContent(remote_file_str, remote_file_list);
}

void ItemModule::StartDownload() {
    auto self = shared_from_this();
    DoDownloadFileList(
        m_updateList, [self](bool ok, const std::string& name) { self->OncallBack(ok, name); },
        m_progress_callBack, m_error_callBack);
}

void ItemModule::DoDownloadFileList(const std::vector<ItemLine>& fileList, DoneAction _callBack,
                                    ProgressAction progress, ErrorAction error) {
    const std::string sub = SubFolder();
    if (fileList.empty()) {
        if (_callBack) _callBack(false, sub);
        return;
    }
    context.driver().LoadFileList(sub, fileList, std::move(_callBack), std::move(progress), std::move(error),
                                  m_childName);
}

void ItemModule::OncallBack(bool, const std::string&) {
    // Every module's list is saved once its files are in, so that the next
    // check of a child game compares against what was installed.
    if (!DoSaveFiles()) {
        if (m_error_callBack) m_error_callBack(m_childName);
        return;
    }
    if (m_success_callBack) m_success_callBack(m_childName, true);
}

bool ItemModule::DoSaveFiles() {
    if (remote_file_str.empty()) return true;
    const std::string path = LocalListPath();
    std::string error;
    const std::string folder = path.substr(0, path.rfind('/'));
    // The list is the commit mark: the files it lists are made to last first, so that after a
    // crash before it the next check compares against the older list and fetches them again.
    if (!AssetUpdata::AssetUpdata_Utils::SyncCreated(&error) ||
        !engine::Directory::CreateDirectory(folder, &error) ||
        !engine::File::WriteAllText(path, remote_file_str, &error)) {
        engine::Debug::LogError("The file list " + path + " could not be saved: " + error);
        return false;
    }
    local_file_str = remote_file_str;
    return true;
}

bool ItemModule::CheckAB(const std::string& abName) {
    const std::string key = PackSuffix(abName);
    if (!AssetCheck_Config::HotUpdateOn()) return false;
    CheckList();
    const ItemLine* line = remote_file_list.Find(key);
    if (line == nullptr) {
        LogUnlisted(m_childName, key);
        return false;
    }
    return CheckFile(m_childName + "/", key, line->md5);
}

void ItemModule::DownloadAB(const std::string& abName, DoneAction ab_callback, ProgressAction progress,
                            ErrorAction error) {
    if (!AssetCheck_Config::HotUpdateOn()) {
        if (ab_callback) ab_callback(false, m_childName + "/" + abName);
        return;
    }
    const std::string key = PackSuffix(abName);
    CheckList();
    const ItemLine* line = remote_file_list.Find(key);
    if (line == nullptr) {
        LogUnlisted(m_childName, key);
        return;
    }
    if (CheckFile(m_childName + "/", key, line->md5)) {
        context.driver().LoadFileList(SubFolder(), {ItemLine(line->m_line)}, std::move(ab_callback),
                                      std::move(progress), std::move(error), m_childName + "/" + key);
        return;
    }
    if (ab_callback) ab_callback(false, m_childName + "/" + key);
}

void ItemModule::DownloadABList(const std::vector<std::string>& abNamelist, DoneAction ab_callback,
                                ProgressAction progress, ErrorAction error) {
    std::string joined;
    for (const auto& n : abNamelist) joined += n;
    if (!AssetCheck_Config::HotUpdateOn()) {
        if (ab_callback) ab_callback(false, m_childName + "/" + joined);
        return;
    }
    CheckList();
    std::vector<ItemLine> batch;
    for (const auto& name : abNamelist) {
        const std::string key = PackSuffix(name);
        const ItemLine* line = remote_file_list.Find(key);
        if (line == nullptr) {
            LogUnlisted(m_childName, key);
            return;
        }
        if (CheckFile(m_childName + "/", key, line->md5)) batch.emplace_back(line->m_line);
    }
    if (batch.empty()) {
        if (ab_callback) ab_callback(false, m_childName + "/" + joined);
        return;
    }
    context.driver().LoadFileList(SubFolder(), batch, std::move(ab_callback), std::move(progress),
                                  std::move(error), m_childName + "/" + joined);
}

}  // namespace Ostrel::AssetCheck
