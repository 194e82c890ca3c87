#include "engine/io/JsonRecord.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/JsonParse.h"

namespace engine::detail {

namespace {

// JSON has no infinity or NaN (the writer would put null, and the record would no longer read back).
void RefuseNonFinite(const nlohmann::ordered_json& json, std::string& path) {
    if (json.is_number_float() && !std::isfinite(json.get<double>())) {
        const double v = json.get<double>();
        const char* text = std::isnan(v) ? "nan" : v < 0 ? "-inf" : "inf";
        throw JsonRecordError("<json>: " + (path.empty() ? std::string("/") : path) + ": " + text +
                              " is not a finite number; the record is not written");
    }
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end(); ++it) {
            const std::size_t size = path.size();
            path.append("/").append(it.key());
            RefuseNonFinite(it.value(), path);
            path.resize(size);
        }
    } else if (json.is_array()) {
        for (std::size_t i = 0; i < json.size(); ++i) {
            const std::size_t size = path.size();
            path.append("/").append(std::to_string(i));
            RefuseNonFinite(json[i], path);
            path.resize(size);
        }
    }
}

}  // namespace

std::string DumpCompact(const nlohmann::ordered_json& json) {
    std::string path;
    RefuseNonFinite(json, path);
    // Invalid UTF-8 in a string becomes U+FFFD rather than failing the whole save.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

nlohmann::json ParseRecordText(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const nlohmann::json::exception& e) {
        // Not only parse errors: a number beyond a double ("1e400") is out_of_range.
        throw JsonRecordError(e.what());
    }
}

void LogBadFields(const std::vector<std::string>& badFields) {
    for (const std::string& message : badFields) Debug::LogError(message + "; the field keeps its value");
}

}  // namespace engine::detail
