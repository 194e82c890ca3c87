/*
 * Compares the engine's JSON reader with nlohmann on hand-picked texts and on the shipped JSON
 * assets. The comparison itself is done by JsonDisagreement, which returns an empty string when
 * the two agree, so the cases carry no expected values: valid and malformed texts go through the
 * same check.
 */
#include "engine/io/JsonParse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "support/JsonAgreement.h"

namespace {

using namespace std::string_literals;

// The text is streamed into the failure message, so a failing case can be told from its neighbours
// in the loop.
void ExpectAsNlohmann(const std::string& text, bool comments) {
    EXPECT_EQ(engine::testing::JsonDisagreement(text, comments), "") << text;
}

TEST(JsonParseTest, GivesWhatNlohmannGives) {
    // Texts with an embedded NUL need the s suffix: a plain literal would be cut at the NUL and
    // the bytes after it would never be tested.
    const std::string cases[] = {
        // values and their types
        "{}", "[]", "0", "-0", "7", "-7", "18446744073709551615", "18446744073709551616", "-9223372036854775808",
        "-9223372036854775809", "1.5", "-0.0", "1e3", "1E-3", "2.5e+2", "1e400", "-1e400", "1e-400", "4.9e-324",
        "true", "false", "null", R"("")", R"({"b": 1, "a": [1, 2.5, "x", null, true, {}], "c": {"d": []}})",
        R"({"a": 1, "a": 2})", " \t\r\n[ 1 ,2 ] \n",
        // strings: escapes, control characters, UTF-8 well-formed and not
        R"("a\"b\\c\/d\b\f\n\r\t")", R"("\u00e9\ud83d\ude00")", R"("\x")", "\"a\nb\"", "\"tab\there\"",
        "\"\x7f\"", "\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\"", "\"\xc0\xaf\"", "\"\xe0\x80\xaf\"",
        "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"", "\"\xf5\x80\x80\x80\"", "\"\xc3\"", "\"\xe2\x82\"", "\"\x80\"",
        // malformed
        "", " ", "{", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "{a:1}", "[1 2]", "01", "-", "1.", ".5", "1e", "1e+",
        "+1", "tru", "truex", "nul", "[1]x", "\"open", "{\"a\":}", "[", "]", "\xef\xbb\xbf{}", "{}\0junk"s,
        // comments
        "// lead\n{\"a\": /* in */ 1} // tail", "/* only */", "{\"a\":1} /* open", "{\"a\":1} / x", "[1, // c\r2]",
        "{\"a\":1} // x\0 y"s, "[/**/1/***/]", "{\"a\":1}//",
    };
    for (const std::string& text : cases) {
        // Both modes matter, since a text with comments may parse in one and has to be rejected in
        // the other.
        ExpectAsNlohmann(text, true);
        ExpectAsNlohmann(text, false);
    }
    // Nesting deeper than the reader goes itself.
    ExpectAsNlohmann(std::string(1000, '[') + std::string(1000, ']'), false);
    // One closing bracket is missing, so deep nesting is also checked on malformed input.
    ExpectAsNlohmann(std::string(1000, '[') + std::string(999, ']'), false);
}

TEST(JsonParseTest, ReadsEveryShippedAssetAsNlohmannDoes) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::AssetDatabase::ShippedFolder())) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ExpectAsNlohmann(text.str(), true);
        ++files;
    }
    // Without this, a wrong or empty folder would let the test pass with nothing compared.
    EXPECT_GT(files, 0);
}

}  // namespace
