#pragma once
// The bundle scramble key and the routines for scrambled bundle bytes in
// memory. A scrambled bundle has every byte XORed with byte (position mod 4)
// of the 4-byte key (least significant byte first); the same XOR undoes it.
//
// The key is a deployment setting ({"StreamEncryption": {"encryKey": <uint32>}}
// in the settings file); it has no value in the source (0 until set).

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/routine/Routine.h"

class StreamEncryption {
public:
    StreamEncryption() = delete;

    static std::uint32_t encryKey;

    // Bits 0-7, 8-15, 16-23, 24-31 of the value.
    static std::array<std::uint8_t, 4> UInt32ToByte4(std::uint32_t value);
    // XORs data in place, each byte with the key byte of its absolute position
    // (`start` is the position of data[0] in the file).
    static void Scramble(std::span<std::uint8_t> data, std::uint32_t key, std::uint64_t start = 0);

    // A frame-stepped routine that unscrambles data in place: byte 0 in its
    // first step, then 2048 bytes per end-of-frame step. The bytes must
    // outlive the routine.
    static engine::Routine DecryptAssetBundleAsync(std::vector<std::uint8_t>& data);
    // Unscrambles bundle bytes in place with encryKey.
    static void DecryptAssetBundle(std::vector<std::uint8_t>& data);
    // Does nothing (bundles are scrambled by the content tool).
    static void EncryptAssetBundle(const std::string& abPath);

    // Reads {"StreamEncryption": {"encryKey": <uint32>}}; a value of the wrong
    // form is reported (without the value) and changes nothing. False then.
    static bool ApplySettings(const nlohmann::json& settings);
};
