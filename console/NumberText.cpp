/*
 * Turns a float into text by way of an integer holding its digits. NumberText writes whole numbers
 * below 1e9 directly; for other finite values AppendGeneral scales the magnitude to six digits,
 * then places the point or an exponent. The helpers append to the caller's string, which already
 * holds the blank or the sign.
 */
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace console {
namespace {

constexpr int kSignificant = 6;
constexpr double kLeast = 1e5, kBeyond = 1e6;  // the six-digit integers

// value · 10^power, rounded to a whole number, ties to even as printf does.
double Scaled(double value, int power) {
    double scale = 1;
    for (int i = 0; i < std::abs(power); ++i) scale *= 10;
    // Divides for a negative power because 10^n is exact in a double up to 10^22, while 10^-n is
    // not.
    return std::nearbyint(power >= 0 ? value * scale : value / scale);
}

void AppendInteger(std::int64_t number, std::string& out) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

void DropTrailingZeros(std::string& out, std::size_t point) {
    if (point == std::string::npos) return;
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
}

// A finite positive number as %g writes it.
void AppendGeneral(double value, std::string& out) {
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    double digits = Scaled(value, kSignificant - 1 - exponent);
    // The logarithm can miss by one near a power of ten, and rounding can carry: 999999.5 starts
    // with exponent 5 but rounds to 1000000, so exponent becomes 6 and digits 100000, written
    // 1e+06.
    if (digits < kLeast) digits = Scaled(value, kSignificant - 1 - --exponent);
    while (digits >= kBeyond) digits = Scaled(value, kSignificant - 1 - ++exponent);
    std::string figures;
    AppendInteger(static_cast<std::int64_t>(digits), figures);

    const std::size_t start = out.size();
    if (exponent >= -4 && exponent < kSignificant) {
        if (exponent >= 0) {
            out.append(figures, 0, exponent + 1);
            out += '.';
            out.append(figures, exponent + 1);
        } else {
            out += "0.";
            out.append(-exponent - 1, '0');
            out += figures;
        }
        DropTrailingZeros(out, out.find('.', start));
        return;
    }
    out += figures[0];
    out += '.';
    out.append(figures, 1);
    DropTrailingZeros(out, out.find('.', start));
    out += exponent < 0 ? "e-" : "e+";
    if (std::abs(exponent) < 10) out += '0';
    AppendInteger(std::abs(exponent), out);
}

}  // namespace

std::string NumberText(float number) {
    std::string out = number < 0 ? "" : " ";
    const double value = number;
    // Infinity fails the size test and NaN the equality; negative zero passes and comes out as 0
    // after the blank.
    if (std::nearbyint(value) == value && std::fabs(value) < 1e9) {
        AppendInteger(static_cast<std::int64_t>(value), out);
        return out;
    }
    if (std::signbit(value)) out += '-';
    if (std::isnan(value))
        out += "nan";
    else if (std::isinf(value))
        out += "inf";
    else
        AppendGeneral(std::fabs(value), out);
    return out;
}

}  // namespace console
