// SpriteManager.Set served from the memory cache (the SHA-256 of the address, the cache lookup,
// the placeholder and loader work of Set, the sprite made for the image) for 1 and 1,000
// distinct addresses, against loading a built-in texture (a cached Resources::Load).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/web/WebClient.h"
#include "support/LoopbackHttpServer.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"
#include "ui/media/SpriteManager.h"

namespace {

std::string Png() {
    engine::Texture2D t(8, 8);
    const auto bytes = t.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

void BM_SpriteManagerSetCacheHit(benchmark::State& st) {
    const int addresses = static_cast<int>(st.range(0));
    testsupport::AppFolders app;
    testsupport::LoopbackHttpServer server(true);
    std::vector<std::string> urls;
    for (int i = 0; i < addresses; ++i) {
        urls.push_back(server.Url("/avatar/" + std::to_string(i) + ".png"));
        server.Route("/avatar/" + std::to_string(i) + ".png",
                     testsupport::HttpReply::Bytes(Png(), "image/png"));
    }
    testsupport::SteppedPlayer player;
    auto* manager = engine::GameObject::Create("root")->AddComponent<DravikGame::SpriteManager>();
    // Keeps every texture alive, so that each Set below is a memory-cache hit.
    std::vector<engine::Texture2DPtr> held;
    // Fetched 16 at a time, as a screen of avatars would be.
    for (std::size_t next = 0; next < urls.size();) {
        const std::size_t batchEnd = std::min(urls.size(), next + 16);
        for (; next < batchEnd; ++next)
            manager->GetTextureFromWebOrCache(urls[next], [&](engine::Texture2DPtr t) { held.push_back(t); });
        while (held.size() < batchEnd) {
            player.Step();
            engine::WebClient::Instance().Wait(std::chrono::milliseconds(5));
        }
    }
    engine::AsyncFileWriter::WaitForPendingWrites();
    auto* image = engine::GameObject::Create("img")->AddComponent<engine::Image>();
    std::size_t i = 0;
    for (auto _ : st) {
        manager->Set(image, urls[i]);
        if (++i == urls.size()) i = 0;
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_SpriteManagerSetCacheHit)->Arg(1)->Arg(1000);

void BM_BuiltInTextureLoad(benchmark::State& st) {
    testsupport::AppFolders app;
    app.root().Write("builtin/ui/icon.png", Png());
    for (auto _ : st) benchmark::DoNotOptimize(engine::Resources::Load<engine::Texture2D>("ui/icon"));
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_BuiltInTextureLoad);

}  // namespace

BENCHMARK_MAIN();
