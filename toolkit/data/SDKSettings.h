// SDKSettings.h — the toolkit's settings asset, "ToolkitDataFiles/SdkKeySettings": sub-settings for ads, the
// privacy popup, rate-us (a data asset of its own), remote configuration, consent and the loading screen, and the
// enciphered SDK keys.
//
// Instance() loads and caches the asset (null when it is missing); ReleaseInstance() unloads it, and the next
// read loads it again. An entry the file leaves out reads as missing: its reader throws ToolkitSettingsError
// naming the path and the field.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "toolkit/data/AdsSettings.h"
#include "toolkit/data/LoadingScreenSettings.h"
#include "toolkit/data/MonetizationSettings.h"
#include "toolkit/data/OptionalField.h"
#include "toolkit/data/RateUsSettings.h"
#include "toolkit/data/RemoteConfigSettings.h"
#include "toolkit/data/UserConcentSettings.h"
#include "toolkit/utils/OrderedMap.h"

namespace toolkit {

class SDKSettings final : public engine::DataAsset {
public:
    static constexpr const char* kPath = "ToolkitDataFiles/SdkKeySettings";

    // One SDK key under its name.
    class KeyNamePair {
    public:
        KeyNamePair() = default;
        explicit KeyNamePair(std::string keyName) : _keyName(std::move(keyName)) {}
        const std::string& keyName() const { return _keyName; }
        const std::string& key() const { return _key; }

        static void Describe(engine::TypeBuilder<KeyNamePair>& b) {
            b.Name("toolkit::SDKSettings::KeyNamePair")
                .Field("_keyName", &KeyNamePair::_keyName)
                .Field("_key", &KeyNamePair::_key);
        }

    private:
        std::string _keyName;
        std::string _key;
    };
    struct Keys {
        std::vector<KeyNamePair> keys;
        static void Describe(engine::TypeBuilder<Keys>& b) { b.Name("toolkit::SDKSettings::Keys").Field("keys", &Keys::keys); }
    };

    static SDKSettings* Instance();
    static void ReleaseInstance();
    // Instance(), or ToolkitSettingsError when the asset is missing.
    static SDKSettings& Require();

    const AdsSettings& adsSettings() const;
    const UserConcentSettings& userConcentSettings() const;
    RateUsSettings& rateUsSettings() const;
    const RemoteConfigSettings& remoteConfigSettings() const;
    const MonetizationSettings& monetizationSettings() const;
    const LoadingScreenSettings& loadingScreenSettings() const;

    // The key stored under `keyName`, or empty text. Deciphers afresh on every call (nothing is cached).
    std::string GetKey(const std::string& keyName) const;
    // Every key by name, in the list's order; throws for text that does not decipher or a repeated name.
    OrderedStringMap Decrypt() const;

    bool isAmazon = true;

    static void Describe(engine::TypeBuilder<SDKSettings>& b) {
        b.Name("toolkit::SDKSettings")
            .Field("_textKeys", &SDKSettings::_textKeys)
            .Field("_adsSettings", &SDKSettings::_adsSettings)
            .Field("_userConcentSettings", &SDKSettings::_userConcentSettings)
            .Field("_rateUsSettings", &SDKSettings::_rateUsSettings)
            .Field("_remoteConfigSettings", &SDKSettings::_remoteConfigSettings)
            .Field("_monetizationSettings", &SDKSettings::_monetizationSettings)
            .Field("_loadingScreenSettings", &SDKSettings::_loadingScreenSettings)
            .Field("isAmazon", &SDKSettings::isAmazon);
    }

private:
    template <class T>
    const T& Entry(const std::optional<T>& entry, const char* field) const;

    engine::Ref<engine::TextAsset> _textKeys;
    std::optional<AdsSettings> _adsSettings;
    std::optional<UserConcentSettings> _userConcentSettings;
    engine::Ref<RateUsSettings> _rateUsSettings;
    std::optional<RemoteConfigSettings> _remoteConfigSettings;
    std::optional<MonetizationSettings> _monetizationSettings;
    std::optional<LoadingScreenSettings> _loadingScreenSettings;
};

// Declared for the consumers of the SDK keys.
class IKeyApplyAction {
public:
    virtual ~IKeyApplyAction() = default;
    virtual void ApplyKeys(const std::vector<SDKSettings::KeyNamePair>& keys) = 0;
};

}  // namespace toolkit
