#include "toolkit/utils/Extensions.h"

#include <nlohmann/json.hpp>

namespace toolkit {

namespace {
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char Lower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
std::string Lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = Lower(c);
    return out;
}
}  // namespace

std::string Extensions::ToJson(const OrderedStringMap& map) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : map) json[key] = value;
    // Text that is not UTF-8 is written with replacement characters rather than failing.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string Extensions::FormatToLowerWithUnderscore(std::string_view input) {
    std::string out;
    out.reserve(input.size() + input.size() / 2);
    for (std::size_t i = 0; i < input.size(); ++i) {
        const char c = input[i];
        if (IsUpper(c)) {
            if (i > 0 && input[i - 1] != '_') out += '_';
            out += Lower(c);
        } else {
            out += c;
        }
    }
    return out;
}

std::string Extensions::FormatToLowerStringWithColon(const OrderedStringMap& map) {
    std::string out;
    for (const auto& [key, value] : map) out += Lowered(key) + ":" + Lowered(value) + ", ";
    return out;
}

}  // namespace toolkit
