// The hot update against nginx on loopback: an unpaced player (frames back to back, the loader
// factory pumped each frame, the driver each physics step) updating 1,000 files of about 50 KB from
// a fresh data folder, against a blocking libcurl easy loop fetching the same files one after
// another on one reused connection, saving each to its own file as `curl -o` does (and, for
// reference, discarding the bodies). All in the same run; prints the times and the ratio.
//
//   ./build/bench/hot_update_bench [files] [bytes] [rounds]

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "framework/routine/CoroutineUtil.h"
#include "resources/hotupdate/download/ResourceUpdate.h"
#include "support/FrameworkTestAccess.h"
#include "support/HotUpdateTestSupport.h"
#include "support/NginxServer.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Sink {
    std::size_t total = 0;
    std::FILE* file = nullptr;
};

std::size_t Write(char* data, std::size_t size, std::size_t n, void* user) {
    auto* sink = static_cast<Sink*>(user);
    sink->total += size * n;
    if (sink->file != nullptr && std::fwrite(data, size, n, sink->file) != n) return 0;
    return size * n;
}

// saveTo empty: the bodies are discarded.
double CurlLoop(const std::vector<std::string>& urls, std::size_t expected, const std::string& saveTo) {
    CURL* easy = curl_easy_init();
    Sink sink;
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    const auto start = Clock::now();
    for (std::size_t i = 0; i < urls.size(); ++i) {
        if (!saveTo.empty()) sink.file = std::fopen((saveTo + "/f" + std::to_string(i)).c_str(), "wb");
        curl_easy_setopt(easy, CURLOPT_URL, urls[i].c_str());
        if (curl_easy_perform(easy) != CURLE_OK) std::abort();
        if (sink.file != nullptr) std::fclose(sink.file);
        sink.file = nullptr;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    curl_easy_cleanup(easy);
    if (sink.total != expected) std::abort();
    return seconds;
}

double PlayerUpdate(const testsupport::NginxServer& server, int* frames) {
    testsupport::SteppedPlayer player;
    testsupport::HotUpdateRoot();
    bool done = false;
    const auto start = Clock::now();
    Ostrel::AssetCheck::ResourceUpdate::Instance().CheckStartLoad(server.Url("/version.xml"),
                                                                  [&] { done = true; });
    *frames = 0;
    while (!done) {
        player.Step(0.02);  // one fixed step per frame; frames run back to back
        ++*frames;
        if (*frames > 10000000) std::abort();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int files = argc > 1 ? std::atoi(argv[1]) : 1000;
    const std::size_t bytes = argc > 2 ? static_cast<std::size_t>(std::atoll(argv[2])) : 50 * 1024;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 3;
    engine::Debug::SetEcho(false);

    testsupport::TempFolder tree;
    testsupport::NginxServer server(tree.path());
    std::map<std::string, std::string> content;
    std::vector<std::string> urls;
    for (int i = 0; i < files; ++i) {
        std::string body(bytes, '\0');
        for (std::size_t k = 0; k < bytes; ++k)
            body[k] = static_cast<char>((k * 131 + static_cast<std::size_t>(i)) & 0xff);
        const std::string path = "bundles/b" + std::to_string(i) + ".lo";
        urls.push_back(server.Url("/" + path));
        content.emplace(path, std::move(body));
    }
    testsupport::WriteContent(tree, content);
    tree.Write("version.xml", testsupport::VersionXml(server.Url("/")));
    tree.Write("builtin/BuildServerSettings.json", R"({"ServerSettings": {"asset_hot_update": true}})");

    std::vector<double> player;
    std::vector<double> curl;
    std::vector<double> curlDiscard;
    int frames = 0;
    for (int r = 0; r < rounds; ++r) {
        testsupport::AppFolders folders;  // a fresh data folder: everything is downloaded
        folders.root().Write("builtin/BuildServerSettings.json",
                             R"({"ServerSettings": {"asset_hot_update": true}})");
        player.push_back(PlayerUpdate(server, &frames));
        testsupport::TempFolder saved;
        curl.push_back(CurlLoop(urls, static_cast<std::size_t>(files) * bytes, saved.path()));
        curlDiscard.push_back(CurlLoop(urls, static_cast<std::size_t>(files) * bytes, ""));
    }
    testsupport::ResetHotUpdate();
    std::sort(player.begin(), player.end());
    std::sort(curl.begin(), curl.end());
    std::sort(curlDiscard.begin(), curlDiscard.end());
    const double p = player[player.size() / 2];
    const double c = curl[curl.size() / 2];
    const double d = curlDiscard[curlDiscard.size() / 2];
    std::printf("files %d x %zu bytes, %d rounds (medians)\n", files, bytes, rounds);
    std::printf("player update (unpaced): %.3f s in %d frames\n", p, frames);
    std::printf("curl, one connection, saving each file: %.3f s\n", c);
    std::printf("curl, one connection, bodies discarded: %.3f s\n", d);
    std::printf("ratio player / curl saving:    %.2f\n", p / c);
    std::printf("ratio player / curl discarding: %.2f\n", p / d);
    return 0;
}
