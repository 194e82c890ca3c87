// LoseScreen.h — after a lost level: plays the lose sound and offers a retry, taken once.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/UIScreen.h"

namespace game {

class LoseScreen final : public UIScreen {
public:
    // The retry button: acts once, and only once the screen has faded in.
    void TryAgain();

    static void Describe(engine::TypeBuilder<LoseScreen>& b) {
        b.Name("game::LoseScreen")
            .Base<UIScreen>()
            .Field("_audioSource", &LoseScreen::_audioSource)
            .Command("TryAgain", &LoseScreen::TryAgain);
    }

protected:
    void Start() override;

private:
    engine::Ref<engine::AudioSource> _audioSource;
    bool _isTapped = false;
};

}  // namespace game
