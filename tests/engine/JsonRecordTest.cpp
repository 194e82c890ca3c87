#include <gtest/gtest.h>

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
    void SetUp() override {
        TypeRegistry::Instance().Register<Skin>();
        TypeRegistry::Instance().Register<ShopSave>();
    }
};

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
    EXPECT_EQ(over.version, 9);
    EXPECT_FLOAT_EQ(over.volume, 1.0f);
    EXPECT_FALSE(FromJsonOverwrite("null", over));
}

TEST_F(JsonRecordTest, BadTextThrowsACatchableErrorAndChangesNothing) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    for (const Case& c : {Case{R"({"version":)", "parse error"}, Case{"", "parse error"},
                          Case{R"({"version":"three"})", "/version: expected a number"},
                          Case{R"({"skins":[{"id":1}]})", "/skins/0/id: expected a string"}}) {
        ShopSave save;
        save.selected = "kept";
        std::string message = ErrorOf([&] { FromJsonOverwrite(c.text, save); });
        EXPECT_NE(message.find(c.fragment), std::string::npos) << c.text << " -> " << message;
        EXPECT_EQ(save.selected, "kept") << c.text;
    }
    EXPECT_THROW(FromJson<ShopSave>("{"), std::runtime_error);
}

TEST_F(JsonRecordTest, FieldsFromAnotherBuildAreSkipped) {
    ShopSave save = FromJson<ShopSave>(R"({"colour":"red","version":4})");
    EXPECT_EQ(save.version, 4);
}
