// JsonRecord.h — plain registered records to and from compact JSON text (save files, payloads).
//
// Fields are written in declared order (the type registry's WriteFields). Reading fills only the fields
// the text names, so missing ones keep their defaults, and fields it does not know are skipped (a file from
// another build still loads); malformed text or a value of the wrong kind throws JsonRecordError with the
// parser's message, and leaves the record unchanged.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/TypeRegistry.h"

namespace engine {

class JsonRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
std::string DumpCompact(const nlohmann::ordered_json& json);
// Throws JsonRecordError for text that is not JSON.
nlohmann::json ParseRecordText(std::string_view text);
}  // namespace detail

template <class T>
std::string ToJson(const T& record) {
    return detail::DumpCompact(FieldCodec<T>::Write(record));
}

// Reads `text` over `record`. False (and nothing changed) when the text is JSON null.
template <class T>
bool FromJsonOverwrite(std::string_view text, T& record) {
    nlohmann::json json = detail::ParseRecordText(text);
    if (json.is_null()) return false;
    PlainLoadContext ctx("<json>", /*ignoreUnknownFields=*/true);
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
    return true;
}

template <class T>
T FromJson(std::string_view text) {
    T record{};
    FromJsonOverwrite(text, record);
    return record;
}

}  // namespace engine
