#pragma once
// The arithmetic of the filler classes. Products and differences wrap through
// unsigned 32-bit and the double result saturates before its cast, so nothing
// here is undefined behaviour whatever the arguments.

#include <cstdint>

namespace filler {

// x times pi times x in double precision, left to right, truncated toward zero;
// 2,147,483,647 above that (the value is never negative).
inline int Square(int x) {
    const double t = static_cast<double>(x) * 3.141592653589793 * static_cast<double>(x);
    if (t >= 2147483647.0) return 2147483647;
    return static_cast<int>(t);
}

// a times b (wrapping); divided by c when c is not 0 and the product is above
// it, else minus c (wrapping); then squared as above.
inline int Combine(int a, int b, int c) {
    auto x = static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
    if (c != 0 && x > c)
        x = x / c;
    else
        x = static_cast<std::int32_t>(static_cast<std::uint32_t>(x) - static_cast<std::uint32_t>(c));
    return Square(x);
}

}  // namespace filler
