/*
 * Turns enciphered Base64 text into plain ASCII. The one-argument overload resolves the key and
 * the IV, then passes them to the three-argument one, which validates the pair before it
 * deciphers.
 */
#include "toolkit/data/Encryption.h"

#include <cstdlib>

#include "engine/crypto/Crypto.h"
#include "toolkit/data/CachedResource.h"
#include "toolkit/data/EncryptionSettings.h"
#include "toolkit/data/SettingsErrors.h"

namespace toolkit {

namespace {
// Each value is resolved on its own, so the key may come from the environment and the IV from the
// asset. A variable set to empty text counts as unset. With both variables set, the asset is not
// read at all and may be missing.
std::string Setting(const char* variable, const std::string EncryptionSettings::*field) {
    if (const char* value = std::getenv(variable); value && *value) return value;
    EncryptionSettings* settings = CachedResource<EncryptionSettings>::Get(EncryptionSettings::kPath);
    if (!settings)
        throw ToolkitSettingsError(std::string(EncryptionSettings::kPath) + ": the settings asset is missing (and " +
                                   variable + " is not set)");
    return settings->*field;
}
}  // namespace

void Encryption::Validate(std::string_view key, std::string_view iv) {
    bool keyOk = key.size() == 32;
    // Where char is signed, bytes from 0x80 up are negative and fail the lower bound; where it is
    // unsigned, they fail the upper one.
    for (char c : key) keyOk = keyOk && c >= 0x20 && c <= 0x7E;
    if (!keyOk) throw ToolkitSettingsError(std::string(EncryptionSettings::kPath) + ": key must be 32 ASCII characters");
    bool ivOk = iv.size() == 16;
    for (char c : iv) ivOk = ivOk && c >= '0' && c <= '9';
    if (!ivOk) throw ToolkitSettingsError(std::string(EncryptionSettings::kPath) + ": iv must be 16 decimal digits");
}

std::string Encryption::AESDecryption(std::string_view inputData) {
    return AESDecryption(inputData, Setting(EncryptionSettings::kKeyVariable, &EncryptionSettings::key),
                         Setting(EncryptionSettings::kIvVariable, &EncryptionSettings::iv));
}

std::string Encryption::AESDecryption(std::string_view inputData, std::string_view key, std::string_view iv) {
    Validate(key, iv);
    const engine::Bytes plain = engine::Aes256CbcDecrypt(engine::Base64Decode(inputData), key, iv);
    std::string text;
    text.reserve(plain.size());
    for (std::uint8_t b : plain) text += b < 0x80 ? static_cast<char>(b) : '?';  // ASCII decoding
    return text;
}

}  // namespace toolkit
