// IInterstial.h — interstitial ads by placement.
#pragma once

#include <string>

#include "toolkit/interfaces/IToolkitObject.h"

namespace toolkit {

class IInterstial : public virtual IToolkitObject {
public:
    virtual void ShowInterstitial(const std::string& placementID) = 0;
    virtual bool IsInterAvailable(const std::string& placementID) = 0;
};

}  // namespace toolkit
