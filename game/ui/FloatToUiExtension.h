// FloatToUiExtension.h — short texts for balances: 950 stays "950", 1500 is "1.5K", 2,000,000 is "2M".
#pragma once

#include <stdexcept>
#include <string>

namespace game {

// Raised for values the short form has no suffix for (10^15 and above).
class NotImplementedException : public std::logic_error {
public:
    NotImplementedException() : std::logic_error("The method or operation is not implemented.") {}
};

class FloatToUiExtension final {
public:
    FloatToUiExtension() = delete;

    // Below 1000: no decimals, or one between 0 and 1. From 1000: thousands, millions, billions or
    // trillions with at most two decimals ("1.5K", "2M"); halves round away from zero, '.' separates.
    static std::string ToUiFormat(float value);
};

}  // namespace game
