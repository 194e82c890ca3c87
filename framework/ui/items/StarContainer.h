// StarContainer.h — a row of stars that fill one after another. Nothing in the framework calls SetProgress.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/items/Star.h"

namespace framework {

class StarContainer final : public engine::Behaviour {
public:
    // Blanks every star, then fills the first `progress` of them, 0.7 s apart. A new call does not stop the
    // previous fill.
    void SetProgress(int progress);
    void SetBlankSprites();
    const engine::tween::Sequence& LastFill() const { return _sequence; }

    static void Describe(engine::TypeBuilder<StarContainer>& b) {
        b.Name("framework::StarContainer")
            .Field("_stars", &StarContainer::_stars)
            .Command("SetProgress", &StarContainer::SetProgress);
    }

protected:
    void Start() override { SetBlankSprites(); }

private:
    std::vector<engine::Ref<Star>> _stars;
    engine::tween::Sequence _sequence;
};

}  // namespace framework
