// LoseScreen.h — the framework's lose screen: the retry button pops in once the items have appeared; retry
// reloads the level, skip loads the next one after a watched rewarded video ("VALUE"). Both enter the menu
// state once the level has loaded.
#pragma once

#include <functional>

#include "engine/core/Task.h"
#include "engine/core/TypeRegistry.h"
#include "framework/level_module/LevelController.h"
#include "framework/state_machine/ScriptableState.h"
#include "framework/ui/AppearAllItemsAnim.h"
#include "framework/ui/BaseScreen.h"
#include "framework/ui/items/ScaleAnimation.h"

namespace framework::Screens {

class LoseScreen final : public BaseScreen {
public:
    void Construct(LevelController& levelController);

    void OnRetry();
    void OnSkipLevel();

    // Tests reach the level moves, which end with their request (levels load nothing here).
    struct TestSeam {
        static std::function<void()>& RetryLevel(LoseScreen& s) { return s._retryLevelDelegate; }
        static std::function<void()>& SkipLevel(LoseScreen& s) { return s._skipLevelDelegate; }
    };

    static void Describe(engine::TypeBuilder<LoseScreen>& b);

protected:
    void OnInited() override;
    void OnShown() override;
    void OnHidden() override;

private:
    engine::Task<void> ShowRetryAfterItems();

    engine::Ref<ScriptableState> _menuState;
    engine::Ref<ScaleAnimation> _retryBtn;
    std::function<void()> _retryLevelDelegate;
    std::function<void()> _skipLevelDelegate;
    engine::Ref<AppearAllItemsAnim> _appearAnim;
};

}  // namespace framework::Screens
