/*
 * Converts between bytes and Base64 text, and encrypts or decrypts bytes with AES-256 in CBC mode.
 * Both cipher directions go through Run, which checks the key and IV sizes, fetches the libcrypto
 * functions through LoadedCipher and drives one cipher context from start to finish. Base64 needs
 * no library: decoding looks each character up in a table built at compile time. Bad input and
 * library failures are reported by throwing CryptoError.
 */
#include "engine/crypto/Crypto.h"

#include <array>
#include <memory>
#include <string>

#include <openssl/evp.h>

#include "engine/core/SharedLibrary.h"

namespace engine {

namespace {

// Each byte's meaning in Base64 text: its 6-bit value, or one of the marks below.
enum : std::uint8_t { kSpace = 64, kPad = 65, kInvalid = 66 };

// All 256 entries exist, so a byte cast to unsigned char can index the table without a range
// check. Whatever is not filled in below stays kInvalid.
constexpr std::array<std::uint8_t, 256> kDecode = [] {
    std::array<std::uint8_t, 256> table{};
    table.fill(kInvalid);
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i) table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
    for (char c : {' ', '\n', '\r', '\t'}) table[static_cast<unsigned char>(c)] = kSpace;
    table['='] = kPad;
    return table;
}();

// libcrypto's cipher functions, loaded on the first encryption or decryption: most runs need none.
struct Cipher {
    // Must stay the first member: members are initialized in order of declaration, and the lookups
    // below use it.
    SharedLibrary library{"libcrypto.so.3"};
    decltype(&EVP_CIPHER_CTX_new) contextNew = library.Find<decltype(EVP_CIPHER_CTX_new)>("EVP_CIPHER_CTX_new");
    decltype(&EVP_CIPHER_CTX_free) contextFree = library.Find<decltype(EVP_CIPHER_CTX_free)>("EVP_CIPHER_CTX_free");
    decltype(&EVP_aes_256_cbc) aes256Cbc = library.Find<decltype(EVP_aes_256_cbc)>("EVP_aes_256_cbc");
    decltype(&EVP_CipherInit_ex) init = library.Find<decltype(EVP_CipherInit_ex)>("EVP_CipherInit_ex");
    decltype(&EVP_CipherUpdate) update = library.Find<decltype(EVP_CipherUpdate)>("EVP_CipherUpdate");
    decltype(&EVP_CipherFinal_ex) final = library.Find<decltype(EVP_CipherFinal_ex)>("EVP_CipherFinal_ex");

    // A single missing function makes the whole set unusable, so callers need only this one check
    // before using the pointers.
    bool Complete() const { return contextNew && contextFree && aes256Cbc && init && update && final; }
};

// The load happens once, but the check runs on each call, so after an incomplete load every later
// call throws as well.
const Cipher& LoadedCipher() {
    static const Cipher cipher;  // thread-safe first load
    if (!cipher.Complete()) throw CryptoError("AES is not available: " + cipher.library.Error());
    return cipher;
}

Bytes Run(const Bytes& input, std::string_view key, std::string_view iv, bool encrypt) {
    // The sizes are checked here because init receives bare pointers and reads 32 and 16 bytes
    // from them whatever their real length.
    if (key.size() != 32) throw CryptoError("AES-256 needs a 32-byte key, got " + std::to_string(key.size()));
    if (iv.size() != 16) throw CryptoError("AES-CBC needs a 16-byte IV, got " + std::to_string(iv.size()));
    const Cipher& cipher = LoadedCipher();
    auto release = [&cipher](EVP_CIPHER_CTX* ctx) { cipher.contextFree(ctx); };
    // The context is freed on every way out, including the throws below.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(release)> ctx(cipher.contextNew(), release);
    if (!ctx) throw CryptoError("could not make a cipher context");
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (cipher.init(ctx.get(), cipher.aes256Cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1)
        throw CryptoError("could not start AES-256-CBC");
    // Padding adds 1 to 16 bytes on encryption: 16 bytes of input become 32, since a full last
    // block still gets a block of padding.
    Bytes out(input.size() + 16);
    int written = 0;
    if (cipher.update(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        throw CryptoError("AES-256-CBC failed");
    int last = 0;
    // The final step writes the last block after what update produced; when decrypting, it also
    // checks and strips the padding, so this is where a wrong key usually shows.
    if (cipher.final(ctx.get(), out.data() + written, &last) != 1)
        throw CryptoError(encrypt ? "AES-256-CBC failed"
                                  : "AES-256-CBC: the data does not decrypt (bad padding: wrong key or IV?)");
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace

Bytes Base64Decode(std::string_view text) {
    // Packed mesh lists are long runs of whole 4-character groups: those are decoded a group at a time, and
    // anything else (line breaks, padding, errors) one character at a time.
    Bytes out(text.size() / 4 * 3 + 3);
    // The output starts at an upper bound of the decoded size and is cut to this count at the end.
    std::size_t written = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    unsigned int buffer = 0;
    int bits = 0, count = 0, padding = 0;
    while (p != end) {
        // Whole groups can be taken only on a group boundary, with no bits left over. After a line
        // break between groups the fast loop resumes here.
        if (bits == 0 && padding == 0) {
            for (; end - p >= 4; p += 4, count += 4) {
                const unsigned int a = kDecode[p[0]], b = kDecode[p[1]], c = kDecode[p[2]], d = kDecode[p[3]];
                // The marks are 64 and up and the values 63 at most, so the combined bits exceed
                // 63 exactly when one of the four is a mark. The group is then left to the code
                // below.
                if ((a | b | c | d) > 63) break;
                // "TWFu" has the values 19, 22, 5 and 46, giving 0x4D616E, the bytes of "Man".
                const unsigned int n = (a << 18) | (b << 12) | (c << 6) | d;
                out[written++] = static_cast<std::uint8_t>(n >> 16);
                out[written++] = static_cast<std::uint8_t>(n >> 8);
                out[written++] = static_cast<std::uint8_t>(n);
            }
            if (p == end) break;
        }
        const unsigned char c = *p++;
        const unsigned int v = kDecode[c];
        if (v == kSpace) continue;
        if (v == kPad) {
            ++padding;
            ++count;
            continue;
        }
        if (v == kInvalid)
            throw CryptoError(std::string("not Base64: unexpected character '") + static_cast<char>(c) + "'");
        if (padding) throw CryptoError("not Base64: data after '=' padding");
        // Old bits shift out at the top harmlessly, as only the lowest `bits` bits are still
        // pending.
        buffer = (buffer << 6) | v;
        bits += 6;
        ++count;
        if (bits >= 8) {
            bits -= 8;
            out[written++] = static_cast<std::uint8_t>((buffer >> bits) & 0xFF);
        }
    }
    // Padding counts toward the length but white space does not, so "TQ==" passes and "TQ=" fails.
    if (count % 4 != 0 || padding > 2) throw CryptoError("not Base64: the length is not a multiple of 4");
    // "TQ==" leaves four zero bits after its one byte; "TR==" would leave 0001 and is refused, so
    // each byte string has one accepted spelling apart from white space.
    if ((buffer & ((1u << bits) - 1)) != 0) throw CryptoError("not Base64: stray bits at the end");
    out.resize(written);
    return out;
}

std::string Base64Encode(const Bytes& data) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < data.size(); i += 3) {
        // Missing bytes of the last group count as zero, and their characters become '=' below:
        // the single byte 0x4D gives "TQ==".
        const unsigned int n = (static_cast<unsigned int>(data[i]) << 16) |
                               (i + 1 < data.size() ? static_cast<unsigned int>(data[i + 1]) << 8 : 0u) |
                               (i + 2 < data.size() ? static_cast<unsigned int>(data[i + 2]) : 0u);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < data.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < data.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

Bytes Aes256CbcDecrypt(const Bytes& cipherText, std::string_view key, std::string_view iv) {
    return Run(cipherText, key, iv, false);
}

Bytes Aes256CbcEncrypt(const Bytes& plainText, std::string_view key, std::string_view iv) {
    return Run(plainText, key, iv, true);
}

}  // namespace engine
