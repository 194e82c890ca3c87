/*
 * Serves the sub-settings and the SDK keys from one cached asset. Accessors check that their entry
 * is present before handing out a reference into the asset. For keys, GetKey calls Decrypt, which
 * deciphers the text asset, parses it as a key list and builds a map by name.
 */
#include "toolkit/data/SDKSettings.h"

#include "engine/io/JsonRecord.h"
#include "toolkit/data/CachedResource.h"
#include "toolkit/data/Encryption.h"
#include "toolkit/data/SettingsErrors.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit {

SDKSettings* SDKSettings::Instance() { return CachedResource<SDKSettings>::Get(kPath); }

void SDKSettings::ReleaseInstance() { CachedResource<SDKSettings>::Release(kPath); }

SDKSettings& SDKSettings::Require() {
    SDKSettings* settings = Instance();
    if (!settings) throw ToolkitSettingsError(std::string(kPath) + ": the settings asset is missing");
    return *settings;
}

// The template can be defined here because the accessors that instantiate it are in this file too.
template <class T>
const T& SDKSettings::Entry(const std::optional<T>& entry, const char* field) const {
    if (!entry) throw ToolkitSettingsError(std::string(kPath) + ": " + field + " is missing");
    return *entry;
}

const AdsSettings& SDKSettings::adsSettings() const { return Entry(_adsSettings, "adsSettings"); }
const UserConcentSettings& SDKSettings::userConcentSettings() const {
    return Entry(_userConcentSettings, "userConcentSettings");
}
// This entry is a reference to a separate asset, not an optional, so Entry does not fit. For the
// same reason a const method can return it as mutable.
RateUsSettings& SDKSettings::rateUsSettings() const {
    if (!_rateUsSettings) throw ToolkitSettingsError(std::string(kPath) + ": rateUsSettings is missing");
    return *_rateUsSettings;
}
const RemoteConfigSettings& SDKSettings::remoteConfigSettings() const {
    return Entry(_remoteConfigSettings, "remoteConfigSettings");
}
const MonetizationSettings& SDKSettings::monetizationSettings() const {
    return Entry(_monetizationSettings, "monetizationSettings");
}
const LoadingScreenSettings& SDKSettings::loadingScreenSettings() const {
    return Entry(_loadingScreenSettings, "loadingScreenSettings");
}

OrderedStringMap SDKSettings::Decrypt() const {
    if (!_textKeys) throw ToolkitSettingsError(std::string(kPath) + ": textKeys is missing");
    // This call stays outside the try block, so cipher errors reach the caller unchanged and only
    // parse errors are replaced.
    const std::string text = Encryption::AESDecryption(_textKeys->text());
    Keys keys;
    try {
        engine::FromJsonOverwrite(text, keys);
    } catch (const engine::JsonRecordError&) {
        // The message would quote the deciphered text.
        throw ToolkitSettingsError(std::string(kPath) + ": the deciphered keys are not a key list");
    }
    OrderedStringMap byName;
    for (const auto& pair : keys.keys) {
        // One repeat rejects the whole list: for the names A, B, A the third pair throws, and
        // GetKey then fails even when asked for B.
        if (byName.Contains(pair.keyName()))
            throw ToolkitSettingsError(std::string(kPath) + ": the key name '" + pair.keyName() + "' is repeated");
        byName.Set(pair.keyName(), pair.key());
    }
    return byName;
}

std::string SDKSettings::GetKey(const std::string& keyName) const {
    const OrderedStringMap keys = Decrypt();
    // The result is copied out because the map is local and the found pointer dies with it. A key
    // stored as empty text looks the same to the caller as an unknown name; only the unknown name
    // is logged.
    if (const std::string* key = keys.Find(keyName)) return *key;
    TorvexGamesLoger::DebugLog("No such key name as = " + keyName);
    return {};
}

}  // namespace toolkit
