// IBannerAd.h — banner ads.
#pragma once

#include <string>

#include "toolkit/interfaces/IToolkitObject.h"

namespace toolkit {

class IBannerAd : public virtual IToolkitObject {
public:
    virtual bool IsBannerVisible() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // Asks about one placement, unlike the calls above, and is not const, so an implementation may
    // change state while answering.
    virtual bool IsBannerAvailable(const std::string& placementId) = 0;
};

}  // namespace toolkit
