// Encryption.h — deciphers the SDK-key asset: Base64, then AES-256-CBC with PKCS#7 padding, read as ASCII text.
//
// The key and IV come from EncryptionSettings (the environment overrides it). A key that is not 32 ASCII
// characters or an IV that is not 16 digits is a ToolkitSettingsError; text that is not Base64, a wrong key or IV
// and bad padding are engine::CryptoErrors. Nothing here logs a key or a deciphered text.
#pragma once

#include <string>
#include <string_view>

namespace toolkit {

class Encryption {
public:
    static std::string AESDecryption(std::string_view inputData);
    static std::string AESDecryption(std::string_view inputData, std::string_view key, std::string_view iv);

    // Throws ToolkitSettingsError when the pair is not usable.
    static void Validate(std::string_view key, std::string_view iv);
};

}  // namespace toolkit
