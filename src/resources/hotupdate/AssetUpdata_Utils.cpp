#include "resources/hotupdate/AssetUpdata_Utils.h"

#include <random>
#include <stdexcept>

#include "engine/io/Directory.h"
#include "engine/io/File.h"
#include "framework/log/Log.h"
#include "framework/util/Md5.h"

namespace AssetUpdata {

namespace {
std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
}  // namespace

namespace {
// Files written for the batch that the next list save makes last.
std::vector<std::string>& ToSync() {
    static std::vector<std::string> paths;
    return paths;
}

bool CreateFileIn(const std::string& path, std::span<const std::uint8_t> data, bool durable) {
    const std::string folder = FolderOf(path);
    if (!folder.empty() && !engine::Directory::Exists(folder) &&
        !engine::Directory::CreateDirectory(folder)) {
        Ostrel::Framework::Log::M_exception("CreateFile " + path + ": the folder cannot be created");
        return false;
    }
    std::string error;
    const bool written = durable ? engine::File::WriteAllBytes(path, data, &error)
                                 : engine::File::WriteAllBytesUnsynced(path, data, &error);
    if (!written) {
        Ostrel::Framework::Log::M_exception("CreateFile " + path + ": " + error);
        return false;
    }
    return true;
}
}  // namespace

bool AssetUpdata_Utils::CreateFile(const std::string& path,
                                   std::optional<std::span<const std::uint8_t>> data) {
    if (!data) {
        Ostrel::Framework::Log::M_exception("CreateFile " + path + ": no data");
        return false;
    }
    return CreateFileIn(path, *data, true);
}

bool AssetUpdata_Utils::CreateFileToSync(const std::string& path, std::span<const std::uint8_t> data) {
    if (!CreateFileIn(path, data, false)) return false;
    ToSync().push_back(path);
    return true;
}

bool AssetUpdata_Utils::SyncCreated(std::string* error) {
    std::vector<std::string> paths;
    paths.swap(ToSync());
    return engine::File::Sync(paths, error);
}

void AssetUpdata_Utils::CreateFile(const std::string& path, std::string_view str) {
    engine::File::WriteAllText(path, str);
}

void AssetUpdata_Utils::DeleteFile(const std::string& path) {
    if (Exists(path)) engine::File::Delete(path);
}

void AssetUpdata_Utils::CopyFile(const std::string& srcFileUrl, const std::string& desFileUrl) {
    engine::File::Copy(srcFileUrl, desFileUrl, true);
}

bool AssetUpdata_Utils::Exists(const std::string& path) {
    return engine::File::Exists(path);
}

std::string AssetUpdata_Utils::ReadFile(const std::string& path) {
    const auto text = engine::File::ReadAllText(path);
    return text ? *text : std::string();
}

std::string AssetUpdata_Utils::Md5String(std::string_view source) {
    return Ostrel::Framework::Md5::Hex(source);
}

std::string AssetUpdata_Utils::Md5File(const std::string& file) {
    std::string error;
    const auto bytes = engine::File::ReadAllBytes(file, &error);
    if (!bytes)
        throw std::runtime_error("md5file() fail, error:" + (error.empty() ? "cannot read " + file : error));
    return Ostrel::Framework::Md5::Hex(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

int AssetUpdata_Utils::GetRoundNum(int Min, int Max) {
    if (Max <= Min) return Min;
    std::random_device device;
    std::mt19937 generator(device());
    return std::uniform_int_distribution<int>(Min, Max - 1)(generator);
}

std::string AssetUpdata_Utils::RoundURL(const std::string& url) {
    return url + "?datatime=" + std::to_string(GetRoundNum(0, 10000));
}

}  // namespace AssetUpdata
