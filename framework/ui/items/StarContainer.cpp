/*
 * Chains the stars' own fill animations into one sequence, so they play in row order.
 */
#include "framework/ui/items/StarContainer.h"

#include <algorithm>

#include "engine/tween/ValueTweens.h"

namespace framework {

void StarContainer::SetBlankSprites() {
    for (const auto& star : _stars)
        if (star) star->SetBlank();
}

void StarContainer::SetProgress(int progress) {
    SetBlankSprites();
    // Zero or less leaves the row blank and _sequence untouched.
    if (progress < 1) return;
    // Progress 5 on a row of 3 fills 3.
    const int n = std::min(progress, static_cast<int>(_stars.size()));
    _sequence = engine::tween::NewSequence();
    for (int i = 0; i < static_cast<int>(_stars.size()); ++i) {
        // An empty slot still uses up its place in the count.
        if (i >= n || !_stars[static_cast<std::size_t>(i)]) continue;
        _sequence.Append(_stars[static_cast<std::size_t>(i)]->GetFilledAnimation()).AppendInterval(0.1f);
        _sequence.Pause();
    }
    _sequence.Play();
}

}  // namespace framework
