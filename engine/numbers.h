// The arithmetic every subsystem uses.
//
// Engine and game quantities are signed 16-bit words. Expressions are computed in
// int (or in extended precision where a value is scaled) and stored back into a
// word with 16-bit wrap-around: C++20 defines the narrowing conversion int ->
// int16_t as modular, so a plain assignment to a word wraps.
//
// Score words (the partial scores, the candidate score, the best score and the
// best vector) do not wrap: several rule sets can add past 32767, which would turn
// the best play into the worst. They are of type `Score`, which saturates.
//
// ROUND rounds half to even; a result outside the word range stores as -32768.
// INT rounds down, FIX toward zero, CEIL up. Fractional constants are single
// precision values: write them as float literals (0.9f) and they widen exactly to
// long double, so 15 x 0.9f stores 13.
#pragma once

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace corvell {

using word = std::int16_t;
using ext = long double;  // extended precision for products and quotients

// Debug-build check. In release builds the failing read is still answered safely
// by the caller (see WordArray and the board accessors).
#ifndef NDEBUG
#define CORVELL_CHECK(cond) assert(cond)
#else
#define CORVELL_CHECK(cond) ((void)0)
#endif

// Store with 16-bit wrap.
constexpr word wrap16(long long v) { return static_cast<word>(static_cast<std::uint16_t>(v & 0xFFFF)); }

// Store with saturation at -32768..32767.
constexpr word sat16(long long v) {
    return v > 32767 ? word(32767) : (v < -32768 ? word(-32768) : static_cast<word>(v));
}

// Nearest integer, ties to even, without a range check (as a wide integer).
inline long long roundEvenWide(ext x) {
    if (std::isnan(x)) return -32768;
    ext f = std::floor(x);
    ext d = x - f;
    long long n;
    if (d > 0.5L) {
        f += 1.0L;
    } else if (d == 0.5L) {
        if (std::fmod(f, 2.0L) != 0.0L) f += 1.0L;
    }
    if (f > 9.0e18L) return std::numeric_limits<long long>::max();
    if (f < -9.0e18L) return std::numeric_limits<long long>::min();
    n = static_cast<long long>(f);
    return n;
}

// ROUND for a 16-bit word: ties to even, -32768 when the result is out of range.
inline int ROUND(ext x) {
    long long n = roundEvenWide(x);
    if (n < -32768 || n > 32767) return -32768;
    return static_cast<int>(n);
}

// ROUND for a score word: the rounded value saturates instead of taking -32768.
inline int ROUND_SCORE(ext x) { return sat16(roundEvenWide(x)); }

// INT (floor), FIX (toward zero), CEIL, as extended values; store them with ROUND
// (exact for integers) or use them inside an expression.
inline ext INT(ext x) { return std::floor(x); }
inline ext FIX(ext x) { return std::trunc(x); }
inline ext CEIL(ext x) { return std::ceil(x); }

// Integer forms, for the common case of an integral operand inside a rule.
inline int INTI(ext x) { return ROUND(std::floor(x)); }
inline int FIXI(ext x) { return ROUND(std::trunc(x)); }
inline int CEILI(ext x) { return ROUND(std::ceil(x)); }

// Integer forms of extended-precision expressions that the engine evaluates on
// every candidate. Each gives the same value as the extended form for every input
// (the tests compare them over the whole 16-bit range).

// INTI(a / 10.0L) for a checker-move code a (from-point in the tens): the quotient
// rounded down.
constexpr int FloorDiv10(int a) { return a >= 0 ? a / 10 : -((9 - a) / 10); }

// ROUND(2^k) stored into a word: 0 for k < 0 (one half rounds to the even 0), the
// power for k up to 14, and -32768 (out of the word range) above.
constexpr int PowerOfTwoWord(int k) { return k < 0 ? 0 : (k <= 14 ? 1 << k : -32768); }

// A single-precision constant widened before use: F(0.9) is 0.9f as long double.
constexpr ext F(float f) { return static_cast<ext>(f); }

// Remainder by 2 for parity tests (sign follows the dividend, as in the rules).
constexpr int MOD(int a, int b) { return a % b; }

// A score word: saturates at -32768..32767 on every store.
class Score {
public:
    constexpr Score() = default;
    constexpr Score(long long v) : v_(sat16(v)) {}  // NOLINT(google-explicit-constructor)
    constexpr Score& operator=(long long v) { v_ = sat16(v); return *this; }
    constexpr Score& operator=(const Score& o) = default;
    constexpr operator int() const { return v_; }  // NOLINT(google-explicit-constructor)
    constexpr Score& operator+=(long long d) { v_ = sat16(static_cast<long long>(v_) + d); return *this; }
    constexpr Score& operator-=(long long d) { v_ = sat16(static_cast<long long>(v_) - d); return *this; }
    constexpr Score& operator++() { return *this += 1; }
    constexpr Score& operator--() { return *this -= 1; }
    constexpr word raw() const { return v_; }
private:
    word v_ = 0;
};

// A fixed-size array of 16-bit words. An index outside the array is a debug-build
// (and sanitizer-build) assertion failure, so that every such site is seen and
// mended. Release builds index directly: the reads that may fall outside by design
// go through accessors that answer them (the board reads B and W).
template <std::size_t N>
struct WordArray {
    word a[N] = {};

#ifndef NDEBUG
    word& operator[](int i) {
        if (i >= 0 && i < static_cast<int>(N)) return a[i];
        CORVELL_CHECK(!"word array index out of range");
        static word scratch;
        scratch = 0;
        return scratch;
    }
    word operator[](int i) const {
        if (i >= 0 && i < static_cast<int>(N)) return a[i];
        CORVELL_CHECK(!"word array index out of range");
        return 0;
    }
#else
    word& operator[](int i) { return a[i]; }
    word operator[](int i) const { return a[i]; }
#endif
    static constexpr int size() { return static_cast<int>(N); }
    void clear(int from, int to) {
        for (int i = from; i <= to; ++i) (*this)[i] = 0;
    }
};

}  // namespace corvell
