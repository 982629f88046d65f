#pragma once
// The static utilities the whole app and the scripts share: the by-name call
// into Lua, paths, file reads, MD5 digests, the device code, time stamps,
// network state, small scene helpers and the logging shortcuts. Main thread.
//
// Errors of the file, digest and parse helpers are thrown (std::runtime_error
// and its kin) and reach a calling script as Lua errors.

#include <cstdint>
#include <string>
#include <string_view>

class Util {
public:
    // --- Logging ---------------------------------------------------------
    // Writes to the engine log only while on-screen logging is on.
    static void Log(std::string_view text);
    // Does nothing.
    static void LogWarning(std::string_view text);
    // Writes to the engine's error log, always.
    static void LogError(std::string_view text);

    // --- Digests (32 lower-case hexadecimal digits) -------------------------
    static std::string md5(std::string_view text);
    static std::string md5Data(std::string_view bytes);
    // Throws "md5file() fail, error:" + the cause when the file cannot be read.
    static std::string md5file(const std::string& file);
    static std::string md5file(const std::string& file, std::int64_t& size);
    static std::string StringToBytes(std::string_view text) { return std::string(text); }

    // --- Numbers and text ---------------------------------------------------
    // A number to a 32-bit integer, a fraction rounded to the nearest (ties to
    // even); a text must hold an integer. Out of range or not a number throws.
    static int Int(double value);
    static int Int(std::string_view text);
    // To a 32-bit float, then rounded to 2 decimals (ties to even).
    static float Float(double value);
    static float Float(std::string_view text);
    // Uniform in [min, max], both ends included.
    static float RandomFloat(float min, float max);
    // The text after the last "_", or the whole text.
    static std::string Uid(std::string_view text);
    // "12,345K" with "," gives "12345000"; letters K, M, B, T (either case) append
    // 3, 6, 9 or 12 zeros. A text that is no integer once the separators and the
    // suffix are gone, or an empty split symbol, throws.
    static std::string ParseThousandFormatToNumber(std::string_view numberStr, std::string_view splitSymbol);
};
