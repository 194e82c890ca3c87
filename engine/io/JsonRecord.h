// JsonRecord.h — plain registered records to and from compact JSON text (save files, payloads).
//
// Fields are written in declared order (the type registry's WriteFields). A value JSON cannot hold (an
// infinite or NaN float) is refused: ToJson throws JsonRecordError naming the field, and nothing is written.
// Reading fills only the fields the text names, so missing ones keep their defaults, and fields it does not
// know are skipped (a file from another build still loads). A field whose value does not read (of the wrong
// kind, out of range) keeps its value and is reported, naming it; the rest of the record still loads. Text that
// is not JSON, or not an object, throws JsonRecordError with the parser's message and leaves the record
// unchanged.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace engine {

class JsonRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
// Throws JsonRecordError, naming the field, for a number that is not finite.
std::string DumpCompact(const nlohmann::ordered_json& json);
// Throws JsonRecordError for text that is not JSON (or whose numbers are beyond a double).
nlohmann::json ParseRecordText(std::string_view text);
void LogBadFields(const std::vector<std::string>& badFields);
}  // namespace detail

template <class T>
std::string ToJson(const T& record) {
    return detail::DumpCompact(FieldCodec<T>::Write(record));
}

// Reads `text` over `record`. False (and nothing changed) when the text is JSON null. Fields that did not read
// go to `badFields` when given, else to the log as errors.
template <class T>
bool FromJsonOverwrite(std::string_view text, T& record, std::vector<std::string>* badFields = nullptr) {
    nlohmann::json json = detail::ParseRecordText(text);
    if (json.is_null()) return false;
    std::vector<std::string> reported;
    PlainLoadContext ctx("<json>", /*ignoreUnknownFields=*/true, badFields ? badFields : &reported);
    try {
        if constexpr (std::is_copy_assignable_v<T>) {
            T read = record;
            FieldCodec<T>::Read(read, json, ctx);
            record = std::move(read);
        } else {
            FieldCodec<T>::Read(record, json, ctx);
        }
    } catch (const ContentError& e) {
        throw JsonRecordError(e.what());
    } catch (const nlohmann::json::exception& e) {
        throw JsonRecordError(e.what());
    }
    detail::LogBadFields(reported);
    return true;
}

template <class T>
T FromJson(std::string_view text) {
    T record{};
    FromJsonOverwrite(text, record);
    return record;
}

}  // namespace engine
