// IRewardedAd.h — rewarded videos by placement; either callback may be empty.
#pragma once

#include <functional>
#include <string>

#include "toolkit/interfaces/IToolkitObject.h"

namespace toolkit {

class IRewardedAd : public virtual IToolkitObject {
public:
    virtual bool IsRewardedVideoReady() const = 0;
    virtual void ShowRewarded(const std::string& placementId, std::function<void()> rwCompleted,
                              std::function<void()> rwClosed) = 0;
    virtual bool IsRewardedAvailable(const std::string& placementId) = 0;
};

}  // namespace toolkit
