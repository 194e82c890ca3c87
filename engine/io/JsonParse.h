// JsonParse.h — JSON text to nlohmann::json, several times faster than its own parser on the shipped assets
// (long Base64 strings, many small objects), with the same result: the same value, or the same exception.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// As nlohmann::json::parse(text, nullptr, true, allowComments). Text this reader does not take on its own
// (escaped code points, numbers past 64 bits or a double, a byte-order mark, every error) goes to
// nlohmann's parser, which decides.
nlohmann::json ParseJson(std::string_view text, bool allowComments = false);

}  // namespace engine
