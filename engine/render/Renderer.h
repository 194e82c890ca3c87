// Renderer.h — the base of everything drawn: its materials, sorting order and world bounds.
//
// sharedMaterials() are the assets as authored, shared with every other renderer that names them.
// material() and materials() give this renderer its own instances: the first access copies each shared
// material (material() only the first slot) and puts the copy in its slot, so later reads of either list
// see the instance. The renderer owns its instances; they live as long as it does.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
public:
    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* material);
    std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    std::size_t MaterialCount() const { return _materials.size(); }

    // This renderer's own copy of slot 0 (made on first access); null without a material.
    Material* material();
    // Assigns slot 0 without copying.
    void SetMaterial(Material* m) { SetSharedMaterial(m); }
    // This renderer's own copies of every slot (made on first access); null slots stay null.
    std::vector<Material*> materials();
    // True when the slot holds an instance this renderer made.
    bool IsInstance(std::size_t slot) const;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The world box around what it draws.
    virtual Bounds bounds() const { return Bounds(GetWorldCentre(), glm::vec3(0.0f)); }

    static void Describe(TypeBuilder<Renderer>& b) {
        b.Name("engine::Renderer").Field("_materials", &Renderer::_materials).Field("_sortingOrder", &Renderer::_sortingOrder);
    }

protected:
    Renderer() = default;
    glm::vec3 GetWorldCentre() const;

private:
    Material* InstanceAt(std::size_t slot);

    std::vector<Ref<Material>> _materials;
    std::vector<std::unique_ptr<Material>> _instances;
    int _sortingOrder = 0;
};

}  // namespace engine
