// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_text.h"

#include <locale.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "calc/errors.h"

namespace fermi {
namespace {

constexpr int kSignificant = 15;

// Digits and exponent of |value| rounded to 15 significant digits, an exact half rounded
// away from zero. Returns the digits without trailing zeros; exp10 is such that
// value = d1.d2d3... x 10^exp10.
std::string RoundedDigits(double value, int& exp10) {
    std::array<char, 64> buf{};
    // 21 significant digits tell whether the value lies exactly between two 15-digit
    // neighbours; only then is the exact expansion needed.
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                             std::chars_format::scientific, 20);
    std::string wide(buf.data(), res.ptr);
    bool maybeTie = wide.compare(16, 6, "500000") == 0;
    bool tie = false;
    if (maybeTie) {
        std::array<char, 1000> exact{};
        auto r2 = std::to_chars(exact.data(), exact.data() + exact.size(), value,
                                std::chars_format::scientific, 800);
        std::string full(exact.data(), r2.ptr);
        std::size_t e = full.find('e');
        tie = full[16] == '5' && full.find_first_not_of('0', 17) >= e;
    }
    std::string digits;
    if (tie) {
        // First 15 digits of the exact value, then one unit added at the 15th.
        digits = wide.substr(0, 1) + wide.substr(2, kSignificant - 1);
        exp10 = std::atoi(wide.c_str() + wide.find('e') + 1);
        int i = kSignificant - 1;
        while (i >= 0 && digits[i] == '9') {
            digits[i] = '0';
            --i;
        }
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exp10;
        } else {
            ++digits[i];
        }
    } else {
        res = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                            std::chars_format::scientific, kSignificant - 1);
        std::string text(buf.data(), res.ptr);
        std::size_t e = text.find('e');
        digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : std::string());
        exp10 = std::atoi(text.c_str() + e + 1);
    }
    std::size_t last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos ? 1 : last + 1);
    return digits;
}

locale_t CLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

}  // namespace

std::string FloatToStr(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";
    std::string out;
    if (value < 0) {
        out = "-";
        value = -value;
    }
    int exp10 = 0;
    std::string d = RoundedDigits(value, exp10);
    const int e = exp10 + 1;  // value = 0.d1d2...dm x 10^e
    const int m = static_cast<int>(d.size());
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-e), '0');
            out += d;
        } else if (m <= e) {
            out += d;
            out.append(static_cast<std::size_t>(e - m), '0');
        } else {
            out += d.substr(0, static_cast<std::size_t>(e));
            out += '.';
            out += d.substr(static_cast<std::size_t>(e));
        }
    } else {
        out += d[0];
        if (m > 1) {
            out += '.';
            out += d.substr(1);
        }
        out += 'E';
        out += std::to_string(e - 1);
    }
    return out;
}

bool TryStrToFloat(std::string_view text, double& value) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    std::string clean;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') clean += '-';
        ++i;
    }
    bool anyDigit = false;
    bool point = false;
    std::string mantissa;
    for (; i < n; ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            mantissa += c;
        } else if (c == '.' && !point) {
            point = true;
            mantissa += c;
        } else {
            break;
        }
    }
    if (!anyDigit && !point) return false;
    clean += anyDigit ? "0" + mantissa : "0";
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        std::string exponent = "e";
        if (i < n && (text[i] == '+' || text[i] == '-')) exponent += text[i++];
        std::size_t start = i;
        while (i < n && text[i] >= '0' && text[i] <= '9') exponent += text[i++];
        if (i == start) return false;
        clean += exponent;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) return false;
    errno = 0;
    double v = strtod_l(clean.c_str(), nullptr, CLocale());
    if (std::isinf(v) || std::isnan(v)) return false;
    value = v;
    return true;
}

double StrToFloat(std::string_view text) {
    double value = 0;
    if (!TryStrToFloat(text, value)) throw EConvertError(std::string(text));
    return value;
}

std::string IntToStr(long long value) {
    return std::to_string(value);
}

std::string FormatFixed(double value, int decimals) {
    std::array<char, 400> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed,
                             decimals);
    return std::string(buf.data(), res.ptr);
}

}  // namespace fermi
