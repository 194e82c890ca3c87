// OptionalField.h — settings entries that an asset may leave out: absent or null in the file reads as empty.
#pragma once

#include <optional>

#include "engine/core/TypeRegistry.h"

namespace engine {

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& out, const nlohmann::json& j, ILoadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        T value{};
        FieldCodec<T>::Read(value, j, ctx);
        out = std::move(value);
    }
    static nlohmann::ordered_json Write(const std::optional<T>& v) {
        return v ? FieldCodec<T>::Write(*v) : nlohmann::ordered_json(nullptr);
    }
};

}  // namespace engine
