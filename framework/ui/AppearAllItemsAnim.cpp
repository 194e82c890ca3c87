/*
 * Shrinks a screen's items to nothing when the screen starts to show and grows them back in turn
 * after its fade-in. Awake records the sizes and subscribes to three BaseScreen events, which then
 * drive the hiding, the coroutine and its stop once the fade-out is over. _startSizes runs
 * parallel to _objects.
 */
#include "framework/ui/AppearAllItemsAnim.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace framework {

void AppearAllItemsAnim::Describe(engine::TypeBuilder<AppearAllItemsAnim>& b) {
    b.Name("framework::AppearAllItemsAnim")
        .Field("_objects", &AppearAllItemsAnim::_objects)
        .Field("_animItemDuration", &AppearAllItemsAnim::_animItemDuration)
        .Field("_durationToNextAnim", &AppearAllItemsAnim::_durationToNextAnim)
        .Field("_ease", &AppearAllItemsAnim::_ease);
}

float AppearAllItemsAnim::GetAnimationTime() const {
    const auto n = static_cast<float>(_objects.size());
    // Ten items at the default timings give 1.4 + 1.0 - 1 = 1.4.
    return n * _animItemDuration + n * _durationToNextAnim - 1.0f;
}

void AppearAllItemsAnim::Awake() {
    _baseScreen = GetComponent<BaseScreen>();
    if (!_baseScreen)
        throw std::invalid_argument("AppearAllItemsAnim on '" + GetGameObject().Name() + "' needs a BaseScreen on its object");
    _baseScreen->OnShowStarted.Add(this, &AppearAllItemsAnim::HideAllItems);
    _baseScreen->OnShowFinished.Add(this, &AppearAllItemsAnim::StartAppear);
    _baseScreen->OnHideFinished.Add(this, &AppearAllItemsAnim::StopAppear);
    _startSizes.clear();
    // An empty slot still gets an entry, so that _startSizes[i] matches _objects[i]. The sizes
    // must be read before the first HideAllItems, or zero would be stored as the size to return
    // to.
    for (const auto& item : _objects) _startSizes.push_back(item ? item->LocalScale() : glm::vec3(1.0f));
}

void AppearAllItemsAnim::OnDestroy() {
    if (BaseScreen* screen = _baseScreen.Get()) {
        screen->OnShowStarted.Remove(this, &AppearAllItemsAnim::HideAllItems);
        screen->OnShowFinished.Remove(this, &AppearAllItemsAnim::StartAppear);
        screen->OnHideFinished.Remove(this, &AppearAllItemsAnim::StopAppear);
    }
}

void AppearAllItemsAnim::HideAllItems() {
    for (const auto& item : _objects)
        if (item) item->SetLocalScale(glm::vec3(0.0f));
}

void AppearAllItemsAnim::StartAppear() { _appearing = StartCoroutine(Appear()); }

void AppearAllItemsAnim::StopAppear() {
    // Items not reached yet stay at scale 0.
    if (_appearing) StopCoroutine(_appearing);
    _appearing = {};
}

engine::Coroutine AppearAllItemsAnim::Appear() {
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        // An empty slot is skipped but still takes its wait. The tween is not awaited: at the
        // defaults the next item starts after 0.1 s, while this one runs for 0.14 s.
        if (engine::Transform* item = _objects[i].Get())
            engine::tween::Scale(*item, _startSizes[i], _animItemDuration).WithEase(_ease);
        co_yield engine::WaitForSeconds{_durationToNextAnim};
    }
}

}  // namespace framework
