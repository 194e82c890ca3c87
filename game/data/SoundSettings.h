// SoundSettings.h — the game's sound clips, grouped as the editor shows them: UI, Ending, Level.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// Holds references to the game's audio clips and hands them out through read-only accessors.
// Single sounds come back as a plain pointer taken from the reference, while sounds with several
// variants come back as the whole list, leaving the choice of clip to the caller. Describe
// registers the private fields by name, which is how they are filled although the class has no
// setters.
class SoundSettings final : public engine::DataAsset {
public:
    // The numbers are written out, so reordering the names leaves the values alone. They don't
    // follow the order of the fields below: Door is 2 here, yet _door is declared after _win.
    enum class SoundType {
        ButtonClick = 0,
        BuyEquipment = 1,
        Door = 2,
        Scanner = 3,
        Lose = 4,
        Win = 5,
        Footsteps = 6,
        Ambience = 7,
        Blasters = 8,
    };

    engine::AudioClip* buttonClick() const { return _buttonClick.Get(); }
    engine::AudioClip* buyEquipment() const { return _buyEquipment.Get(); }
    engine::AudioClip* lose() const { return _lose.Get(); }
    engine::AudioClip* win() const { return _win.Get(); }
    engine::AudioClip* door() const { return _door.Get(); }
    engine::AudioClip* scanner() const { return _scanner.Get(); }
    // The lists are returned by reference, without a copy, so the result is valid only while this
    // asset lives. A list may be empty, so check its size before picking a clip.
    const std::vector<engine::Ref<engine::AudioClip>>& footsteps() const { return _footsteps; }
    const std::vector<engine::Ref<engine::AudioClip>>& ambience() const { return _ambience; }
    // One per blaster, by the blaster's index.
    const std::vector<engine::Ref<engine::AudioClip>>& blasters() const { return _blasters; }

    static void Describe(engine::TypeBuilder<SoundSettings>& b) {
        b.Name("game::SoundSettings")
            .Field("_buttonClick", &SoundSettings::_buttonClick)
            .Field("_buyEquipment", &SoundSettings::_buyEquipment)
            .Field("_lose", &SoundSettings::_lose)
            .Field("_win", &SoundSettings::_win)
            .Field("_door", &SoundSettings::_door)
            .Field("_scanner", &SoundSettings::_scanner)
            .Field("_footsteps", &SoundSettings::_footsteps)
            .Field("_ambience", &SoundSettings::_ambience)
            .Field("_blasters", &SoundSettings::_blasters);
    }

private:
    // UI
    engine::Ref<engine::AudioClip> _buttonClick;
    engine::Ref<engine::AudioClip> _buyEquipment;
    // Ending
    engine::Ref<engine::AudioClip> _lose;
    engine::Ref<engine::AudioClip> _win;
    // Level
    engine::Ref<engine::AudioClip> _door;
    engine::Ref<engine::AudioClip> _scanner;
    std::vector<engine::Ref<engine::AudioClip>> _footsteps;
    std::vector<engine::Ref<engine::AudioClip>> _ambience;
    std::vector<engine::Ref<engine::AudioClip>> _blasters;
};

}  // namespace game
