#pragma once
// One module of the hot update (the home module "assetbundleinfo" or a child
// game): its local and remote file lists, which of its files are outdated,
// the download of those files through the driver, and the saved home list.
//
// Listed paths are kept only when they name a file inside the module folder,
// and they are checked again before a file is registered or saved, since
// scripts can write the lists. A remote list that does not parse fails like a
// failed fetch. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resources/hotupdate/HotUpdateContext.h"
#include "resources/hotupdate/check/ItemLine.h"
#include "resources/hotupdate/check/ItemLineMap.h"

namespace Ostrel::AssetCheck {

class ItemModule : public std::enable_shared_from_this<ItemModule> {
public:
    using SuccessAction = std::function<void(const std::string& module, bool ok)>;
    using ProgressAction =
        std::function<void(float fraction, float loadedMB, float totalMB, const std::string& name)>;
    using ErrorAction = std::function<void(const std::string& name)>;
    using DoneAction = std::function<void(bool ok, const std::string& name)>;

    explicit ItemModule(std::string module_name);

    std::string m_childName;
    std::string local_file_str;
    std::string remote_file_str;
    ItemLineMap local_file_list;
    ItemLineMap remote_file_list;
    SuccessAction m_success_callBack;
    ProgressAction m_progress_callBack;
    ErrorAction m_error_callBack;
    float useTime = 0.0f;
    std::vector<ItemLine> m_updateList;
    float totalBytes = 0.0f;
    int index = 0;  // remote-list requests made, for good
    // Where the module fetches, registers, downloads and reports.
    HotUpdateContext context = HotUpdateContext::Default();

    bool isHome() const;
    // "" for the home module, the name + "/" for a child.
    std::string SubFolder() const;
    // The local, packaged and remote addresses of the module's list.
    std::string LocalListPath() const;
    std::string PackagedListPath() const;
    std::string RemoteListURL() const;

    // Fetches the remote list and compares; check_callBack(needsDownload).
    void StartCheckHome(std::function<void(bool)> check_callBack);
    // Compares against the module's own local list.
    std::vector<ItemLine> StartCheck();
    void CheckList();
    void StartDownload();
    void DoDownloadFileList(const std::vector<ItemLine>& fileList, DoneAction _callBack,
                            ProgressAction progress, ErrorAction error);
    void OncallBack(bool isbool, const std::string& str);
    // Writes the remote list text as the module's local list; false when it
    // could not be written (logged).
    bool DoSaveFiles();
    bool CheckAB(const std::string& abName);
    void DownloadAB(const std::string& abName, DoneAction ab_callback, ProgressAction progress,
                    ErrorAction error);
    void DownloadABList(const std::vector<std::string>& abNamelist, DoneAction ab_callback,
                        ProgressAction progress, ErrorAction error);
    bool CheckFile(const std::string& subFolderPath, const std::string& fileName,
                   const std::string& remote_file_md5);
    std::vector<ItemLine> Dofilter();
    // The listed files missing from the data folder that no packaged copy
    // stands in for; when there are any they become m_updateList and
    // totalBytes.
    std::vector<ItemLine> FilterMissing();
    bool Do_CheckCheck() const;
    void Do_local_file();
    void load_remote_file(const std::string& file_url, std::function<void(const std::string&)> callback);
    // Parses a list text into the map; false when a line does not read as a
    // list line (the lines that do are kept). Unsafe paths are dropped.
    static bool SetFilesContent(const std::string& str_file, ItemLineMap& file_list,
                                std::string* error = nullptr);
    void set_local_file_str(const std::string& str_file);
    bool set_remote_file_str(const std::string& str_file, std::string* error = nullptr);
    float getTotalBytes() const { return totalBytes; }

    // Bundle key of a name: the resource system's rule (BundleNames::PackSuffix):
    // lower case, ".lo" added unless the lower-cased name ends with it.
    static std::string PackSuffix(const std::string& name);
    // Whether a module name is one safe folder name.
    static bool IsSafeName(const std::string& name);
};

}  // namespace Ostrel::AssetCheck
