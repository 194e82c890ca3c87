// AppearAllItemsAnim.h — pops a screen's items in one after another once the screen has faded in.
//
// Items are hidden (scale 0) when the screen starts showing; after the fade-in item i scales back to its
// size from i * _durationToNextAnim seconds on, over _animItemDuration. The item list is read once, when
// created.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "framework/ui/BaseScreen.h"

namespace framework {

class AppearAllItemsAnim final : public engine::Behaviour {
public:
    // n * _animItemDuration + n * _durationToNextAnim - 1 for n items: negative for few items (-1 for none,
    // -0.04 for four at the default timings), so only a long enough list gives a usable wait.
    float GetAnimationTime() const;

    static void Describe(engine::TypeBuilder<AppearAllItemsAnim>& b);

protected:
    // Needs a BaseScreen on its object.
    void Awake() override;
    void OnDestroy() override;

private:
    void HideAllItems();
    void StartAppear();
    void StopAppear();
    engine::Coroutine Appear();

    std::vector<engine::Ref<engine::Transform>> _objects;
    float _animItemDuration = 0.14f;
    float _durationToNextAnim = 0.1f;
    engine::tween::Ease _ease = engine::tween::Ease::OutBack;
    engine::Ref<BaseScreen> _baseScreen;
    std::vector<glm::vec3> _startSizes;
    engine::CoroutineHandle _appearing;
};

}  // namespace framework
