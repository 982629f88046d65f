/*
 * Wraps one GMP integer per object: each constructor initialises `value`, the destructor clears
 * it, and the arithmetic operators write into a fresh result. Sizes are measured in bits against
 * kMaxBits, before the work for long texts and products, and afterwards for sums and differences.
 * Errors leave as exceptions from the helpers at the top.
 */
#include "framework/values/BigNum.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/values/IntegerText.h"

namespace {

// Cuts the text at 64 bytes, so that a huge bad input does not end up whole in the error message.
std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 64;
    std::string out = "\"";
    out.append(text.substr(0, kShown));
    if (text.size() > kShown) out += "...";
    out += '"';
    return out;
}

[[noreturn]] void TooLarge() {
    throw std::overflow_error("BigNum: the value would have more than " + std::to_string(BigNum::kMaxBits) +
                              " bits");
}

// Checking after the operation is cheap enough for sums and differences, which are at most one bit
// longer than the larger operand.
void RequireFits(const mpz_t result) {
    if (mpz_sizeinbase(result, 2) > BigNum::kMaxBits) TooLarge();
}

// Must run before GMP divides, because GMP aborts the program on a zero divisor instead of
// reporting an error.
void RequireNonZero(const mpz_t divisor) {
    if (mpz_sgn(divisor) == 0) throw std::domain_error("BigNum: division by zero");
}

}  // namespace

BigNum::BigNum() {
    mpz_init(value);
}

// Refuses a text that is certainly too long before the costly conversion: from 1263346 significant
// digits on, 1263345 * 332 / 100 reaches the limit of 4194304 bits. Leading zeros are dropped
// first so that they do not count. Texts near the limit pass this estimate and are measured
// exactly after the conversion.
BigNum::BigNum(std::string_view str) {
    const auto integer = Ostrel::Framework::IntegerText::Split(str);
    if (!integer) throw std::invalid_argument("BigNum: not a decimal integer: " + Quoted(str));
    std::string_view significant = integer->digits;
    while (significant.size() > 1 && significant[0] == '0') significant.remove_prefix(1);
    // Each decimal digit takes log2(10) > 3.32 bits.
    if (significant.size() > 1 && (significant.size() - 1) * 332 / 100 >= kMaxBits) TooLarge();
    // The checked digits only: GMP itself would also take blanks inside.
    const std::string digits(significant);
    mpz_init_set_str(value, digits.c_str(), 10);
    if (mpz_sizeinbase(value, 2) > kMaxBits) {
        mpz_clear(value);  // no destructor runs for a constructor that throws
        TooLarge();
    }
    // The sign is applied last; "-0" gives plain 0, as GMP has no negative zero.
    if (integer->negative) mpz_neg(value, value);
}

BigNum::BigNum(double dou) {
    // Tested before the conversion, which has no result for NaN or infinity. A finite double has
    // at most 1024 bits, so no size check follows.
    if (!std::isfinite(dou)) throw std::invalid_argument("BigNum: not a finite number");
    mpz_init_set_d(value, dou);  // truncates towards zero
}

BigNum::BigNum(const BigNum& other) {
    mpz_init_set(value, other.value);
}

BigNum::BigNum(BigNum&& other) noexcept {
    mpz_init(value);  // allocates nothing
    // Leaves `other` holding 0, still valid to use and destroy.
    mpz_swap(value, other.value);
}

BigNum& BigNum::operator=(const BigNum& other) {
    mpz_set(value, other.value);
    return *this;
}

BigNum& BigNum::operator=(BigNum&& other) noexcept {
    // `other` takes over the old value and frees it in its own destructor.
    mpz_swap(value, other.value);
    return *this;
}

BigNum::~BigNum() {
    mpz_clear(value);
}

std::string BigNum::ToString() const {
    // Room for the digits, a sign and the closing zero byte. GMP may estimate one digit too many,
    // so the text is cut to its real length afterwards.
    std::string out(mpz_sizeinbase(value, 10) + 2, '\0');
    mpz_get_str(out.data(), 10, value);
    out.resize(std::char_traits<char>::length(out.c_str()));
    return out;
}

double BigNum::ToNum() const {
    const std::size_t bits = mpz_sizeinbase(value, 2);
    if (bits <= 53) return mpz_get_d(value);  // exact
    // Far beyond the double range; a value of 1025 bits still goes through below, where ldexp
    // overflows to infinity.
    if (bits > 1025) return mpz_sgn(value) < 0 ? -HUGE_VAL : HUGE_VAL;

    // Keep the top 54 bits (53 of the result and one rounding bit) and note
    // whether anything below them is set, then round half to even. GMP's own
    // conversion truncates, which is not the nearest double.
    const mp_bitcnt_t shift = bits - 54;
    mpz_t top;
    mpz_init(top);
    mpz_tdiv_q_2exp(top, value, shift);
    mpz_abs(top, top);
    std::uint64_t high = mpz_get_ui(top);  // 54 bits fit
    mpz_clear(top);
    // Any set bit below the kept ones means the value lies above the halfway point, so it must
    // round up and not to even. The lowest set bit is the same for a negative value and its
    // magnitude.
    const bool sticky = mpz_scan1(value, 0) < shift;
    std::uint64_t mantissa = high >> 1;
    // 2^53 + 1 is a tie with an even mantissa and goes down to 2^53; 2^53 + 3 is a tie with an odd
    // one and goes up to 2^53 + 4.
    if ((high & 1) && (sticky || (mantissa & 1))) ++mantissa;
    const double magnitude = std::ldexp(static_cast<double>(mantissa), static_cast<int>(shift + 1));
    return mpz_sgn(value) < 0 ? -magnitude : magnitude;
}

BigNum operator+(const BigNum& a, const BigNum& b) {
    BigNum r;
    mpz_add(r.value, a.value, b.value);
    RequireFits(r.value);
    return r;
}

BigNum operator-(const BigNum& a, const BigNum& b) {
    BigNum r;
    mpz_sub(r.value, a.value, b.value);
    RequireFits(r.value);
    return r;
}

BigNum operator*(const BigNum& a, const BigNum& b) {
    // A product of non-zero values has at least bits(a) + bits(b) - 1 bits.
    if (mpz_sgn(a.value) != 0 && mpz_sgn(b.value) != 0 &&
        mpz_sizeinbase(a.value, 2) + mpz_sizeinbase(b.value, 2) - 1 > BigNum::kMaxBits)
        TooLarge();
    BigNum r;
    mpz_mul(r.value, a.value, b.value);
    return r;
}

BigNum operator/(const BigNum& a, const BigNum& b) {
    RequireNonZero(b.value);
    BigNum r;
    // Truncation pairs with the remainder below: -7 / 2 is -3 and -7 % 2 is -1.
    mpz_tdiv_q(r.value, a.value, b.value);
    return r;
}

BigNum operator%(const BigNum& a, const BigNum& b) {
    RequireNonZero(b.value);
    BigNum r;
    mpz_tdiv_r(r.value, a.value, b.value);
    return r;
}
