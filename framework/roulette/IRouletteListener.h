// IRouletteListener.h — what the bonus wheel hands its result to: the multiplier after a watched video, or
// the player's decline.
#pragma once

namespace framework {

class IRouletteListener {
public:
    virtual ~IRouletteListener() = default;
    virtual void OnGetResult(int boost) = 0;
    virtual void OnDecline() = 0;
};

}  // namespace framework
