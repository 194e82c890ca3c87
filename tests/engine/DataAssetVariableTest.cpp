#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/data/Variable.h"

using namespace engine;

namespace {

// Records what the value, the previous value and the event looked like at each step of a change.
class TracedInt final : public Variable<int> {
public:
    std::vector<std::string> log;
    void Save() override {
        log.push_back("save value=" + std::to_string(Value()) +
                      " previous=" + std::to_string(PreviousValue()));
    }
    void Load() override {
        log.push_back("load");
        Variable<int>::Load();
    }
};

using Log = std::vector<std::string>;

}  // namespace

TEST(DataAssetVariableTest, AChangeRunsValueEventSaveThenPreviousInOrder) {
    TracedInt v;
    v.SetDefaultValue(5);
    v.OnLoaded();
    v.SetSaved(true);
    v.OnValueChanged.Add([&](int now) {
        v.log.push_back("event arg=" + std::to_string(now) + " value=" + std::to_string(v.Value()) +
                        " previous=" + std::to_string(v.PreviousValue()));
    });
    v.SetValue(8);
    EXPECT_EQ(v.log, (Log{"event arg=8 value=8 previous=5", "save value=8 previous=5"}));
    EXPECT_EQ(v.PreviousValue(), 8);

    // An equal value does nothing at all.
    v.log.clear();
    v.SetValue(8);
    EXPECT_TRUE(v.log.empty());

    // Not marked saved: the event still runs, the save hook does not.
    v.SetSaved(false);
    v.SetValue(3);
    EXPECT_EQ(v.log, Log{"event arg=3 value=3 previous=8"});
}

TEST(DataAssetVariableTest, ResetToDefaultIsAnOrdinaryChange) {
    StringVariable v;
    v.SetDefaultValue("idle");
    v.OnLoaded();
    EXPECT_EQ(v.Value(), "idle");
    int changes = 0;
    v.OnValueChanged.Add([&](const std::string&) { ++changes; });
    v.SetValue("running");
    v.ResetToDefault();
    v.ResetToDefault();
    EXPECT_EQ(v.Value(), "idle");
    EXPECT_EQ(changes, 2);
}

TEST(DataAssetVariableTest, BaseLoadRecordsTheCurrentValueAsPrevious) {
    TracedInt v;
    v.OnValueChanged.Add([&](int) { v.Load(); });  // a handler that reloads mid-change
    v.SetValue(2);
    EXPECT_EQ(v.log, Log{"load"});
    EXPECT_EQ(v.PreviousValue(), 2);
}

TEST(DataAssetVariableTest, AuthoredFieldsAreReadThroughTheRegistry) {
    struct Case {
        const char* type;
        nlohmann::json fields;
    };
    for (const Case& c : {Case{"engine::IntVariable", {{"_defaultValue", 7}, {"_saved", true}}},
                          Case{"engine::FloatVariable", {{"_defaultValue", 0.5}}},
                          Case{"engine::BoolVariable", {{"_defaultValue", true}}},
                          Case{"engine::StringVariable", {{"_defaultValue", "coins"}, {"_saved", true}}}}) {
        const TypeInfo* info = TypeRegistry::Instance().Find(c.type);
        ASSERT_NE(info, nullptr) << c.type;
        auto object = info->makeObject();
        PlainLoadContext ctx(c.type);
        TypeRegistry::Instance().ReadFields(*info, object.get(), c.fields, ctx);
        auto* asset = dynamic_cast<DataAsset*>(object.get());
        ASSERT_NE(asset, nullptr);
        asset->OnLoaded();
        nlohmann::ordered_json written = TypeRegistry::Instance().WriteFields(*info, object.get());
        EXPECT_EQ(written["_defaultValue"], c.fields["_defaultValue"]) << c.type;
        EXPECT_EQ(written["_saved"].get<bool>(), c.fields.value("_saved", false)) << c.type;
    }
    auto object = TypeRegistry::Instance().Find("engine::IntVariable")->makeObject();
    PlainLoadContext ctx("int");
    TypeRegistry::Instance().ReadFields(*TypeRegistry::Instance().Find("engine::IntVariable"), object.get(),
                                        nlohmann::json{{"_defaultValue", 7}}, ctx);
    auto& v = dynamic_cast<IntVariable&>(*object);
    v.OnLoaded();
    EXPECT_EQ(v.Value(), 7);
    EXPECT_EQ(v.DefaultValue(), 7);
    EXPECT_EQ(v.PreviousValue(), 7);
}
