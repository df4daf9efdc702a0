#include "engine/textnum.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/numbers.h"

namespace corvell {

std::string NumTextDigits(double x, int digits) {
    if (digits < 1) digits = 1;
    if (digits > 17) digits = 17;
    if (std::isnan(x)) return " 0";
    std::string sign = (x < 0) ? "-" : " ";
    double a = std::fabs(x);
    if (a == 0.0) return " 0";
    if (std::isinf(a)) return sign + "1E+99";

    // Round to the significant digits and read back mantissa digits and exponent.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, a);
    std::string s(buf);
    std::size_t epos = s.find('e');
    std::string mant = s.substr(0, epos);
    int exp10 = std::atoi(s.c_str() + epos + 1);
    std::string mdigits;
    for (char c : mant)
        if (std::isdigit(static_cast<unsigned char>(c))) mdigits += c;
    while (mdigits.size() > 1 && mdigits.back() == '0') mdigits.pop_back();
    const int nsig = static_cast<int>(mdigits.size());

    // Fixed notation when the digits it needs stay within the limit.
    bool fixed;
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
                out = mdigits.substr(0, exp10 + 1) + "." + mdigits.substr(exp10 + 1);
            }
        } else {
            out = "." + std::string(-exp10 - 1, '0') + mdigits;
        }
    } else {
        out = mdigits.substr(0, 1);
        if (nsig > 1) out += "." + mdigits.substr(1);
        char eb[16];
        std::snprintf(eb, sizeof eb, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
        out += eb;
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
    return std::strtod(num.c_str(), nullptr);
}

std::vector<double> ReadNumberFields(const std::string& text) {
    std::vector<double> out;
    std::string field;
    bool closedBySpace = false;  // the last field ended at a space or line end
    for (char c : text) {
        if (c == ',') {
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
        int d = (i < digitsPerField.size() && digitsPerField[i] > 0) ? digitsPerField[i] : 7;
        line += NumTextDigits(values[i], d);
        line += ' ';
    }
    line += "\r\n";
    return line;
}

}  // namespace corvell
