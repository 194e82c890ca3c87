// ExampleObserverTest.h — the toolkit's sample: starts the toolkit, drives level start and completion from taps
// (start level 1, complete it, start level 2, ...) and asks for a rewarded video from a button, which turns cyan when
// the video closes and stops taking taps when it completes. The first time in a run it reloads the build's first
// scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace toolkit {

class ExampleObserverTest final : public engine::Behaviour {
public:
    void showRW();
    int Level() const { return _level; }

    static void Describe(engine::TypeBuilder<ExampleObserverTest>& b) {
        b.Name("toolkit::ExampleObserverTest")
            .Field("_rw", &ExampleObserverTest::_rw)
            .Field("_levelText", &ExampleObserverTest::_levelText)
            .Field("_cooldownText", &ExampleObserverTest::_cooldownText)
            .Command("showRW", &ExampleObserverTest::showRW);
    }

protected:
    void Start() override;

private:
    engine::Coroutine TapSequence();
    void SetText(engine::Ref<engine::Text>& text, std::string value);

    engine::Ref<engine::Button> _rw;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _cooldownText;
    int _level = 1;
};

}  // namespace toolkit
