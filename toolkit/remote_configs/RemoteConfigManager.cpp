/*
 * Connects two configuration providers, their getters and the event bus, and tells handlers when
 * values have changed. The constructor starts both providers without waiting, so lookups give
 * defaults until the main one is initialised. An update arrives by bus event or by time-out, and
 * both paths end in RaiseConfigUpdate. Replacing the providers keeps the getters created in the
 * constructor.
 */
#include "toolkit/remote_configs/RemoteConfigManager.h"

#include "toolkit/events_observer/EventsNameCreator.h"
#include "toolkit/remote_configs/RemoteConfigValues.h"

namespace toolkit {

namespace {
// Built once, so subscribing and unsubscribing use the same name.
const std::string& UpdatedEvent() {
    static const std::string name = EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated);
    return name;
}
}  // namespace

RemoteConfigManager::RemoteConfigManager(std::shared_ptr<IRemoteConfig> implementation,
                                         std::shared_ptr<IRemoteConfig> implementationForABTesting,
                                         std::shared_ptr<IRemoteConfigFactory> remoteConfigFactory)
    : _bus(EventsObserver::Instance()),
      _implementation(std::move(implementation)),
      _abTestingImplementation(std::move(implementationForABTesting)) {
    _bus.SubscribeToEvent(UpdatedEvent(), this, &RemoteConfigManager::ConfigUpdated);
    _implementation->InitAsync().Forget();
    _abTestingImplementation->InitAsync().Forget();
    _getters.intValue = remoteConfigFactory->CreateGetIntValue();
    _getters.floatValue = remoteConfigFactory->CreateGetFloatValue();
    _getters.stringValue = remoteConfigFactory->CreateGetStringValue();
    _getters.boolValue = remoteConfigFactory->CreateGetBoolValue();
    _abGetters.intValue = remoteConfigFactory->CreateGetIntValueForABTesting();
    _abGetters.floatValue = remoteConfigFactory->CreateGetFloatValueForABTesting();
    _abGetters.stringValue = remoteConfigFactory->CreateGetStringValueForABTesting();
    _abGetters.boolValue = remoteConfigFactory->CreateGetBoolValueForABTesting();
}

// The bus subscription and the time-out callback both refer to this object by raw pointer, so both
// must be ended here.
RemoteConfigManager::~RemoteConfigManager() {
    _bus.UnsubscribeFromEvent(UpdatedEvent(), this, &RemoteConfigManager::ConfigUpdated);
    _timeoutHandler.reset();  // cancels a pending time-out
}

// Asks the getter directly: going through TryGetValue would call IsABTesting again for the flag's
// own key and recurse. For "inters_cd" the key read is "inters_cd_IsAB".
bool RemoteConfigManager::IsABTesting(const std::string& id) {
    return _getters.boolValue->TryGetValue<bool>(id + "_IsAB", false);
}

engine::Task<> RemoteConfigManager::SetImplementationAndInitAsync(std::shared_ptr<IRemoteConfig> remoteConfig,
                                                                 std::shared_ptr<IRemoteConfig> remoteConfigForABTesting) {
    _implementation = std::move(remoteConfig);
    _abTestingImplementation = std::move(remoteConfigForABTesting);
    // Held by the task, so the providers outlive a wait even if they are replaced meanwhile.
    auto main = _implementation;
    auto ab = _abTestingImplementation;
    std::string failure;
    // One try covers both waits, so if the main provider throws, the A/B provider is not
    // initialised here.
    try {
        co_await main->InitAsync();
        co_await ab->InitAsync();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        engine::Debug::LogError("RemoteConfigManager: a remote-configuration provider failed to initialise: " + failure);
        co_return;
    }
    // Reads the values before the event goes out. This path does not set _isConfigUpdated or stop
    // the time-out.
    RemoteConfigValues::InitFrom(*this);
    _bus.RaiseEvent(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigInited), EventPayload{});
}

engine::HandlerId RemoteConfigManager::AddOnConfigUpdated(ConfigUpdatedHandler handler) {
    const engine::HandlerId id = _onConfigUpdated.Add(std::move(handler));
    // Later handlers share the wait already running: one added 20 s after the first is told 10 s
    // later.
    if (!_timeoutHandler) {
        _timeoutHandler = std::make_unique<ConfigUpdatedTimeoutHandler>();
        _timeoutHandler->OnTimeOut([this] { RaiseConfigUpdate(); });
    }
    return id;
}

void RemoteConfigManager::RemoveOnConfigUpdated(engine::HandlerId id) { _onConfigUpdated.Remove(id); }

void RemoteConfigManager::ConfigUpdated(EventPayload*) {
    // Once an update has been announced, by either path, further bus events are ignored.
    if (_isConfigUpdated) return;
    if (_timeoutHandler) {
        _timeoutHandler->Cancel();
        _timeoutHandler.reset();
    }
    RaiseConfigUpdate();
}

void RemoteConfigManager::RaiseConfigUpdate() {
    engine::Debug::Log("RaiseConfigUpdate");
    RemoteConfigValues::InitFrom(*this);
    // Set before raising, so handlers already see IsConfigUpdated() return true.
    _isConfigUpdated = true;
    _onConfigUpdated.Raise();
}

}  // namespace toolkit
