// ShineEffect.h — a band of light that sweeps across a graphic; the renderer reads Location() (0 before
// the graphic, 1 past it), Width() and Color().
//
// Start(duration, repeatTime) sweeps from 0 to 1 over `duration` seconds of game time, waits
// `repeatTime` seconds at 0 and sweeps again, until stopped. Stop() ends the sweep the last Start began;
// StopAll() ends every running sweep. Neither moves the band: set the location to put it somewhere.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class ShineEffect final : public Behaviour {
public:
    float Location() const { return _location; }
    void SetLocation(float location);
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }
    bool IsPlaying() const;

    void Start(float duration, float repeatTime);
    void Stop();
    void StopAll();

    static void Describe(TypeBuilder<ShineEffect>& b) {
        b.Name("engine::ShineEffect")
            .Field("_location", &ShineEffect::_location)
            .Field("_width", &ShineEffect::_width)
            .Field("_color", &ShineEffect::_color)
            .Command("StopAll", &ShineEffect::StopAll);
    }

private:
    Coroutine Sweep(float duration, float repeatTime);

    float _location = 0.0f;
    float _width = 0.25f;
    glm::vec4 _color{1.0f, 1.0f, 1.0f, 0.6f};
    std::vector<CoroutineHandle> _running;
};

}  // namespace engine
