// UserConcentSettings.h — the privacy popup's template and links.
#pragma once

#include <string>

#include "engine/assets/Template.h"
#include "engine/core/TypeRegistry.h"

namespace toolkit {

// Plain data for the privacy popup, with both links empty until they are filled in. SDKSettings
// keeps it as an optional entry, and its accessor throws when the entry is absent, so an empty
// link and a missing entry are different cases.
struct UserConcentSettings {
    engine::Ref<engine::Template> _userConsentUIPrefab;
    std::string _privacyPolicyLink;
    std::string _termsOfServiceLink;

    static void Describe(engine::TypeBuilder<UserConcentSettings>& b) {
        b.Name("toolkit::UserConcentSettings")
            .Field("_userConsentUIPrefab", &UserConcentSettings::_userConsentUIPrefab)
            .Field("_privacyPolicyLink", &UserConcentSettings::_privacyPolicyLink)
            .Field("_termsOfServiceLink", &UserConcentSettings::_termsOfServiceLink);
    }
};

}  // namespace toolkit
