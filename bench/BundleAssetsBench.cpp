// Loading every asset of a bundle by name: the bundle's name index against a
// plain case-insensitive scan of the entries (how look-ups worked before the
// index), in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleFormat.h"

namespace {

std::vector<std::string> Names(std::size_t n) {
    std::vector<std::string> names;
    names.reserve(n);
    for (std::size_t i = 0; i < n; ++i) names.push_back("Asset_" + std::to_string(i));
    return names;
}

std::vector<std::uint8_t> Bundle(const std::vector<std::string>& names) {
    engine::BundleWriter w;
    for (const auto& n : names) w.AddAsset(n, engine::AssetType::TextAsset, std::string_view("x"));
    return w.Write();
}

void BM_LoadEveryAssetByName(benchmark::State& state) {
    const auto names = Names(static_cast<std::size_t>(state.range(0)));
    const auto bytes = Bundle(names);
    for (auto _ : state) {
        auto bundle = engine::AssetBundle::LoadFromMemory(bytes);
        for (const auto& n : names) benchmark::DoNotOptimize(bundle->LoadAsset(n).object.get());
        bundle->Unload(true);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadEveryAssetByName)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

// Baseline: finding each name by walking the entries, as a look-up without an index does.
void BM_BaselineScanEveryName(benchmark::State& state) {
    const auto names = Names(static_cast<std::size_t>(state.range(0)));
    const auto same = [](const std::string& a, const std::string& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (auto _ : state) {
        std::size_t found = 0;
        for (const auto& n : names)
            for (const auto& e : names)
                if (same(e, n)) {
                    ++found;
                    break;
                }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BaselineScanEveryName)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
