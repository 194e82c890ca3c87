#include "vendors/common/VendorRemoteConfig.h"

#include "toolkit/events_observer/EventsNameCreator.h"
#include "toolkit/events_observer/EventsObserver.h"

namespace vendors {

std::string VendorRemoteConfig::GetConfigVersion() {
    // Vendor step: the version of the vendor's configuration.
    return {};
}

void VendorRemoteConfig::RaiseEventConfigUpdated() {
    toolkit::EventsObserver::Instance().RaiseEvent(
        toolkit::EventsNameCreator::GetName(toolkit::GameLoopEnum::RemoteConfigUpdated), toolkit::EventPayload{});
}

}  // namespace vendors
