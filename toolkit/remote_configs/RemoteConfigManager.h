// RemoteConfigManager.h — typed remote values by key, with the caller's default while no provider is ready.
//
// A lookup goes to the main provider's getters once it is initialised, and to the A/B provider's when that one is
// initialised too and the plain boolean getter says true for the key + "_IsAB". Integers, floats, text and
// booleans have getters of their own; any other type (a registered record) travels as JSON text, and a remote text
// that does not read back as the type logs an error naming the key and gives the default.
//
// OnConfigUpdated tells its handlers once that the configuration was updated: on the first "RemoteConfigUpdated"
// bus event, or 30 s of real time after the first handler was added (see ConfigUpdatedTimeoutHandler).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/io/JsonRecord.h"
#include "toolkit/events_observer/EventsObserver.h"
#include "toolkit/interfaces/IRemoteConfig.h"
#include "toolkit/interfaces/IRemoteConfigFactory.h"
#include "toolkit/remote_configs/ConfigUpdatedTimeoutHandler.h"

namespace toolkit {

class RemoteConfigManager {
public:
    using ConfigUpdatedHandler = std::function<void()>;

    RemoteConfigManager(std::shared_ptr<IRemoteConfig> implementation,
                        std::shared_ptr<IRemoteConfig> implementationForABTesting,
                        std::shared_ptr<IRemoteConfigFactory> remoteConfigFactory);
    ~RemoteConfigManager();
    RemoteConfigManager(const RemoteConfigManager&) = delete;
    RemoteConfigManager& operator=(const RemoteConfigManager&) = delete;

    template <class T>
    T TryGetValue(const std::string& id, T defaultValue) {
        if (!_implementation->IsInitialized()) return defaultValue;
        if (_abTestingImplementation->IsInitialized() && IsABTesting(id))
            return GetValue<T>(_abGetters, id, std::move(defaultValue));
        return GetValue<T>(_getters, id, std::move(defaultValue));
    }

    // Installs both providers at once (lookups switch before anything is awaited), initialises the main one,
    // then the A/B one, and raises "RemoteConfigInited". A provider that fails is written to the engine log; the
    // providers stay and "RemoteConfigInited" is not raised.
    engine::Task<> SetImplementationAndInitAsync(std::shared_ptr<IRemoteConfig> remoteConfig,
                                                 std::shared_ptr<IRemoteConfig> remoteConfigForABTesting);

    // The first handler added arms the 30-second time-out; removing one only removes it.
    engine::HandlerId AddOnConfigUpdated(ConfigUpdatedHandler handler);
    void RemoveOnConfigUpdated(engine::HandlerId id);

    std::string GetConfigVersion() { return _implementation->GetConfigVersion(); }
    std::string GetABTestingConfigVersion() { return _abTestingImplementation->GetConfigVersion(); }
    bool IsRemoteInitialized() { return _implementation->IsInitialized(); }
    bool IsConfigUpdated() const { return _isConfigUpdated; }
    bool IsTimeoutArmed() const { return _timeoutHandler != nullptr; }

private:
    struct Getters {
        std::shared_ptr<IRemoteConfigValueGetter> intValue, floatValue, stringValue, boolValue;
    };

    template <class T>
    T GetValue(Getters& getters, const std::string& id, T defaultValue) {
        if constexpr (std::is_same_v<T, int>) {
            return getters.intValue->TryGetValue<int>(id, defaultValue);
        } else if constexpr (std::is_same_v<T, float>) {
            return getters.floatValue->TryGetValue<float>(id, defaultValue);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return getters.stringValue->TryGetValue<std::string>(id, std::move(defaultValue));
        } else if constexpr (std::is_same_v<T, bool>) {
            return getters.boolValue->TryGetValue<bool>(id, defaultValue);
        } else {
            try {
                return getters.stringValue->TryGetValue<T>(id, defaultValue);
            } catch (const engine::JsonRecordError& e) {
                engine::Debug::LogError("RemoteConfigManager: the remote value of '" + id + "' is not readable (" +
                                        e.what() + "); using its default");
                return defaultValue;
            }
        }
    }

    bool IsABTesting(const std::string& id);
    void ConfigUpdated(EventPayload* dictionary);
    void RaiseConfigUpdate();

    EventsObserver& _bus;
    bool _isConfigUpdated = false;
    std::unique_ptr<ConfigUpdatedTimeoutHandler> _timeoutHandler;
    engine::Event<> _onConfigUpdated;
    std::shared_ptr<IRemoteConfig> _implementation;
    std::shared_ptr<IRemoteConfig> _abTestingImplementation;
    Getters _getters;
    Getters _abGetters;
};

}  // namespace toolkit
