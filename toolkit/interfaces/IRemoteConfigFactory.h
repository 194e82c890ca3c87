// IRemoteConfigFactory.h — makes the remote-configuration manager's value getters, plain and A/B.
#pragma once

#include <memory>

#include "toolkit/interfaces/IRemoteConfigValueGetter.h"

namespace toolkit {

// All ten methods return the same Getter type, so the compiler cannot catch an int getter put
// where a float one belongs; only the method name tells them apart.
class IRemoteConfigFactory : public virtual IToolkitObject {
public:
    using Getter = std::shared_ptr<IRemoteConfigValueGetter>;

    virtual Getter CreateGetIntValue() = 0;
    virtual Getter CreateGetFloatValue() = 0;
    virtual Getter CreateGetStringValue() = 0;
    virtual Getter CreateGetBoolValue() = 0;
    virtual Getter CreateGetDummyValue() = 0;
    // The five from here mirror the five above, so a new value type needs a method in both groups.
    virtual Getter CreateGetIntValueForABTesting() = 0;
    virtual Getter CreateGetFloatValueForABTesting() = 0;
    virtual Getter CreateGetStringValueForABTesting() = 0;
    virtual Getter CreateGetBoolValueForABTesting() = 0;
    virtual Getter CreateGetDummyValueForABTesting() = 0;
};

}  // namespace toolkit
