/*
 * Converts between doubles and the text-number form of the program's files. NumTextDigits rounds
 * through std::to_chars and rebuilds the text in fixed or exponent notation, and NumberLine joins
 * such texts into one CR LF line. In the other direction, ReadNumberFields splits a text into
 * fields and parses each with NumValue. NumValue converts under a shared "C" locale, so the
 * decimal point never depends on the process locale.
 */
#include "engine/textnum.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/numbers.h"

namespace corvell {

namespace {

// The "C" locale: numbers in the files always have a decimal point, whatever
// locale the process runs under.
locale_t ClassicLocale() {
    // Created once on first use and kept for the life of the process; every NumValue call reuses
    // it.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return classic;
}

}  // namespace

std::string NumTextDigits(double x, int digits) {
    if (digits < 1) digits = 1;
    if (digits > 17) digits = 17;
    // NaN and zero both print as unsigned zero; infinity prints with the largest two-digit
    // exponent.
    if (std::isnan(x)) return " 0";
    std::string sign = (x < 0) ? "-" : " ";
    double a = std::fabs(x);
    if (a == 0.0) return " 0";
    if (std::isinf(a)) return sign + "1E+99";

    // Round to the significant digits and read back mantissa digits and exponent
    // (to_chars: the same form under every locale).
    char buf[64];
    // A precision of digits-1 after the point gives exactly digits significant digits, so 1234.5
    // at 7 digits comes back as "1.234500e+03".
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, digits - 1);
    std::string s(buf, r.ptr);
    std::size_t epos = s.find('e');
    std::string mant = s.substr(0, epos);
    int exp10 = 0;
    const char* e = s.c_str() + epos + 1;
    if (*e == '+') ++e;
    std::from_chars(e, s.c_str() + s.size(), exp10);
    std::string mdigits;
    for (char c : mant)
        if (std::isdigit(static_cast<unsigned char>(c))) mdigits += c;
    while (mdigits.size() > 1 && mdigits.back() == '0') mdigits.pop_back();
    const int nsig = static_cast<int>(mdigits.size());

    // Fixed notation when the digits it needs stay within the limit.
    bool fixed;
    // A positive exponent needs exp10+1 integer digits; a negative one needs -exp10-1 leading
    // zeros plus the significant digits. 12345678 at 7 digits has exp10 7, so it takes exponent
    // form "1.234568E+07"; 0.00125 needs 2+3=5 digits and stays fixed as ".00125".
    if (exp10 >= 0) {
        fixed = exp10 < digits;
    } else {
        fixed = (-exp10 - 1) + nsig <= digits;
    }
    std::string out;
    if (fixed) {
        if (exp10 >= 0) {
            if (nsig <= exp10 + 1) {
                out = mdigits + std::string(exp10 + 1 - nsig, '0');
            } else {
                // For 1234.5 this gives the four integer digits "1234", then "." and the remaining
                // "5".
                out = mdigits.substr(0, exp10 + 1) + "." + mdigits.substr(exp10 + 1);
            }
        } else {
            out = "." + std::string(-exp10 - 1, '0') + mdigits;
        }
    } else {
        out = mdigits.substr(0, 1);
        if (nsig > 1) out += "." + mdigits.substr(1);
        out += exp10 < 0 ? "E-" : "E+";
        // The exponent is always written with at least two digits.
        if (std::abs(exp10) < 10) out += '0';
        out += std::to_string(std::abs(exp10));
    }
    return sign + out;
}

std::string NumText(double x) { return NumTextDigits(x, 7); }
std::string NumText15(double x) { return NumTextDigits(x, 15); }

double NumValue(const std::string& text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t start = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digitsStart = i;
    bool any = false;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) { ++i; any = true; }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) { ++i; any = true; }
    }
    if (!any) return 0.0;
    // A D exponent is accepted like E. The exponent is taken only when a digit follows, so "1e"
    // reads as 1.
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < n && std::isdigit(static_cast<unsigned char>(text[j]))) {
            while (j < n && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            i = j;
        }
    }
    (void)digitsStart;
    std::string num = text.substr(start, i - start);
    for (char& c : num)
        if (c == 'd' || c == 'D') c = 'E';
    return ::strtod_l(num.c_str(), nullptr, ClassicLocale());
}

std::vector<double> ReadNumberFields(const std::string& text) {
    std::vector<double> out;
    std::string field;
    bool closedBySpace = false;  // the last field ended at a space or line end
    for (char c : text) {
        if (c == ',') {
            // A comma right after a field closed by a space adds nothing, so "1 ,2" gives two
            // fields. Otherwise an empty field, as in "1,,2" or before a leading comma, reads as
            // 0.
            if (!field.empty() || !closedBySpace) out.push_back(NumValue(field));
            field.clear();
            closedBySpace = false;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!field.empty()) {
                out.push_back(NumValue(field));
                field.clear();
                closedBySpace = true;
            }
        } else {
            field += c;
            closedBySpace = false;
        }
    }
    if (!field.empty()) out.push_back(NumValue(field));
    return out;
}

int FieldWord(const std::vector<double>& fields, std::size_t i) {
    if (i >= fields.size()) return 0;
    return ROUND(static_cast<ext>(fields[i]));
}

std::string NumberLine(const std::vector<double>& values, const std::vector<int>& digitsPerField) {
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A missing or non-positive digit count falls back to 7.
        int d = (i < digitsPerField.size() && digitsPerField[i] > 0) ? digitsPerField[i] : 7;
        line += NumTextDigits(values[i], d);
        line += ' ';
    }
    line += "\r\n";
    return line;
}

}  // namespace corvell
