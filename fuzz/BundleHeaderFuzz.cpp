// Fuzz target of the bundle file's preamble and JSON header: whatever the
// bytes, parsing ends with a layout or an error, never a crash, a stack
// overflow or an over-read. A layout that comes back places every entry inside
// the payload, and no two non-empty entries share a byte.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/bundles/BundleFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string error;
    const auto layout = engine::BundleFormat::Parse(std::span<const std::uint8_t>(data, size), &error);
    if (!layout) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    if (layout->payloadStart + layout->payloadSize != size) std::abort();
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;
    for (const auto& a : layout->assets) ranges.emplace_back(a.offset, a.size);
    for (const auto& s : layout->scenes) ranges.emplace_back(s.offset, s.size);
    for (const auto& [offset, length] : ranges)
        if (offset > layout->payloadSize || length > layout->payloadSize - offset) std::abort();
    std::erase_if(ranges, [](const auto& r) { return r.second == 0; });
    std::sort(ranges.begin(), ranges.end());
    for (std::size_t i = 1; i < ranges.size(); ++i)
        if (ranges[i].first < ranges[i - 1].first + ranges[i - 1].second) std::abort();
    return 0;
}
