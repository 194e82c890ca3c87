// FBIntValue.h — the app SDK's getter of integer remote values. A vendor read that fails is reported through
// RemoteValueException and gives the caller's default. Its own TryGetValue serves int only (another type does not
// compile); through the getter interface, a read of another type gives the caller's default.
#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "vendors/common/DefaultValueGetter.h"

namespace vendors {

class FBIntValue final : public DefaultValueGetter {
public:
    using IntRead = std::function<int(const std::string& id)>;

    FBIntValue() = default;
    // Reads through `read` in place of the vendor (tests).
    explicit FBIntValue(IntRead read) : _read(std::move(read)) {}

    template <class T>
        requires std::same_as<T, int>
    T TryGetValue(const std::string& id, T defaultValue) {
        return TryGetInt(id, defaultValue);
    }

    // The vendor's integer value for the key (0 until the vendor read is written); throws when the read fails.
    int GetIntValue(const std::string& id);

    int TryGetInt(const std::string& id, int defaultValue) override;

private:
    IntRead _read;
};

}  // namespace vendors
