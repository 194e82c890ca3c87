/*
 * Sizes, scales and places a root screen-space canvas, and finds the canvas, camera and scale that
 * a nested one uses. UpdateLayout is the centre: it tries the quick check in
 * OverlayLayoutStillHolds, then compares a full LayoutInputs snapshot, and calls LayOut only when
 * neither shows the old layout to hold. NoteStamps then prepares the quick check for the next
 * call. The lookups of parent canvas, rectangle and scaler are cached and checked for staleness on
 * use.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

void Canvas::Describe(TypeBuilder<Canvas>& b) {
    b.Name("engine::Canvas")
        .Field("_renderMode", &Canvas::_renderMode)
        .Field("_worldCamera", &Canvas::_worldCamera)
        .Field("_planeDistance", &Canvas::_planeDistance)
        .Field("_sortingOrder", &Canvas::_sortingOrder)
        .Field("_overrideSorting", &Canvas::_overrideSorting)
        .Field("_scaleFactor", &Canvas::_scaleFactor);
}

void Canvas::Awake() {
    if (!Rect()) GetGameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    UiRegistry& registry = UiRegistry::Of(GetRuntime());
    registry.Add(*this);
    // Pointer events need the event system running as soon as there is something to press.
    GetRuntime().GetModule<EventSystem>();
    UpdateLayout();
}

void Canvas::OnDisable() {
    if (auto* registry = GetRuntime().FindModule<UiRegistry>()) registry->Remove(*this);
    // Moves go unheard from now on.
    ListenForWorldPose(false);
    // With moves unheard, the quick check could miss one; dropping the stamps sends the next
    // UpdateLayout to the full comparison.
    _stamped = false;
}

void Canvas::OnDestroy() {
    if (auto* registry = GetRuntime().FindModule<UiRegistry>()) registry->Invalidate();
}

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    if (IsActiveAndEnabled()) UpdateLayout();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = camera;
    if (IsActiveAndEnabled()) UpdateLayout();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    if (IsActiveAndEnabled()) UpdateLayout();
}

void Canvas::SetScaleFactor(float factor) {
    // LayOut divides by this scale, so it must stay above zero. Written this way round, the test
    // also turns a NaN into the minimum.
    _scaleFactor = factor > 1e-6f ? factor : 1e-6f;
    if (IsActiveAndEnabled()) UpdateLayout();
}

// The scale of the root's last layout: a changed scaler setting shows here only after the next
// UpdateLayout.
float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    return root._appliedScale;
}

Canvas* Canvas::ParentCanvas() const {
    // Asked several times a frame by every canvas; the answer holds until the hierarchy changes.
    const std::uint64_t structure = GetRuntime().StructureVersion();
    if (_parentCanvasAt != structure) {
        // Starts one object up, so the search cannot find this canvas itself.
        GameObject* parent = GetGameObject().Parent();
        _parentCanvas = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
        _parentCanvasAt = structure;
    }
    return _parentCanvas;
}

bool Canvas::IsRootCanvas() const { return ParentCanvas() == nullptr; }

Canvas& Canvas::RootCanvas() {
    Canvas* c = this;
    while (Canvas* p = c->ParentCanvas()) c = p;
    return *c;
}

const Canvas& Canvas::RootCanvas() const { return const_cast<Canvas*>(this)->RootCanvas(); }

const Canvas& Canvas::SortingCanvas() const {
    const Canvas* c = this;
    while (!c->_overrideSorting) {
        const Canvas* p = c->ParentCanvas();
        if (!p) break;
        c = p;
    }
    return *c;
}

bool Canvas::IsDrawing() const {
    for (const Canvas* c = this; c; c = c->ParentCanvas())
        if (!c->IsActiveAndEnabled()) return false;
    return true;
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    switch (root._renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera: {
            Camera* camera = root._worldCamera.Get();
            return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
        }
        // Unlike the camera mode, a missing or disabled camera falls back to the main one.
        case RenderMode::WorldSpace: {
            Camera* camera = root._worldCamera.Get();
            return camera && camera->IsActiveAndEnabled() ? camera : Camera::Main();
        }
    }
    return nullptr;
}

// A null camera alone does not make an overlay, since a world-space root can lack one too; hence
// the check of the mode.
bool Canvas::IsOverlay() const {
    const Canvas& root = RootCanvas();
    return root._renderMode != RenderMode::WorldSpace && EventCamera() == nullptr;
}

RectTransform* Canvas::Rect() const {
    const Transform& t = GetTransform();
    // The cast is repeated only when the object has a different transform from last time.
    if (_rectOf != &t) {
        _rect = dynamic_cast<RectTransform*>(&GetTransform());
        _rectOf = &t;
    }
    return _rect;
}

CanvasScaler* Canvas::Scaler() const {
    // A scaler added or removed changes the component count; one being destroyed stops counting at once.
    const std::size_t components = GetGameObject().Components().size();
    CanvasScaler* scaler = _scaler.Get();
    // The count alone would miss a scaler swapped for another component, so a dying or dead one
    // also starts a new search. Finding none is remembered too, until the count changes.
    if (components != _scalerSearchedIn || (scaler && scaler->IsDestroyPending()) || (!scaler && _scaler.WasDestroyed())) {
        scaler = GetComponent<CanvasScaler>();
        _scaler = scaler;
        _scalerSearchedIn = components;
    }
    return scaler;
}

RectTransform& Canvas::GetRectTransform() const {
    auto* rt = Rect();
    if (!rt) throw std::logic_error("Canvas '" + GetGameObject().Name() + "' has no RectTransform");
    return *rt;
}

Canvas::LayoutInputs Canvas::CurrentLayoutInputs(RectTransform& rt, Camera* camera, CanvasScaler* scaler) const {
    LayoutInputs in;
    in.mode = _renderMode;
    const ScreenState& screen = GetRuntime().GetScreen();
    in.screenWidth = screen.width;
    in.screenHeight = screen.height;
    // Without a camera, or below without a scaler, the fields keep their defaults, so gaining or
    // losing one makes the snapshots differ.
    if (camera) {
        in.camera = camera;
        in.cameraWorld = camera->GetTransform().LocalToWorldMatrix();
        in.orthographic = camera->Orthographic();
        in.fieldOfView = camera->FieldOfView();
        in.orthographicSize = camera->OrthographicSize();
        in.viewport = camera->Rect();
    }
    if (scaler) {
        in.scaler = scaler;
        in.scalerEnabled = scaler->IsEnabled();
        in.scaleMode = static_cast<int>(scaler->ScaleMode());
        in.matchMode = static_cast<int>(scaler->MatchMode());
        in.scalerFactor = scaler->ScaleFactor();
        in.match = scaler->MatchWidthOrHeight();
        in.referenceResolution = scaler->ReferenceResolution();
    }
    in.scaleFactor = _scaleFactor;
    in.planeDistance = _planeDistance;
    in.rect = &rt;
    in.rectVersion = rt.LocalVersion();
    in.anchorMin = rt.AnchorMin();
    in.anchorMax = rt.AnchorMax();
    in.pivot = rt.Pivot();
    in.sizeDelta = rt.SizeDelta();
    if (const Transform* parent = rt.Parent()) in.parentWorld = parent->LocalToWorldMatrix();
    return in;
}

// False only leads to the full comparison, while a wrong true would leave a stale layout on
// screen. A new field in LayoutInputs that matters to an overlay therefore needs a check or a
// stamp here.
bool Canvas::OverlayLayoutStillHolds(const RectTransform& rt, const CanvasScaler* scaler) const {
    const LayoutInputs& in = _laidOutFrom;
    if (!_stamped || _poseMoved || _renderMode != RenderMode::ScreenSpaceOverlay || in.mode != _renderMode) return false;
    const ScreenState& screen = GetRuntime().GetScreen();
    if (in.screenWidth != screen.width || in.screenHeight != screen.height) return false;
    if (in.scaleFactor != _scaleFactor || in.planeDistance != _planeDistance) return false;
    if (in.rect != &rt || _rectShapeStamp != rt.ShapeStamp()) return false;
    if (in.scaler != scaler) return false;
    return !scaler || (_scalerStamp == scaler->SettingsStamp() && in.scalerEnabled == scaler->IsEnabled());
}

void Canvas::NoteStamps(RectTransform& rt, const CanvasScaler* scaler) {
    // An input that is not a number never compares equal, so the full comparison lays out every time:
    // leave it to that.
    _stamped = _laidOutFrom.mode == RenderMode::ScreenSpaceOverlay && _laidOutFrom == _laidOutFrom;
    ListenForWorldPose(_stamped);
    if (!_stamped) return;
    _rectShapeStamp = rt.ShapeStamp();
    _scalerStamp = scaler ? scaler->SettingsStamp() : 0;
    // Moves are heard of from the first one after the world matrix was last read.
    _poseMoved = false;
    rt.LocalToWorldMatrix();
}

void Canvas::UpdateLayout() {
    if (_renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
    RectTransform* rt = Rect();
    if (!rt) return;
    CanvasScaler* scaler = Scaler();
    // Laid out several times a frame (and before raycasts): only redone when something it reads changed.
    if (OverlayLayoutStillHolds(*rt, scaler)) return;
    Camera* camera = EventCamera();
    // The rectangle's own values are among the inputs, so a size or position set from outside
    // counts as a change and is overwritten.
    if (!_laidOut || !(CurrentLayoutInputs(*rt, camera, scaler) == _laidOutFrom)) {
        LayOut(*rt, camera, scaler);
        // Taken again after LayOut, which writes the anchors, size, scale and pose that the
        // snapshot holds. The earlier values would differ on the next call and cause another
        // layout.
        _laidOutFrom = CurrentLayoutInputs(*rt, camera, scaler);
        _laidOut = true;
    }
    // Also runs when the full comparison found no change, so the next call can take the quick way.
    NoteStamps(*rt, scaler);
}

// Works from the pixel area to a scale, then a size in canvas units, then a world pose. Values are
// written only where they differ, so repeating a layout with the same result changes nothing on
// the rectangle.
void Canvas::LayOut(RectTransform& rt, Camera* camera, CanvasScaler* scaler) {
    const ScreenState& screen = GetRuntime().GetScreen();
    glm::vec2 pixels(static_cast<float>(screen.width), static_cast<float>(screen.height));
    std::optional<CameraView> view;
    if (camera) {
        view = camera->View();
        const glm::vec4 rect = PixelRect(*view);
        // An empty viewport keeps the screen's size, as the height is a divisor below.
        if (rect.z > 0 && rect.w > 0) pixels = {rect.z, rect.w};
    }

    _appliedScale = scaler && scaler->IsEnabled() ? scaler->ComputeScaleFactor(pixels) : _scaleFactor;

    if (rt.AnchorMin() != glm::vec2(0.0f) || rt.AnchorMax() != glm::vec2(0.0f))
        rt.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    if (rt.Pivot() != glm::vec2(0.5f)) rt.SetPivot(glm::vec2(0.5f));
    // 1920 by 1080 pixels at scale 2 make a canvas of 960 by 540 units.
    const glm::vec2 size = pixels / _appliedScale;
    if (rt.SizeDelta() != size) rt.SetSizeDelta(size);

    glm::vec3 position;
    glm::quat rotation(1, 0, 0, 0);
    float unit = _appliedScale;  // world units per canvas unit
    if (view) {
        const float d = _planeDistance;
        // Half the height of the view at the plane: fixed when orthographic, growing with distance
        // in perspective.
        const float halfHeight = view->params.orthographic
                                     ? view->params.orthographicSize
                                     : d * std::tan(glm::radians(view->params.fieldOfView) * 0.5f);
        // World units per pixel times pixels per canvas unit. With orthographic size 5, 1000
        // pixels and scale 2 this is 10 / 1000 * 2 = 0.02; the canvas is 500 units high and so
        // spans the 10 world units in view.
        unit = 2.0f * halfHeight / pixels.y * _appliedScale;
        rotation = view->rotation;
        position = view->position + view->rotation * glm::vec3(0.0f, 0.0f, d);
    } else {
        // The pivot is the centre, so half the screen puts the bottom-left corner at the origin:
        // (960, 540) for 1920 by 1080.
        position = {pixels.x * 0.5f, pixels.y * 0.5f, 0.0f};
    }
    if (rt.LocalScale() != glm::vec3(unit)) rt.SetLocalScale(glm::vec3(unit));
    // The absolute value is needed because q and -q are the same rotation; the tolerance keeps
    // rounding from causing a write.
    if (std::abs(glm::dot(rt.Rotation(), rotation)) < 1.0f - 1e-7f) rt.SetRotation(rotation);
    if (rt.Position() != position) rt.SetPosition(position);
}

void Canvas::ForceUpdateCanvases() {
    if (Runtime* rt = Runtime::CurrentOrNull())
        if (auto* registry = rt->FindModule<UiRegistry>()) registry->UpdateCanvases();
}

}  // namespace engine
