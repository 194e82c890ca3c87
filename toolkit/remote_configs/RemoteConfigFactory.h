// RemoteConfigFactory.h — makes a new DummyValue for every getter it is asked for.
#pragma once

#include <memory>

#include "toolkit/interfaces/IRemoteConfigFactory.h"
#include "toolkit/remote_configs/DummyValue.h"

namespace toolkit {

// The typed and A/B names make no difference to the result, because DummyValue answers every value
// type. RemoteConfigManager's constructor asks for the int, float, string and bool getters of both
// sets and leaves the two dummy ones alone.
class RemoteConfigFactory final : public IRemoteConfigFactory {
public:
    Getter CreateGetIntValue() override { return Make(); }
    Getter CreateGetFloatValue() override { return Make(); }
    Getter CreateGetStringValue() override { return Make(); }
    Getter CreateGetBoolValue() override { return Make(); }
    Getter CreateGetDummyValue() override { return Make(); }
    Getter CreateGetIntValueForABTesting() override { return Make(); }
    Getter CreateGetFloatValueForABTesting() override { return Make(); }
    Getter CreateGetStringValueForABTesting() override { return Make(); }
    Getter CreateGetBoolValueForABTesting() override { return Make(); }
    Getter CreateGetDummyValueForABTesting() override { return Make(); }

private:
    // Each call allocates a new object, so no two slots share a getter.
    static Getter Make() { return std::make_shared<DummyValue>(); }
};

}  // namespace toolkit
