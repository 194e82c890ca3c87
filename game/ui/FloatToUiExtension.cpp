#include "game/ui/FloatToUiExtension.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

// `value` with `decimals` fixed decimals, halves away from zero (the digits a player expects).
std::string Fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, rounded == 0.0 ? 0.0 : rounded);
    return text.data();
}

// At most two decimals, trailing zeros and a bare point dropped.
std::string UpToTwoDecimals(double value) {
    std::string text = Fixed(value, 2);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string FloatToUiExtension::ToUiFormat(float value) {
    if (!(value >= 1000.0f)) return Fixed(value, value > 0.0f && value < 1.0f ? 1 : 0);

    static constexpr std::array<const char*, 4> kSuffixes{"K", "M", "B", "T"};
    std::size_t divisions = 0;
    while (value >= 1000.0f && divisions <= kSuffixes.size()) {  // bounded: infinity never drops below
        value /= 1000.0f;
        ++divisions;
    }
    if (divisions > kSuffixes.size()) throw NotImplementedException();
    return UpToTwoDecimals(value) + kSuffixes[divisions - 1];
}

}  // namespace game
