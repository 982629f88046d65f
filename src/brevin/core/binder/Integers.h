#pragma once
// The one rule for integers crossing the binding. Values within ±2^53 are Lua
// numbers; 64-bit values beyond come back as decimal text ("9007199254740993").
// An integer parameter accepts a number, a decimal text, or LuaJIT's 64-bit
// integer cdata (1LL, 1ULL), each converted exactly or refused.

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "brevin/core/state/Lua.h"

namespace brevin {

inline constexpr double kExactInteger = 9007199254740992.0;  // 2^53

namespace detail {

// An integer read from Lua before its range is checked: sign and magnitude.
struct WideInteger {
    bool negative = false;
    std::uint64_t magnitude = 0;
};

enum class IntegerRead { Ok, WrongType, BadText, NotWhole, OutOfRange };

// Reads the integer at idx (number, decimal text or 64-bit cdata).
IntegerRead ReadWideInteger(lua_State* L, int idx, WideInteger& out);
const char* IntegerReadText(IntegerRead r);

void PushWideInteger(lua_State* L, bool negative, std::uint64_t magnitude);

}  // namespace detail

// Reads an integer of type I; anything but IntegerRead::Ok leaves out unchanged.
template <class I>
detail::IntegerRead ReadInteger(lua_State* L, int idx, I& out) {
    detail::WideInteger w;
    detail::IntegerRead r = detail::ReadWideInteger(L, idx, w);
    if (r != detail::IntegerRead::Ok) return r;
    using U = std::make_unsigned_t<I>;
    if (w.negative) {
        if constexpr (std::is_unsigned_v<I>) {
            if (w.magnitude != 0) return detail::IntegerRead::OutOfRange;
            out = 0;
        } else {
            // |min| = max + 1.
            if (w.magnitude > static_cast<std::uint64_t>(std::numeric_limits<I>::max()) + 1u)
                return detail::IntegerRead::OutOfRange;
            out = static_cast<I>(-static_cast<I>(w.magnitude - 1) - 1);
        }
    } else {
        if (w.magnitude > static_cast<U>(std::numeric_limits<I>::max()))
            return detail::IntegerRead::OutOfRange;
        out = static_cast<I>(w.magnitude);
    }
    return detail::IntegerRead::Ok;
}

// Pushes an integer: a number within ±2^53, decimal text beyond.
template <class I>
void PushInteger(lua_State* L, I v) {
    if constexpr (sizeof(I) < 8) {
        lua_pushnumber(L, static_cast<lua_Number>(v));
    } else if constexpr (std::is_signed_v<I>) {
        std::uint64_t m = v < 0 ? static_cast<std::uint64_t>(-(v + 1)) + 1u : static_cast<std::uint64_t>(v);
        detail::PushWideInteger(L, v < 0, m);
    } else {
        detail::PushWideInteger(L, false, static_cast<std::uint64_t>(v));
    }
}

}  // namespace brevin
