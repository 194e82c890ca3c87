// Canvas.h — the root of a UI tree: where its graphics are drawn and in which order.
//
// A root canvas (no canvas above it) in a screen-space mode sizes its RectTransform to the screen divided by
// the scale factor (its CanvasScaler's, or the canvas's own when it has none) every frame:
//   ScreenSpaceOverlay: world units are screen pixels, origin bottom-left; drawn over everything.
//   ScreenSpaceCamera:  a plane `planeDistance` in front of the render camera, facing it and filling its
//                       view; without an enabled render camera it behaves as an overlay.
//   WorldSpace:         placed like any object; events go through the world camera (or the main camera).
// Nested canvases belong to their root, unless they override sorting: then their subtree sorts with its
// own sortingOrder. A disabled canvas hides and stops raycasts to everything under it.
#pragma once

#include <cstddef>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class Camera;
class CanvasScaler;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Behaviour {
public:
    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    // Used when the object has no enabled CanvasScaler.
    void SetScaleFactor(float factor);
    // The scale in effect (the root canvas's for a nested one).
    float ScaleFactor() const;

    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    // The canvas whose sortingOrder this one draws with: itself when root or overriding, else its parent's.
    const Canvas& SortingCanvas() const;
    // Whether this canvas draws: enabled and active, like every canvas above it.
    bool IsDrawing() const;
    // The camera screen points are converted with: null for an overlay, and for a camera canvas without
    // an enabled camera (which then behaves as one).
    Camera* EventCamera() const;
    bool IsOverlay() const;

    RectTransform& GetRectTransform() const;
    // Sizes and places a root screen-space canvas for the current screen (done every frame and before
    // every raycast; call it after changing the screen or the camera to see the result at once).
    void UpdateLayout();
    // UpdateLayout on every root canvas of the current runtime.
    static void ForceUpdateCanvases();

    static void Describe(TypeBuilder<Canvas>& b);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnWorldPoseChanged() override { _poseMoved = true; }

private:
    // Everything a root canvas's layout is made from; when none of it changed, the layout still holds.
    struct LayoutInputs {
        RenderMode mode = RenderMode::WorldSpace;
        int screenWidth = 0, screenHeight = 0;
        const Camera* camera = nullptr;
        glm::mat4 cameraWorld{1.0f};
        bool orthographic = false;
        float fieldOfView = 0.0f, orthographicSize = 0.0f;
        glm::vec4 viewport{0.0f};
        const CanvasScaler* scaler = nullptr;
        bool scalerEnabled = false;
        int scaleMode = 0, matchMode = 0;
        float scalerFactor = 0.0f, match = 0.0f;
        glm::vec2 referenceResolution{0.0f};
        float scaleFactor = 0.0f, planeDistance = 0.0f;
        const RectTransform* rect = nullptr;
        std::uint32_t rectVersion = 0;
        glm::vec2 anchorMin{0.0f}, anchorMax{0.0f}, pivot{0.0f}, sizeDelta{0.0f};
        glm::mat4 parentWorld{1.0f};
        bool operator==(const LayoutInputs&) const = default;
    };
    LayoutInputs CurrentLayoutInputs(RectTransform& rt, Camera* camera, CanvasScaler* scaler) const;
    // A cheap stand-in for comparing the inputs, for an overlay: true only when none of them can have changed.
    bool OverlayLayoutStillHolds(const RectTransform& rt, const CanvasScaler* scaler) const;
    void LayOut(RectTransform& rt, Camera* camera, CanvasScaler* scaler);
    // Notes the stamps of what the inputs were taken from; the rectangle's world pose is heard of.
    void NoteStamps(RectTransform& rt, const CanvasScaler* scaler);

    Canvas* ParentCanvas() const;
    RectTransform* Rect() const;
    CanvasScaler* Scaler() const;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100.0f;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1.0f;
    float _appliedScale = 1.0f;

    // Looked up once and kept while the object's transform and component list stay the same.
    mutable const Transform* _rectOf = nullptr;
    mutable RectTransform* _rect = nullptr;
    mutable Ref<CanvasScaler> _scaler;
    mutable std::size_t _scalerSearchedIn = 0;  // component count at the last search; 0: never searched
    mutable Canvas* _parentCanvas = nullptr;
    LayoutInputs _laidOutFrom;
    bool _laidOut = false;
    // Stand in for _laidOutFrom while an overlay's inputs are untouched: the rectangle's world pose (its own
    // local pose and everything above it) is heard of, its anchors, pivot and size and the scaler's
    // settings are stamped.
    bool _stamped = false;
    bool _poseMoved = false;
    std::uint64_t _rectShapeStamp = 0;
    std::uint64_t _scalerStamp = 0;
    mutable std::uint64_t _parentCanvasAt = 0;  // the runtime's structure version it was found at
};

}  // namespace engine
