#pragma once
// An arbitrary-precision signed integer for the scripts: coin and score totals
// beyond the exact range of Lua numbers. Every operation gives a new value and
// leaves its operands unchanged. Bad input (malformed text, a double that is
// not a finite number, a division by zero) throws std::invalid_argument or
// std::domain_error with a readable message; the Lua binding turns it into a
// Lua error.

#include <gmp.h>

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

class BigNum {
public:
    static constexpr std::size_t kMaxBits = std::size_t(1) << 22;

    // The value 0.
    BigNum();
    // A decimal integer: optional blanks before and after, an optional leading
    // "+" or "-", then one or more digits 0-9 and nothing else.
    explicit BigNum(std::string_view str);
    // The double truncated towards zero; NaN and infinities are refused.
    explicit BigNum(double dou);

    BigNum(const BigNum& other);
    BigNum(BigNum&& other) noexcept;
    BigNum& operator=(const BigNum& other);
    BigNum& operator=(BigNum&& other) noexcept;
    ~BigNum();

    // Decimal digits, with a leading "-" when negative.
    std::string ToString() const;
    // The nearest double (ties to even); beyond the double range, infinity of
    // the value's sign.
    double ToNum() const;

    friend BigNum operator+(const BigNum& a, const BigNum& b);
    friend BigNum operator-(const BigNum& a, const BigNum& b);
    friend BigNum operator*(const BigNum& a, const BigNum& b);
    // Quotient truncated towards zero.
    friend BigNum operator/(const BigNum& a, const BigNum& b);
    // Remainder with the sign of `a`, so that (a / b) * b + a % b == a.
    friend BigNum operator%(const BigNum& a, const BigNum& b);

    friend bool operator==(const BigNum& a, const BigNum& b) { return mpz_cmp(a.value, b.value) == 0; }
    friend std::strong_ordering operator<=>(const BigNum& a, const BigNum& b) {
        return mpz_cmp(a.value, b.value) <=> 0;
    }

private:
    mpz_t value;
};
