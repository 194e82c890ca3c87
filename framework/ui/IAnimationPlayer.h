// IAnimationPlayer.h — an animation a screen starts when shown and stops when hidden.
#pragma once

namespace framework {

class IAnimationPlayer {
public:
    virtual ~IAnimationPlayer() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

}  // namespace framework
