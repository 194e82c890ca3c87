#include "engine/io/JsonRecord.h"

namespace engine::detail {

std::string DumpCompact(const nlohmann::ordered_json& json) {
    // Invalid UTF-8 in a string becomes U+FFFD rather than failing the whole save.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

nlohmann::json ParseRecordText(std::string_view text) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        throw JsonRecordError(e.what());
    }
}

}  // namespace engine::detail
