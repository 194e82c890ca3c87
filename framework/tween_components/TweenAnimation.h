// TweenAnimation.h — a tween component that plays one tween described in the editor.
#pragma once

#include "framework/tween_components/TweenAnimationBase.h"

namespace framework {

class TweenAnimation final : public TweenAnimationBase {
public:
    TweenSettings& Settings() { return _settings; }
    // What the editor does when the component is reset.
    void Reset() { _settings = CreateNewSettings(); }

    static void Describe(engine::TypeBuilder<TweenAnimation>& b) {
        b.Name("framework::TweenAnimation");
        DescribeFields(b);
        b.Field("_settings", &TweenAnimation::_settings)
            .Command("Play", &TweenAnimation::PlayCommand)
            .Command("Restart", &TweenAnimation::RestartCommand);
    }

protected:
    // The tween's own start and complete callbacks are replaced by the component's, so the record's two
    // events are not raised here (inside a sequence they are).
    AnimationTween CreateAnimationTween() override { return CreateTween(_settings); }

private:
    void PlayCommand() { Play(); }
    void RestartCommand() { Restart(); }

    TweenSettings _settings;
};

}  // namespace framework
