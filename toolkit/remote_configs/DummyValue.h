// DummyValue.h — the built-in value getter: every read gives the caller's default.
#pragma once

#include "toolkit/interfaces/IRemoteConfigValueGetter.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit {

// Implements all four typed reads in one class and holds no state, so one instance behaves like
// another whichever getter slot it fills.
class DummyValue final : public IRemoteConfigValueGetter {
public:
    // The comma operator runs Log first, discards its void result and then yields the default,
    // which keeps each read a single return.
    int TryGetInt(const std::string& id, int defautValue) override { return Log(id), defautValue; }
    float TryGetFloat(const std::string& id, float defautValue) override { return Log(id), defautValue; }
    std::string TryGetString(const std::string& id, std::string defautValue) override { return Log(id), defautValue; }
    bool TryGetBool(const std::string& id, bool defautValue) override { return Log(id), defautValue; }

private:
    static void Log(const std::string& id) { TorvexGamesLoger::DebugLog("[DummyValue] TryGetValue: " + id); }
};

}  // namespace toolkit
