/*
 * Ties the provider's lifetime to a static event: InitAsync subscribes it and the destructor
 * unsubscribes it.
 */
#include "vendors/devtodev/DevToDevRemoteConfig.h"

#include "vendors/devtodev/DevToDevRemoteConfigListener.h"

namespace vendors {

DevToDevRemoteConfig::~DevToDevRemoteConfig() {
    VendorRemoteConfig* self = this;
    // Repeats until Remove finds nothing: after two InitAsync calls, two removals succeed and the
    // third ends the loop.
    while (DevToDevRemoteConfigListener::OnConfigUpdated.Remove(self, &VendorRemoteConfig::RaiseEventConfigUpdated)) {
    }
}

engine::Task<> DevToDevRemoteConfig::InitAsync() {
    VendorRemoteConfig* self = this;
    DevToDevRemoteConfigListener::OnConfigUpdated.Add(self, &VendorRemoteConfig::RaiseEventConfigUpdated);
    // Vendor step: fetch the configuration; its change callback reaches DevToDevRemoteConfigListener.
    _isInited = true;
    return engine::Task<>::Completed();
}

}  // namespace vendors
