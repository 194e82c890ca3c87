/*
 * Converts layer names to a 32-bit mask with one bit per layer, for callers in code and for loaded
 * JSON. GetMask skips names that give no layer from 0 to 31, whereas the JSON reader reports them
 * through ctx.Fail.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
template <class Names>
int MaskOf(const Names& names) {
    int mask = 0;
    for (const auto& name : names) {
        const int layer = GameObject::NameToLayer(name);
        // Layers 2 and 5 give 4 | 32 = 36. The shift is unsigned so that layer 31 reaches the top
        // bit without signed overflow.
        if (layer >= 0 && layer < 32) mask |= static_cast<int>(1u << layer);
    }
    return mask;
}
}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) { return MaskOf(layerNames); }
int LayerMask::GetMask(const std::vector<std::string>& layerNames) { return MaskOf(layerNames); }
int LayerMask::NameToLayer(std::string_view layerName) { return GameObject::NameToLayer(layerName); }
std::string LayerMask::LayerToName(int layer) { return GameObject::LayerToName(layer); }

void FieldCodec<LayerMask>::Read(LayerMask& out, const nlohmann::json& j, ILoadContext& ctx) {
    if (j.is_number_integer()) {
        // Reading as long long accepts both spellings of a full mask: -1 and 4294967295 each end
        // up as -1.
        out.value = static_cast<int>(j.get<long long>());
        return;
    }
    if (!j.is_array()) ctx.Fail("expected a layer mask (a number or a list of layer names)");
    int mask = 0;
    for (const auto& name : j) {
        if (!name.is_string()) ctx.Fail("expected layer names");
        const int layer = GameObject::NameToLayer(name.get<std::string>());
        if (layer < 0 || layer >= 32) ctx.Fail("unknown layer '" + name.get<std::string>() + "'");
        mask |= static_cast<int>(1u << layer);
    }
    out.value = mask;
}

}  // namespace engine
