// IAnimation.h — fluent control of a tween component; every call returns the component.
#pragma once

#include <functional>

namespace framework {

class IAnimation {
public:
    virtual ~IAnimation() = default;
    virtual IAnimation& Play() = 0;
    virtual IAnimation& Pause() = 0;
    virtual IAnimation& Restart() = 0;
    virtual IAnimation& Kill(bool complete) = 0;
    virtual IAnimation& OnStart(std::function<void()> handler) = 0;
    virtual IAnimation& OnComplete(std::function<void()> handler) = 0;
    virtual IAnimation& OnKill(std::function<void()> handler) = 0;
    virtual IAnimation& OnPause(std::function<void()> handler) = 0;
    virtual IAnimation& OnPlay(std::function<void()> handler) = 0;
};

}  // namespace framework
