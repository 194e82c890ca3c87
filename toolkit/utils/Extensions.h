// Extensions.h — text helpers: a string map as JSON, CamelCase as lower case with underscores.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/utils/OrderedMap.h"

namespace toolkit {

class Extensions {
public:
    // One compact JSON object, keys in the map's order, texts escaped ("{}" for an empty map).
    static std::string ToJson(const OrderedStringMap& map);
    // "LevelStart" -> "level_start": each ASCII capital lower-cased, with "_" before it unless it is first or
    // follows "_"; everything else copied.
    static std::string FormatToLowerWithUnderscore(std::string_view input);
    // "key:value, " per entry, both lower-cased (ASCII), in the map's order; the last entry keeps its ", ".
    static std::string FormatToLowerStringWithColon(const OrderedStringMap& map);
};

}  // namespace toolkit
