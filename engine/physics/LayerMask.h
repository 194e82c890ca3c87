// LayerMask.h — a set of layers as bits (bit n is layer n); ~0 is every layer.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace engine {

struct LayerMask {
    int value = 0;

    LayerMask() = default;
    LayerMask(int mask) : value(mask) {}
    operator int() const { return value; }

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1) != 0; }

    // The mask of the named layers; names that are not layers add nothing.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    static int GetMask(const std::vector<std::string>& layerNames);
    static int NameToLayer(std::string_view layerName);
    static std::string LayerToName(int layer);

    static constexpr int Everything = ~0;
    static constexpr int Nothing = 0;
};

// Authored as a number, or as a list of layer names.
template <>
struct FieldCodec<LayerMask> {
    static void Read(LayerMask& out, const nlohmann::json& j, ILoadContext& ctx);
    static nlohmann::ordered_json Write(const LayerMask& m) { return m.value; }
};

}  // namespace engine
