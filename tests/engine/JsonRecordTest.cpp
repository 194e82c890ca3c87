/*
 * Writes described structs to JSON text and reads them back, checking field order, defaults, error
 * reports and number ranges. Skin and ShopSave list their fields in Describe, and the fixture
 * registers both with the TypeRegistry before each test. Two kinds of failure are kept apart: text
 * that is no record throws JsonRecordError and changes nothing, while a single unreadable field is
 * listed by path and the other fields still load.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/io/JsonRecord.h"

using namespace engine;

namespace {

struct Skin {
    std::string id;
    bool unlocked = false;
    static void Describe(TypeBuilder<Skin>& b) {
        b.Name("jsontest::Skin").Field("id", &Skin::id).Field("unlocked", &Skin::unlocked);
    }
};

// Declared out of alphabetical order on purpose.
struct ShopSave {
    // The non-zero initial values let the tests tell a field that kept its default from one that
    // was zeroed.
    int version = 3;
    std::string selected = "default";
    std::vector<Skin> skins;
    float volume = 0.75f;
    Skin featured;
    static void Describe(TypeBuilder<ShopSave>& b) {
        b.Name("jsontest::ShopSave")
            .Field("version", &ShopSave::version)
            .Field("selected", &ShopSave::selected)
            .Field("skins", &ShopSave::skins)
            .Field("volume", &ShopSave::volume)
            .Field("featured", &ShopSave::featured);
    }
};

class JsonRecordTest : public ::testing::Test {
protected:
    // Runs before every test of the fixture, so within one process the same types are registered
    // repeatedly.
    void SetUp() override {
        TypeRegistry::Instance().Register<Skin>();
        TypeRegistry::Instance().Register<ShopSave>();
    }
};

// Catches JsonRecordError alone, so an exception of another type escapes and fails the test. When
// nothing is thrown it returns a marker that contains none of the expected fragments, which makes
// the caller's search fail too.
template <class F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const JsonRecordError& e) {
        return e.what();
    }
    return "<no error>";
}

}  // namespace

TEST_F(JsonRecordTest, RoundTripKeepsDeclaredOrderInCompactText) {
    ShopSave save;
    save.selected = "Zörg";
    save.skins = {{"red", true}, {"blue", false}};
    save.featured = {"gold", true};
    std::string text = ToJson(save);
    EXPECT_EQ(
        text,
        R"({"version":3,"selected":"Zörg","skins":[{"id":"red","unlocked":true},{"id":"blue","unlocked":false}],)"
        R"("volume":0.75,"featured":{"id":"gold","unlocked":true}})");
    ShopSave back = FromJson<ShopSave>(text);
    EXPECT_EQ(back.selected, "Zörg");
    ASSERT_EQ(back.skins.size(), 2u);
    EXPECT_EQ(back.skins[0].id, "red");
    EXPECT_TRUE(back.skins[0].unlocked);
    EXPECT_EQ(back.featured.id, "gold");
    // Writing the reread record again compares all fields at once, including those not checked one
    // by one above.
    EXPECT_EQ(ToJson(back), text);
}

TEST_F(JsonRecordTest, MissingFieldsKeepTheirDefaults) {
    ShopSave back = FromJson<ShopSave>(R"({"selected":"green","skins":[{"id":"x"}]})");
    EXPECT_EQ(back.version, 3);
    EXPECT_EQ(back.selected, "green");
    EXPECT_FLOAT_EQ(back.volume, 0.75f);
    ASSERT_EQ(back.skins.size(), 1u);
    EXPECT_FALSE(back.skins[0].unlocked);

    ShopSave over;
    over.version = 9;
    EXPECT_TRUE(FromJsonOverwrite(R"({"volume":1})", over));
    // Overwriting starts from the object's current values, so the missing version stays 9 and does
    // not go back to the default 3.
    EXPECT_EQ(over.version, 9);
    EXPECT_FLOAT_EQ(over.volume, 1.0f);
    // A null text is reported through the return value, not by throwing.
    EXPECT_FALSE(FromJsonOverwrite("null", over));
}

TEST_F(JsonRecordTest, TextThatIsNotARecordThrowsACatchableErrorAndChangesNothing) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // In the fourth case "selected" comes before the number that overflows. The record must still
    // say "kept", so fields cannot be assigned while later text may yet fail to parse.
    for (const Case& c : {Case{R"({"version":)", "parse error"}, Case{"", "parse error"},
                          Case{"1e400", "number overflow"}, Case{R"({"selected":"lost","version":1e400})", "1e400"},
                          Case{"[1, 2]", "expected an object"}}) {
        ShopSave save;
        save.selected = "kept";
        std::string message = ErrorOf([&] { FromJsonOverwrite(c.text, save); });
        EXPECT_NE(message.find(c.fragment), std::string::npos) << c.text << " -> " << message;
        EXPECT_EQ(save.selected, "kept") << c.text;
    }
    EXPECT_THROW(FromJson<ShopSave>("{"), std::runtime_error);
}

// One field that does not read keeps its value and is named; the rest of the record still loads. Numbers are
// never cast out of their type's range.
TEST_F(JsonRecordTest, AFieldThatDoesNotReadKeepsItsValueAndIsNamed) {
    struct Case {
        const char* text;
        const char* error;
        std::function<void(const ShopSave&)> check;
    };
    const ShopSave defaults;
    // Captures defaults by reference, so defaults has to outlive the case list that stores this
    // lambda.
    auto versionKept = [&](const ShopSave& s) { EXPECT_EQ(s.version, defaults.version); };
    const std::vector<Case> cases = {
        {R"({"version":"three"})", "/version: expected a number", versionKept},
        {R"({"version":1e10})", "/version: 10000000000.0 is out of range", versionKept},
        {R"({"version":3e10})", "/version: 30000000000.0 is out of range", versionKept},
        {R"({"version":-2147483649})", "/version: -2147483649 is out of range", versionKept},
        {R"({"version":18446744073709551615})", "/version: 18446744073709551615 is out of range", versionKept},
        {R"({"version":2.5})", "/version: expected a whole number", versionKept},
        {R"({"volume":null})", "/volume: expected a number",
         [&](const ShopSave& s) { EXPECT_EQ(s.volume, defaults.volume); }},
        {R"({"volume":1e300})", "/volume: 1e+300 is beyond the range of a float",
         [&](const ShopSave& s) { EXPECT_EQ(s.volume, defaults.volume); }},
        {R"({"skins":[{"id":"a"},5]})", "/skins/1: expected an object",
         [](const ShopSave& s) { EXPECT_TRUE(s.skins.empty()) << "a list reads whole or keeps its value"; }},
        {R"({"skins":[{"id":1,"unlocked":true}]})", "/skins/0/id: expected a string",
         [](const ShopSave& s) {
             // The element itself is an object, so the list is accepted and only the bad id falls
             // back to its default. In the case before, an element that is no object made the
             // whole list keep its value.
             ASSERT_EQ(s.skins.size(), 1u);
             EXPECT_EQ(s.skins[0].id, "");
             EXPECT_TRUE(s.skins[0].unlocked);
         }},
        {R"({"featured":{"id":"gold","unlocked":"yes"}})", "/featured/unlocked: expected a boolean",
         [](const ShopSave& s) {
             EXPECT_EQ(s.featured.id, "gold");
             EXPECT_FALSE(s.featured.unlocked);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        // Puts a good field right after the opening brace, turning {"version":2.5} into
        // {"selected":"read","version":2.5}. The inserted text ends in a comma, so each case must
        // have at least one member of its own. The good field comes first and must load despite
        // the bad one.
        text.insert(1, R"("selected":"read",)");
        ShopSave save;
        std::vector<std::string> bad;
        ASSERT_TRUE(FromJsonOverwrite(text, save, &bad));
        EXPECT_EQ(save.selected, "read");
        c.check(save);
        // Exactly one entry, so a bad nested field is not reported again for the list or object
        // around it.
        ASSERT_EQ(bad.size(), 1u);
        EXPECT_NE(bad[0].find(c.error), std::string::npos) << bad[0];
    }
    // Whole numbers written as floats are whole numbers.
    EXPECT_EQ(FromJson<ShopSave>(R"({"version":2.0})").version, 2);
    // The lowest 32-bit int is accepted, while -2147483649 in the cases above, one less, is out of
    // range.
    EXPECT_EQ(FromJson<ShopSave>(R"({"version":-2147483648})").version, -2147483648);
}

// JSON has no infinity or NaN: such a record is refused whole rather than written with null in it.
TEST_F(JsonRecordTest, ARecordWithANonFiniteFloatIsRefusedNamingTheField) {
    struct Case {
        const char* name;
        std::function<void(ShopSave&)> spoil;
        const char* path;
    };
    for (const Case& c : {Case{"infinity", [](ShopSave& s) { s.volume = std::numeric_limits<float>::infinity(); }, "/volume"},
                          Case{"NaN", [](ShopSave& s) { s.volume = std::numeric_limits<float>::quiet_NaN(); }, "/volume"}}) {
        SCOPED_TRACE(c.name);
        ShopSave save;
        c.spoil(save);
        const std::string message = ErrorOf([&] { ToJson(save); });
        // The colon after the path makes sure the whole field path is matched and not just the
        // start of a longer one.
        EXPECT_NE(message.find(std::string(c.path) + ": "), std::string::npos) << message;
        EXPECT_NE(message.find("not a finite number"), std::string::npos) << message;
    }
}

TEST_F(JsonRecordTest, FieldsFromAnotherBuildAreSkipped) {
    ShopSave save = FromJson<ShopSave>(R"({"colour":"red","version":4})");
    EXPECT_EQ(save.version, 4);
}
