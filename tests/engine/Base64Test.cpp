#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Crypto.h"

using engine::Base64Decode;
using engine::Base64Encode;
using engine::Bytes;

namespace {

// Whole groups are decoded on a fast path and the rest a character at a time: every length and every place a
// line break can fall must give back the same bytes.
TEST(Base64Test, DecodesWhatWasEncodedWhereverLineBreaksFall) {
    for (std::size_t length = 0; length < 40; ++length) {
        Bytes data(length);
        for (std::size_t i = 0; i < length; ++i) data[i] = static_cast<std::uint8_t>(i * 37 + 11);
        const std::string text = Base64Encode(data);
        ASSERT_EQ(Base64Decode(text), data) << text;
        for (std::size_t at = 0; at <= text.size(); ++at) {
            const std::string broken = text.substr(0, at) + "\r\n \t" + text.substr(at);
            ASSERT_EQ(Base64Decode(broken), data) << broken;
        }
    }
}

TEST(Base64Test, RefusesTextThatIsNotBase64) {
    const char* cases[][2] = {
        {"TWFu*WFu", "unexpected character '*'"},
        {"TWFuTWE", "not a multiple of 4"},
        {"TQ===", "not a multiple of 4"},
        {"TQ==TWFu", "data after '=' padding"},
        {"TWFuTR==", "stray bits at the end"},
        {"TWF-", "unexpected character '-'"},
    };
    for (const auto& [text, why] : cases) {
        try {
            Base64Decode(text);
            ADD_FAILURE() << text << " decoded";
        } catch (const engine::CryptoError& e) {
            EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << text << ": " << e.what();
        }
    }
}

}  // namespace
