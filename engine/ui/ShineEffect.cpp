/*
 * Each sweep is a coroutine that writes the one shared _location, so sweeps running side by side
 * overwrite each other's position, while _running keeps their handles in start order for Stop to
 * take the newest.
 */
#include "engine/ui/ShineEffect.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"

namespace engine {

void ShineEffect::SetLocation(float location) { _location = Clamp01(location); }

bool ShineEffect::IsPlaying() const {
    return std::any_of(_running.begin(), _running.end(), [this](CoroutineHandle h) { return IsCoroutineRunning(h); });
}

void ShineEffect::Start(float duration, float repeatTime) {
    // Sweep has no exit of its own, so a handle dropped here belongs to a coroutine that was ended
    // from outside.
    std::erase_if(_running, [this](CoroutineHandle h) { return !IsCoroutineRunning(h); });
    CoroutineHandle h = StartCoroutine(Sweep(duration, repeatTime));
    if (h) _running.push_back(h);
}

void ShineEffect::Stop() {
    if (_running.empty()) return;
    StopCoroutine(_running.back());
    _running.pop_back();
}

void ShineEffect::StopAll() {
    for (CoroutineHandle h : _running) StopCoroutine(h);
    _running.clear();
}

Coroutine ShineEffect::Sweep(float duration, float repeatTime) {
    while (true) {
        float elapsed = 0.0f;
        _location = 0.0f;
        while (elapsed < duration) {
            co_yield nullptr;
            elapsed += Time::DeltaTime();
            _location = Clamp01(duration > 0 ? elapsed / duration : 1.0f);
        }
        // Shows the end position for one frame. This yield also keeps the endless loop giving way
        // when duration and repeatTime are both 0.
        _location = 1.0f;
        co_yield nullptr;
        _location = 0.0f;
        if (repeatTime > 0) co_yield WaitForSeconds{repeatTime};
    }
}

}  // namespace engine
