#pragma once
// Small PNG files for image tests.

#include <cstdint>
#include <vector>

namespace testsupport {

// A well-formed one-pixel PNG whose header claims width x height instead (its checksum fixed up),
// as a broken or hostile server could send: a few bytes that ask for any amount of pixel memory.
std::vector<std::uint8_t> PngClaimingSize(std::uint32_t width, std::uint32_t height);

}  // namespace testsupport
