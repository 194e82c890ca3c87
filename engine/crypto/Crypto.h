// Crypto.h — Base64 and AES-256-CBC (PKCS#7 padding), the cipher through OpenSSL's libcrypto (loaded on first use).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text that is not Base64, a key or IV of the wrong length, or a cipher text that does not decrypt (bad
// padding: most often a wrong key or IV).
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Bytes = std::vector<std::uint8_t>;

// Standard alphabet with '=' padding; whitespace between characters (line breaks) is skipped.
Bytes Base64Decode(std::string_view text);
std::string Base64Encode(const Bytes& data);

// `key` is 32 bytes, `iv` 16 bytes.
Bytes Aes256CbcDecrypt(const Bytes& cipherText, std::string_view key, std::string_view iv);
Bytes Aes256CbcEncrypt(const Bytes& plainText, std::string_view key, std::string_view iv);

}  // namespace engine
