/*
 * Manages material slots and the copies made from them. Reads through material() and materials()
 * go to InstanceAt, which fills a slot with a copy once and finds it again through IsInstance.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Material* Renderer::sharedMaterial() const { return _materials.empty() ? nullptr : _materials[0].Get(); }

void Renderer::SetSharedMaterial(Material* material) {
    if (_materials.empty())
        _materials.emplace_back(material);
    else
        _materials[0] = Ref<Material>(material);
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    out.reserve(_materials.size());
    for (const auto& m : _materials) out.push_back(m.Get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    // Only the slots are emptied; _instances keeps its copies, so pointers handed out earlier stay
    // valid.
    _materials.clear();
    for (Material* m : materials) _materials.emplace_back(m);
}

bool Renderer::IsInstance(std::size_t slot) const {
    if (slot >= _materials.size()) return false;
    const Material* m = _materials[slot].Get();
    // Compares addresses, so another renderer's instance counts as shared here.
    return m && std::any_of(_instances.begin(), _instances.end(), [m](const auto& i) { return i.get() == m; });
}

Material* Renderer::InstanceAt(std::size_t slot) {
    // The slot must be below MaterialCount(); both callers ensure it.
    Material* shared = _materials[slot].Get();
    if (!shared || IsInstance(slot)) return shared;
    // Held by unique_ptr, so a growing vector never moves the materials.
    _instances.push_back(std::make_unique<Material>(*shared));
    Material* instance = _instances.back().get();
    _materials[slot] = Ref<Material>(instance);
    return instance;
}

Material* Renderer::material() { return _materials.empty() ? nullptr : InstanceAt(0); }

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    out.reserve(_materials.size());
    for (std::size_t i = 0; i < _materials.size(); ++i) out.push_back(InstanceAt(i));
    return out;
}

glm::vec3 Renderer::GetWorldCentre() const { return GetTransform().Position(); }

}  // namespace engine
