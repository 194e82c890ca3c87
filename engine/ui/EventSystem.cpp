/*
 * Finds the graphics under a screen point, sorts them front first, and turns the pointer button's
 * down and up into handler calls. Process runs from the Input phase hook and leads to Press and
 * Release, which both raycast into _scratch and act on the front result. _pointer carries a press
 * over to its release, and _lastReleased carries the released object to the next press for
 * counting clicks. The work lists are members refilled by each raycast, so a handler that raycasts
 * overwrites them; Press and Release therefore copy the front result before they call handlers.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <optional>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {
constexpr float kDoubleClickTime = 0.3f;
}

// One graphic under the point, with the keys it is sorted by. canvasRank and order are filled in
// only when there are several hits to compare, and otherwise stay 0.
struct EventSystem::Hit {
    Graphic* graphic = nullptr;
    const Canvas* sorting = nullptr;
    const Camera* camera = nullptr;
    bool overlay = true;
    int sortingOrder = 0;
    float canvasDistance = 0.0f;
    int canvasRank = 0;
    float distance = 0.0f;
    glm::vec3 world{0.0f};
    int order = 0;
};

EventSystem::EventSystem(Runtime& runtime)
    : _runtime(runtime), _input(runtime.GetModule<InputModule>()), _registry(runtime.GetModule<UiRegistry>()) {
    // Made after the input and UI modules, so this hook runs after theirs in the Input phase.
    _hook = runtime.AddPhaseHook(FramePhase::Input, [this] { Process(); });
}

// The hook's lambda captures this, so it must not outlive the object.
EventSystem::~EventSystem() { _runtime.RemovePhaseHook(_hook); }

EventSystem& EventSystem::Current() { return Runtime::Current().GetModule<EventSystem>(); }

void EventSystem::SetEnabled(bool enabled) {
    _enabled = enabled;
    // The press is dropped without an OnPointerUp: with _pressed off, Process ignores the button's
    // later release.
    if (!enabled) {
        _pressed = false;
        _pointer.pointerPress = nullptr;
        _pointer.rawPointerPress = nullptr;
        _pointer.eligibleForClick = false;
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint) {
    std::vector<RaycastResult> results;
    RaycastAll(screenPoint, results);
    return results;
}

namespace {

// Camera data of one root canvas, worked out once per raycast and shared by the graphics under it.
struct CanvasView {
    const Canvas* root = nullptr;
    const Camera* camera = nullptr;
    std::optional<CameraView> view;
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    bool usable = true;
};

// Numbers objects of a canvas tree in drawing order (parents before children, siblings in order),
// going only down branches `follow` accepts: the numbers keep their order among the objects visited.
template <class P, class F>
void WalkDrawOrder(const GameObject& o, int& counter, const P& follow, F&& visit) {
    // An inactive object ends its whole branch and uses up no number.
    if (!o.ActiveInHierarchy()) return;
    visit(o, counter++);
    for (const auto& child : o.Children())
        if (follow(child.get())) WalkDrawOrder(*child, counter, follow, visit);
}

}  // namespace

void EventSystem::RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    _hits.clear();
    _registry.UpdateCanvases();
    const RectTransform::ReadPass readPass;
    // Read once, after the canvases are updated; the cached context of every graphic below is
    // checked against this value.
    const std::uint64_t generation = _registry.Generation();

    // Few canvases: a short list beats a map.
    CanvasView views[8];
    std::size_t viewCount = 0;
    std::vector<CanvasView> moreViews;
    // The returned reference is good only until the next call, which may grow moreViews and move
    // its elements. The loop below uses it for one graphic at a time.
    auto viewOf = [&](const Canvas* root) -> CanvasView& {
        for (std::size_t i = 0; i < viewCount; ++i)
            if (views[i].root == root) return views[i];
        for (auto& v : moreViews)
            if (v.root == root) return v;
        CanvasView v;
        v.root = root;
        v.camera = root->EventCamera();
        v.view = UiCameraView(v.camera);
        if (v.view) v.forward = v.view->rotation * glm::vec3(0.0f, 0.0f, 1.0f);
        // A world canvas without an event camera cannot be hit, as there is nothing to cast the
        // point through.
        v.usable = root->GetRenderMode() != RenderMode::WorldSpace || v.camera;
        if (viewCount < std::size(views)) return views[viewCount++] = std::move(v);
        moreViews.push_back(std::move(v));
        return moreViews.back();
    };

    for (Graphic* g : _registry.Graphics()) {
        if (!g->_raycastTarget) continue;
        const Graphic::Context& ctx = g->CurrentContext(generation);
        if (!ctx.root || !ctx.rect) continue;
        bool drawing = true;
        // One disabled canvas anywhere above the graphic is enough to rule it out.
        for (std::size_t i = 0; i < ctx.canvases.size && drawing; ++i) drawing = ctx.canvases[i]->IsEnabled();
        if (!drawing) continue;
        bool blocks = true;
        // Groups come nearest first, and a group's own blocking flag is tested before its ignore
        // flag ends the walk. A blocking group that ignores its parents thus still catches the
        // pointer below a parent group with blocksRaycasts off.
        for (std::size_t i = 0; i < ctx.groups.size; ++i) {
            const CanvasGroup* group = ctx.groups[i];
            if (!group->IsEnabled()) continue;
            if (!group->BlocksRaycasts()) {
                blocks = false;
                break;
            }
            if (group->IgnoreParentGroups()) break;
        }
        if (!blocks) continue;
        const CanvasView& cv = viewOf(ctx.root);
        if (!cv.usable) continue;

        const UiRect r = ctx.rect->Rect();
        const glm::mat4& m = ctx.rect->LocalToWorldMatrix();
        // Graphics turned away from the view are not hit (a flip by scale still faces the view).
        if (glm::dot(glm::vec3(m[2]), cv.forward) < 0.0f) continue;
        // The rectangle becomes a corner and two edge vectors in world space. With x -50, width
        // 100 and a matrix that only scales by 2, the corner lies at x -100 and u is 200 long.
        const glm::vec3 origin = glm::vec3(m * glm::vec4(r.x, r.y, 0.0f, 1.0f));
        const glm::vec3 u = glm::vec3(m[0]) * r.width;
        const glm::vec3 v = glm::vec3(m[1]) * r.height;
        const CameraView* view = cv.view ? &*cv.view : nullptr;
        // Without a camera view, world x and y are compared with the screen point directly, so the
        // box holds only in this case. Rotation can make an edge component negative, which extends
        // the box to the low side: corner x 100, u.x 0 and v.x -40 span 60 to 100. The small
        // margin leaves points on the border to the exact test.
        if (!view) {
            // Most graphics miss: a bounding-box test before the exact one.
            const glm::vec2 lo = glm::min(glm::vec2(origin), glm::vec2(origin) + glm::min(glm::vec2(u), glm::vec2(0.0f)) +
                                                                   glm::min(glm::vec2(v), glm::vec2(0.0f)));
            const glm::vec2 hi = glm::vec2(origin) + glm::max(glm::vec2(u), glm::vec2(0.0f)) + glm::max(glm::vec2(v), glm::vec2(0.0f));
            if (screenPoint.x < lo.x - 1e-3f || screenPoint.y < lo.y - 1e-3f || screenPoint.x > hi.x + 1e-3f ||
                screenPoint.y > hi.y + 1e-3f)
                continue;
        }
        const auto hit = HitRectangle(origin, u, v, screenPoint, view);
        if (!hit) continue;
        bool inHole = false;
        for (const HoleMask* hole : g->Holes())
            if (hole->IsActiveAndEnabled() && hole->ContainsScreenPoint(screenPoint, cv.camera)) {
                inHole = true;
                break;
            }
        if (inHole) continue;

        Hit h;
        h.graphic = g;
        h.sorting = ctx.sorting;
        h.camera = cv.camera;
        h.overlay = !view;
        h.sortingOrder = ctx.sorting->SortingOrder();
        // Only a camera canvas with a view has a plane distance to compare; the others count as 0.
        h.canvasDistance = ctx.root->GetRenderMode() == RenderMode::ScreenSpaceCamera && view ? ctx.root->PlaneDistance() : 0.0f;
        h.distance = hit->distance;
        h.world = hit->world;
        _hits.push_back(h);
    }

    if (_hits.size() > 1) {
        // Draw order inside each canvas with more than one hit, by a walk of the branches that lead to hits.
        _onPath.clear();
        for (const Hit& h : _hits) {
            const GameObject* o = &h.graphic->GetGameObject();
            _onPath.push_back(o);
            const auto& chain = h.graphic->_context.chain;
            for (std::size_t k = 0; k < chain.size; ++k) _onPath.push_back(chain[k]);
        }
        // Sorted and without duplicates for the binary search in onPath. std::less gives pointers
        // to unrelated objects a total order, which a plain < does not promise.
        std::sort(_onPath.begin(), _onPath.end(), std::less<>());
        _onPath.erase(std::unique(_onPath.begin(), _onPath.end()), _onPath.end());
        // Indices into _hits ordered by object, so the walk can look up an object's hits while
        // _hits itself stays in place.
        _byObject.resize(_hits.size());
        for (std::size_t i = 0; i < _hits.size(); ++i) _byObject[i] = i;
        auto objectOf = [this](std::size_t i) { return &_hits[i].graphic->GetGameObject(); };
        std::sort(_byObject.begin(), _byObject.end(),
                  [&](std::size_t a, std::size_t b) { return std::less<>()(objectOf(a), objectOf(b)); });
        const auto& canvases = _registry.Canvases();
        std::vector<const Canvas*> walked;
        for (Hit& h : _hits) {
            auto it = std::find(canvases.begin(), canvases.end(), h.sorting);
            h.canvasRank = static_cast<int>(it - canvases.begin());
        }
        auto onPath = [this](const GameObject* o) { return std::binary_search(_onPath.begin(), _onPath.end(), o, std::less<>()); };
        for (std::size_t i = 0; i < _hits.size(); ++i) {
            const Canvas* sorting = _hits[i].sorting;
            if (std::find(walked.begin(), walked.end(), sorting) != walked.end()) continue;
            walked.push_back(sorting);
            bool several = false;
            // A canvas with a single hit is not walked: order is compared only between hits of the
            // same canvas, so its 0 does no harm.
            for (std::size_t j = i + 1; j < _hits.size() && !several; ++j) several = _hits[j].sorting == sorting;
            if (!several) continue;
            int counter = 0;
            // If the canvas gets 0, a panel 1, its label 2 and the panel's next sibling 3, hits on
            // all three come out as sibling, label, panel.
            WalkDrawOrder(sorting->GetGameObject(), counter, onPath, [&](const GameObject& o, int index) {
                auto lo = std::lower_bound(_byObject.begin(), _byObject.end(), &o,
                                           [&](std::size_t k, const GameObject* p) { return std::less<>()(objectOf(k), p); });
                // One object may hold several hit graphics. The walk also enters nested canvases
                // that sort on their own, so hits with another sorting canvas are left for that
                // canvas's walk.
                for (; lo != _byObject.end() && objectOf(*lo) == &o; ++lo)
                    if (_hits[*lo].sorting == sorting) _hits[*lo].order = index;
            });
        }
        // Stable, so hits with equal keys, such as two graphics on one object, keep the registry's
        // order.
        std::stable_sort(_hits.begin(), _hits.end(), [](const Hit& a, const Hit& b) {
            if (a.overlay != b.overlay) return a.overlay;
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
            if (a.sorting != b.sorting) {
                if (a.canvasDistance != b.canvasDistance) return a.canvasDistance < b.canvasDistance;
                return a.canvasRank > b.canvasRank;
            }
            return a.order > b.order;
        });
    }

    results.reserve(_hits.size());
    for (std::size_t i = 0; i < _hits.size(); ++i) {
        const Hit& h = _hits[i];
        RaycastResult r;
        r.gameObject = &h.graphic->GetGameObject();
        r.graphic = h.graphic;
        r.canvas = h.sorting;
        r.distance = h.distance;
        r.worldPosition = h.world;
        r.screenPosition = screenPoint;
        r.sortingOrder = h.sortingOrder;
        r.depth = h.order;
        r.index = static_cast<int>(i);
        results.push_back(r);
    }
}

bool EventSystem::IsPointerOverGameObject() {
    RaycastAll(_input.Position(), _scratch);
    return !_scratch.empty();
}

void EventSystem::Process() {
    if (!_enabled) return;
    const glm::vec2 position = _input.Position();
    if (_input.ButtonDown(0)) {
        Press(position);
    } else if (_pressed) {
        _pointer.delta = position - _pointer.position;
        _pointer.position = position;
    }
    // Tested after Press, so a press and release within one frame are both handled, while a
    // handler that disables the system during the press also stops the release.
    if (_input.ButtonUp(0) && _pressed) Release(position);
}

void EventSystem::Press(glm::vec2 position) {
    _pressed = true;
    PointerEventData& d = _pointer;
    // The reset below would wipe the click count and time, which are needed to tell whether this
    // press continues a series.
    const int lastClicks = d.clickCount;
    const float lastClickTime = d.clickTime;
    Ref<GameObject> lastPress = _lastReleased;
    d = PointerEventData{};
    d.clickCount = lastClicks;
    d.clickTime = lastClickTime;
    d.position = position;
    d.pressPosition = position;
    d.eligibleForClick = true;

    RaycastAll(position, _scratch);
    const RaycastResult front = _scratch.empty() ? RaycastResult{} : _scratch.front();
    d.pointerPressRaycast = front;
    d.pointerCurrentRaycast = front;
    // Handlers may close a scene and free the hit: hold it weakly across them.
    Ref<GameObject> hit(front.gameObject);
    d.rawPointerPress = hit;
    GameObject* handler =
        ExecuteHierarchy<IPointerDownHandler>(hit.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // With no pointer-down handler, the nearest click handler becomes the pressed object, so an
    // object that handles only clicks still works.
    if (!handler) handler = GetEventHandler<IPointerClickHandler>(hit.Get());
    d.pointerPress = handler;

    const float now = static_cast<float>(_runtime.GetTime().unscaledTime);
    // The time runs from press to press: presses on one object at 10.0, 10.2 and 10.45 seconds
    // count 1, 2 and 3. A longer gap, another object or no handler starts again at 1.
    if (handler && handler == lastPress.Get() && now - d.clickTime < kDoubleClickTime)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
}

void EventSystem::Release(glm::vec2 position) {
    PointerEventData& d = _pointer;
    d.delta = position - d.position;
    d.position = position;
    RaycastAll(position, _scratch);
    const RaycastResult current = _scratch.empty() ? RaycastResult{} : _scratch.front();
    d.pointerCurrentRaycast = current;
    Ref<GameObject> over(current.gameObject);

    // The pressed object hears of the release wherever the pointer is now. Pressing a button and
    // letting go beside it gives OnPointerUp but no click.
    Execute<IPointerUpHandler>(d.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(over.Get());
    // Read again after OnPointerUp, since that handler may have destroyed the object or disabled
    // the system, and then no click must follow.
    GameObject* pressed = d.pointerPress.Get();
    if (pressed && pressed == clickHandler && d.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });

    _pressed = false;
    d.eligibleForClick = false;
    d.rawPointerPress = nullptr;
    _lastReleased = d.pointerPress;  // a quick second press on it counts as a double click
    d.pointerPress = nullptr;
}

}  // namespace engine
