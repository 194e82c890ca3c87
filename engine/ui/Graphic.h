// Graphic.h — the base of everything a canvas draws (Image, Text): a colour over a RectTransform.
//
// An enabled graphic under an enabled canvas is drawn and, when raycastTarget is on, catches the pointer
// over its rectangle (rotation and scale included), except where a HoleMask cuts into it. The renderer draws
// DrawColor(): the colour times the selectable tint, its alpha times the canvas groups' alpha.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"

namespace engine {

class Camera;
class Canvas;
class CanvasGroup;
class GameObject;
class HoleMask;
class RectTransform;

class Graphic : public Behaviour {
public:
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    // Set by selectables' colour transitions; white when none drives it.
    glm::vec4 TintColor() const { return _tint; }
    void SetTintColor(glm::vec4 tint) { _tint = tint; }
    glm::vec4 DrawColor() const;

    // The material override; null draws with the default UI material.
    Material* GetMaterial() const { return _material.Get(); }
    void SetMaterial(Material* material) { _material = material; }
    // The material the renderer uses; subclasses may hand out a modified copy (the graphic keeps it).
    virtual const Material* MaterialForRendering() { return _material.Get(); }

    RectTransform& GetRectTransform() const;
    // The nearest canvas at or above the graphic.
    Canvas* GetCanvas() const;
    // Whether the point lands on the rectangle, outside every hole cut into it; `eventCamera` null for an
    // overlay canvas.
    bool ContainsScreenPoint(glm::vec2 screenPoint, const Camera* eventCamera) const;
    virtual void SetNativeSize() {}

    // Holes register themselves while enabled.
    void AddHole(HoleMask& hole);
    void RemoveHole(HoleMask& hole);
    const std::vector<HoleMask*>& Holes() const { return _holes; }

    static void Describe(TypeBuilder<Graphic>& b) {
        b.Name("engine::Graphic")
            .Field("_color", &Graphic::_color)
            .Field("_raycastTarget", &Graphic::_raycastTarget)
            .Field("_material", &Graphic::_material)
            .Command("SetRaycastTarget", &Graphic::SetRaycastTarget)
            .Command("SetAlpha", &Graphic::SetAlpha);
    }

protected:
    Graphic() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EventSystem;

    // A few pointers kept inside the graphic (a raycast reads hundreds of these), more on the heap.
    template <class T, std::size_t N>
    struct PointerList {
        std::array<T*, N> first{};
        std::vector<T*> rest;
        std::size_t size = 0;

        void Clear() {
            size = 0;
            rest.clear();
        }
        void Add(T* p) {
            if (size < N)
                first[size] = p;
            else
                rest.push_back(p);
            ++size;
        }
        T* operator[](std::size_t i) const { return i < N ? first[i] : rest[i - N]; }
        bool Empty() const { return size == 0; }
        T* Back() const { return (*this)[size - 1]; }
    };

    // Where the graphic sits, cached for the raycaster: checked against the parent chain and the registry's
    // generation before each use, rebuilt when either changed.
    struct Context {
        std::uint64_t generation = 0;
        PointerList<const GameObject, 6> chain;  // parents, nearest first
        PointerList<const Canvas, 2> canvases;   // every canvas at or above, nearest first
        PointerList<const CanvasGroup, 2> groups;  // every group at or above, nearest first
        const Canvas* sorting = nullptr;       // the canvas it sorts with
        const Canvas* root = nullptr;
        RectTransform* rect = nullptr;
        std::shared_ptr<detail::LifeToken> rectLife;
    };
    const Context& CurrentContext(std::uint64_t generation);

    glm::vec4 _color{1.0f};
    bool _raycastTarget = true;
    Ref<Material> _material;
    glm::vec4 _tint{1.0f};
    std::vector<HoleMask*> _holes;
    Context _context;
};

}  // namespace engine
