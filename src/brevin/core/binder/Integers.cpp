#include "brevin/core/binder/Integers.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "brevin/core/state/CallDepth.h"

namespace brevin::detail {

namespace {

constexpr int kCdata = 10;  // LuaJIT's type tag of cdata values

IntegerRead ParseDecimal(const char* s, std::size_t n, WideInteger& out) {
    const char* end = s + n;
    bool negative = false;
    if (s < end && (*s == '-' || *s == '+')) {
        negative = *s == '-';
        ++s;
    }
    if (s == end || *s < '0' || *s > '9') return IntegerRead::BadText;
    std::uint64_t m = 0;
    auto r = std::from_chars(s, end, m);
    if (r.ec == std::errc::result_out_of_range) return IntegerRead::OutOfRange;
    if (r.ec != std::errc() || r.ptr != end) return IntegerRead::BadText;
    out = {negative, m};
    return IntegerRead::Ok;
}

// A 64-bit integer cdata prints as "123LL" or "123ULL"; any other cdata (a
// pointer, a struct) is not an integer.
IntegerRead ReadCdata(lua_State* L, int idx, WideInteger& out) {
    int abs = idx > 0 ? idx : lua_gettop(L) + idx + 1;
    const CallDepth depth;  // tostring may run the cdata's __tostring
    lua_getfield(L, LUA_GLOBALSINDEX, "tostring");
    lua_pushvalue(L, abs);
    if (lua_pcall(L, 1, 1, 0) != 0 || lua_type(L, -1) != LUA_TSTRING) {
        lua_pop(L, 1);
        return IntegerRead::WrongType;
    }
    std::size_t n = 0;
    const char* s = lua_tolstring(L, -1, &n);
    std::string text(s, n);
    lua_pop(L, 1);
    bool isUnsigned = text.size() > 3 && text.compare(text.size() - 3, 3, "ULL") == 0;
    bool isSigned = !isUnsigned && text.size() > 2 && text.compare(text.size() - 2, 2, "LL") == 0;
    if (!isUnsigned && !isSigned) return IntegerRead::WrongType;
    text.resize(text.size() - (isUnsigned ? 3 : 2));
    return ParseDecimal(text.data(), text.size(), out);
}

}  // namespace

IntegerRead ReadWideInteger(lua_State* L, int idx, WideInteger& out) {
    switch (lua_type(L, idx)) {
        case LUA_TNUMBER: {
            double d = lua_tonumber(L, idx);
            if (std::isnan(d)) return IntegerRead::NotWhole;
            if (std::isinf(d) || std::fabs(d) >= 18446744073709551616.0) return IntegerRead::OutOfRange;
            // Fractions are cut toward zero, as a C# cast from a double would.
            double t = std::trunc(d);
            out = {t < 0, static_cast<std::uint64_t>(std::fabs(t))};
            return IntegerRead::Ok;
        }
        case LUA_TSTRING: {
            std::size_t n = 0;
            const char* s = lua_tolstring(L, idx, &n);
            IntegerRead r = ParseDecimal(s, n, out);
            if (r != IntegerRead::BadText) return r;
            // Any other numeric text converts as in Lua arithmetic ("1e3", " 12").
            if (lua_isnumber(L, idx) == 0) return IntegerRead::BadText;
            double d = lua_tonumber(L, idx);
            if (std::fabs(d) > kExactInteger) return IntegerRead::BadText;  // not exact: write it as digits
            double t = std::trunc(d);
            out = {t < 0, static_cast<std::uint64_t>(std::fabs(t))};
            return IntegerRead::Ok;
        }
        case kCdata:
            return ReadCdata(L, idx, out);
        default:
            return IntegerRead::WrongType;
    }
}

const char* IntegerReadText(IntegerRead r) {
    switch (r) {
        case IntegerRead::Ok:
            return "ok";
        case IntegerRead::WrongType:
            return "number expected";
        case IntegerRead::BadText:
            return "integer text expected";
        case IntegerRead::NotWhole:
            return "integer expected";
        case IntegerRead::OutOfRange:
            return "number out of range";
    }
    return "?";
}

void PushWideInteger(lua_State* L, bool negative, std::uint64_t magnitude) {
    if (magnitude <= static_cast<std::uint64_t>(kExactInteger)) {
        double d = static_cast<double>(magnitude);
        lua_pushnumber(L, negative ? -d : d);
        return;
    }
    char buf[24];
    char* p = buf;
    if (negative) *p++ = '-';
    auto r = std::to_chars(p, buf + sizeof(buf), magnitude);
    lua_pushlstring(L, buf, static_cast<std::size_t>(r.ptr - buf));
}

}  // namespace brevin::detail
