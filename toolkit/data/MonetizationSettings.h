// MonetizationSettings.h — the consent prompt's templates and switches. The cadence that runs comes from remote
// configuration, not from the bright... fields.
#pragma once

#include <string>

#include "engine/assets/Template.h"
#include "engine/core/TypeRegistry.h"

namespace toolkit {

// Holds the consent prompt's texts, switches and templates as plain data, with defaults in the
// member initialisers. Describe registers the fields, including the private template references,
// which other code reaches only through the getters. SDKSettings keeps this object as an optional
// entry, and the codec for optionals builds a default object before reading into it, so the
// initialisers are the values a read starts from.
class MonetizationSettings {
public:
    bool useCustomView = false;
    int brightLaunchSession = 1;
    int brightAdModifier = 5;
    int brightShowCd = 0;
    int brightAdMultiplier = 2;
    int brightShowLevel = 5;
    bool autoShowConsent = false;
    std::string defaultViewTitle = "Get special reward!";
    std::string defaultViewAgreeButtonText = "Get reward!";
    std::string defaultViewDisagreeButtonText = "No, thanks";

    // The getters hand out a plain pointer while the reference stays in this object, so the caller
    // does not own the template and must expect null when no template is set.
    engine::Template* GetConsentCustomView() const { return customViewPrefab.Get(); }
    engine::Template* GetConsentWarningView() const { return warningViewPrefab.Get(); }

    static void Describe(engine::TypeBuilder<MonetizationSettings>& b) {
        // The registered names are strings, separate from the C++ member names. Renaming a member
        // leaves its registered name alone, whereas changing a string changes the name the field
        // is known by.
        b.Name("toolkit::MonetizationSettings")
            .Field("customViewPrefab", &MonetizationSettings::customViewPrefab)
            .Field("customViewPrefabTV", &MonetizationSettings::customViewPrefabTV)
            .Field("warningViewPrefab", &MonetizationSettings::warningViewPrefab)
            .Field("useCustomView", &MonetizationSettings::useCustomView)
            .Field("brightLaunchSession", &MonetizationSettings::brightLaunchSession)
            .Field("brightAdModifier", &MonetizationSettings::brightAdModifier)
            .Field("brightShowCd", &MonetizationSettings::brightShowCd)
            .Field("brightAdMultiplier", &MonetizationSettings::brightAdMultiplier)
            .Field("brightShowLevel", &MonetizationSettings::brightShowLevel)
            .Field("autoShowConsent", &MonetizationSettings::autoShowConsent)
            .Field("defaultViewTitle", &MonetizationSettings::defaultViewTitle)
            .Field("defaultViewAgreeButtonText", &MonetizationSettings::defaultViewAgreeButtonText)
            .Field("defaultViewDisagreeButtonText", &MonetizationSettings::defaultViewDisagreeButtonText);
    }

private:
    engine::Ref<engine::Template> customViewPrefab;
    engine::Ref<engine::Template> customViewPrefabTV;
    engine::Ref<engine::Template> warningViewPrefab;
};

}  // namespace toolkit
