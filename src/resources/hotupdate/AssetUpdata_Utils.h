#pragma once
// File and digest helpers of the hot update. CreateFile with bytes is the one
// the download uses: it writes to a temporary file in the target's folder and
// renames it into place, so a failed write leaves the old file (or none) and
// never a partial one, and it says whether it succeeded.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace AssetUpdata {

class AssetUpdata_Utils {
public:
    AssetUpdata_Utils() = delete;

    // Creates the folder chain when needed, then replaces the file with the
    // bytes. An absent array (nullopt) is a failure. Failures are reported
    // through Log.M_exception and give false.
    static bool CreateFile(const std::string& path, std::optional<std::span<const std::uint8_t>> data);
    // The download's form: the file is whole under its name at once and waits in one batch
    // for SyncCreated, which the list's save (the commit mark) runs first.
    static bool CreateFileToSync(const std::string& path, std::span<const std::uint8_t> data);
    // Makes every file made by CreateFileToSync since the last call last (files, then folders).
    static bool SyncCreated(std::string* error);
    // Replaces the file with the UTF-8 text (no byte-order mark; an empty text
    // gives an empty file); no folder is made; failures are dropped.
    static void CreateFile(const std::string& path, std::string_view str);
    static void DeleteFile(const std::string& path);
    static void CopyFile(const std::string& srcFileUrl, const std::string& desFileUrl);
    static bool Exists(const std::string& path);
    static std::string ReadFile(const std::string& path);
    static std::string Md5String(std::string_view source);
    // Throws std::runtime_error "md5file() fail, error:" + the cause.
    static std::string Md5File(const std::string& file);
    // From Min up to but not including Max.
    static int GetRoundNum(int Min, int Max);
    static std::string RoundURL(const std::string& url);
};

}  // namespace AssetUpdata
