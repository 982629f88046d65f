#pragma once
// The kinds of load the loader factory schedules, and the states of a load.

#include <cstdint>

namespace App {

struct LoaderType {
    static constexpr std::int32_t ASSET_BUNDLE = 1;  // open a bundle file
    static constexpr std::int32_t HTTP_GET = 2;
    static constexpr std::int32_t HTTP_POST = 3;
    static constexpr std::int32_t WWW = 4;  // the engine's legacy web fetch
};

enum class LoaderSate : std::int32_t { none = 0, loading = 1, load_done = 2, load_error = 3 };

}  // namespace App
