/*
 * Checks that types which describe themselves through a TypeBuilder can be read from JSON and
 * written back, and that their commands and statics can be called by name. The fixture registers
 * its enum and types in the shared registry, and a small load context tracks the path into the
 * JSON that the expected error messages spell out. Tests of bad input loop over a table, catch
 * ContentError and clear that path before the next case. The last test does without the fixture
 * and covers two types sharing a name.
 */
#include <gtest/gtest.h>

#include "engine/core/ActionList.h"
#include "engine/core/TypeRegistry.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Angry has the value 1, and that number is what WriteFields puts out, although reading takes the
// member's name.
enum class Mood { Calm, Angry };

// The order of the Field calls is the order of the written keys: label follows speed, where sorted
// keys would put it first. Tests also compare fields missing from the JSON against these defaults.
struct Stats {
    int hp = 10;
    float speed = 1.5f;
    std::string label = "x";
    std::vector<int> steps;
    Mood mood = Mood::Calm;
    static void Describe(TypeBuilder<Stats>& b) {
        b.Name("test::Stats")
            .Field("hp", &Stats::hp)
            .Field("speed", &Stats::speed)
            .Field("label", &Stats::label)
            .Field("steps", &Stats::steps)
            .Field("mood", &Stats::mood);
    }
};

// Lists of the kinds a generated mesh holds.
struct Shape {
    // Lists of vec3 and uint32 may also come as one Base64 string of raw bytes; a list of strings
    // may not.
    std::vector<glm::vec3> points;
    std::vector<std::uint32_t> indices;
    std::vector<std::string> names;
    static void Describe(TypeBuilder<Shape>& b) {
        b.Name("test::Shape").Field("points", &Shape::points).Field("indices", &Shape::indices).Field("names", &Shape::names);
    }
};

class Counter : public Behaviour {
public:
    int count = 0;
    std::string last;
    void Increment() { ++count; }
    void Add(int n) { count += n; }
    void Label(const std::string& s) { last = s; }
    static int Init(int x) { return x * 2; }
    static void Describe(TypeBuilder<Counter>& b) {
        b.Name("test::Counter")
            .Command("Increment", &Counter::Increment)
            .Command("Add", &Counter::Add)
            .Command("Label", &Counter::Label)
            .Static<int(int)>("Init", &Counter::Init);
    }
};

// Resolves {"ref": name} to a root object of the test scene.
class SceneContext : public ILoadContext {
public:
    // The requested type is ignored, so a name resolves to whatever object bears it. Null gives no
    // object and no error. A ref without the "ref" key makes at() throw a JSON exception, not a
    // ContentError.
    Object* ResolveObject(const nlohmann::json& ref, const std::type_info&) override {
        if (ref.is_null()) return nullptr;
        auto* o = GameObject::Find(ref.at("ref").get<std::string>());
        if (!o) Fail("no object " + ref.dump());
        return o;
    }
    // Each entry ends with a slash: an empty path gives "test.json: /", and the entries steps and
    // 1 give "test.json: /steps/1/".
    std::string Where() const override {
        std::string w = "test.json: /";
        for (auto& p : path) w += p + "/";
        return w;
    }
    void Push(std::string_view e) override { path.emplace_back(e); }
    void Pop() override { path.pop_back(); }
    std::vector<std::string> path;
};

class TypeRegistryTest : public ::testing::Test {
protected:
    // Runs before every test of the fixture against the same registry, so registering a type or
    // enum again has to be accepted.
    void SetUp() override {
        auto& r = TypeRegistry::Instance();
        r.Enum<Mood>("test::Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
        r.Register<Stats>();
        r.Register<Counter>();
        r.Register<Shape>();
    }
    engine::testing::Harness h;
    SceneContext ctx;
};

}  // namespace

TEST_F(TypeRegistryTest, RecordsReadAndWriteTheirFieldsInDeclaredOrder) {
    Stats s;
    auto* info = TypeRegistry::Instance().Find("test::Stats");
    ASSERT_NE(info, nullptr);
    TypeRegistry::Instance().ReadFields(*info, &s, nlohmann::json::parse(R"({"hp": 3, "steps": [1, 2], "mood": "Angry"})"), ctx);
    EXPECT_EQ(s.hp, 3);
    EXPECT_EQ(s.steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(s.mood, Mood::Angry);
    EXPECT_EQ(s.label, "x");  // missing fields keep their defaults
    EXPECT_EQ(TypeRegistry::Instance().WriteFields(*info, &s).dump(),
              R"({"hp":3,"speed":1.5,"label":"x","steps":[1,2],"mood":1})");
}

TEST_F(TypeRegistryTest, UnknownNamesAndMistypedValuesAreErrorsThatSayWhere) {
    Stats s;
    auto* info = TypeRegistry::Instance().Find<Stats>();
    // Messages are compared whole. An unknown field is reported at the record, so its path stays
    // at the root; a bad value is reported at its field, and in a list at its element, as in
    // /steps/1/.
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"hpp": 1})", "test.json: /: unknown field 'hpp' of test::Stats"},
        {R"({"hp": "many"})", "test.json: /hp/: expected a number"},
        {R"({"mood": "Sad"})", "test.json: /mood/: 'Sad' is not a member of test::Mood"},
        {R"({"steps": [1, "x"]})", "test.json: /steps/1/: expected a number"},
    };
    for (auto& c : cases) {
        try {
            TypeRegistry::Instance().ReadFields(*info, &s, nlohmann::json::parse(c.json), ctx);
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const ContentError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // A throw can leave entries on the path; left there, they would lead the next case's
        // message.
        ctx.path.clear();
    }
}

TEST_F(TypeRegistryTest, PackedListsReadAsTheirArraysAndBadOnesSayWhy) {
    auto* info = TypeRegistry::Instance().Find<Shape>();
    Shape packed, plain;
    // Little-endian float32 [1, 2, 3], [-0.5, 0, 4.25]; uint32 0, 1, 70000.
    TypeRegistry::Instance().ReadFields(
        *info, &packed, nlohmann::json::parse(R"({"points": "AACAPwAAAEAAAEBAAAAAvwAAAAAAAIhA", "indices": "AAAAAAEAAABwEQEA"})"), ctx);
    TypeRegistry::Instance().ReadFields(
        *info, &plain, nlohmann::json::parse(R"({"points": [[1, 2, 3], [-0.5, 0, 4.25]], "indices": [0, 1, 70000]})"), ctx);
    // 70000 does not fit in 16 bits, so equal indices also show that wider values survive the
    // packed form.
    EXPECT_EQ(packed.points, plain.points);
    EXPECT_EQ(packed.indices, plain.indices);
    TypeRegistry::Instance().ReadFields(*info, &packed, nlohmann::json::parse(R"({"points": ""})"), ctx);
    EXPECT_TRUE(packed.points.empty());

    // The first string fails on its size: 5 is no multiple of 12, the bytes of three floats. The
    // second passes that check and fails on its values. The third fails already in the Base64
    // decoding. Strings have no packed form, so names asks for an array.
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"points": "AAAAAAA="})", "test.json: /points/: a packed list of 5 bytes is not whole 12-byte elements"},
        {R"({"points": "AADAfwAAAAAAAAAA"})", "test.json: /points/: a packed list holds a value that is not a finite number"},
        {R"({"indices": "AA*A"})", "test.json: /indices/: a packed list: not Base64: unexpected character '*'"},
        {R"({"names": "AAAA"})", "test.json: /names/: expected an array"},
    };
    for (auto& c : cases) {
        Shape kept;
        kept.points = {glm::vec3(7)};
        try {
            TypeRegistry::Instance().ReadFields(*info, &kept, nlohmann::json::parse(c.json), ctx);
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const ContentError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(kept.points, std::vector<glm::vec3>{glm::vec3(7)}) << "a list that fails keeps its old value";
        ctx.path.clear();
    }
}

TEST_F(TypeRegistryTest, ActionListCallsCommandsInOrder) {
    auto& target = h.Create("target");
    auto& counter = target.AddComponent<Counter>();
    ActionList list;
    // The first three actions name a component and reach the Counter; the last names none, and its
    // SetActive acts on the object itself. Increment adds 1 and Add adds 5, which makes the 6
    // expected below.
    ActionList::Read(list, nlohmann::json::parse(R"([
        {"target": {"ref": "target"}, "component": "test::Counter", "command": "Increment"},
        {"target": {"ref": "target"}, "component": "test::Counter", "command": "Add", "arg": 5},
        {"target": {"ref": "target"}, "component": "test::Counter", "command": "Label", "arg": "done"},
        {"target": {"ref": "target"}, "command": "SetActive", "arg": false}
    ])"), ctx);
    int listened = 0;
    list.AddListener([&] { ++listened; });
    list.Invoke();
    EXPECT_EQ(counter.count, 6);
    EXPECT_EQ(counter.last, "done");
    EXPECT_FALSE(target.ActiveSelf());
    EXPECT_EQ(listened, 1);
}

TEST_F(TypeRegistryTest, ActionListRejectsUnknownTypesCommandsAndArguments) {
    h.Create("target").AddComponent<Counter>();
    const char* cases[][2] = {
        {R"([{"target": {"ref": "target"}, "component": "test::Nope", "command": "Increment"}])", "unknown type 'test::Nope'"},
        {R"([{"target": {"ref": "target"}, "component": "test::Counter", "command": "Jump"}])", "unknown command 'Jump' of test::Counter"},
        {R"([{"target": {"ref": "target"}, "component": "test::Counter", "command": "Add", "arg": "two"}])", "command 'Add' takes an integer"},
    };
    for (auto& c : cases) {
        ActionList list;
        try {
            ActionList::Read(list, nlohmann::json::parse(c[0]), ctx);
            ADD_FAILURE() << c[0];
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c[1]), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("test.json: /0/"), std::string::npos) << e.what();
        }
        ctx.path.clear();
    }
}

TEST_F(TypeRegistryTest, StaticsAreFoundByNameAndSignature) {
    auto* info = TypeRegistry::Instance().Find("test::Counter");
    ASSERT_NE(info, nullptr);
    auto* init = info->FindStatic<int(int)>("Init");
    ASSERT_NE(init, nullptr);
    EXPECT_EQ((*init)(4), 8);
    // The signature is part of the lookup: Init exists, but asking for it as void() gives null
    // just as a missing name does.
    EXPECT_EQ(info->FindStatic<void()>("Init"), nullptr);
    EXPECT_EQ(info->FindStatic<int(int)>("Missing"), nullptr);
    EXPECT_TRUE(info->IsComponent());
}

namespace {
struct FirstNamed {};
struct SecondNamed {};
}  // namespace

// Names are looked up through an index: it must answer as a scan in registration order would.
TEST(TypeRegistryIndexTest, ANameFindsTheFirstTypeRegisteredWithItAndFollowsARenaming) {
    auto& r = TypeRegistry::Instance();
    r.Register<FirstNamed>([](TypeBuilder<FirstNamed>& b) { b.Name("test::Shared"); });
    r.Register<SecondNamed>([](TypeBuilder<SecondNamed>& b) { b.Name("test::Shared"); });
    ASSERT_NE(r.Find<FirstNamed>(), nullptr);
    EXPECT_EQ(r.Find("test::Shared"), r.Find<FirstNamed>());

    // FirstNamed gives up the shared name, so the lookup must turn to SecondNamed, which was
    // hidden behind it. An index that remembered only the first holder of a name could not answer
    // this.
    r.Register<FirstNamed>([](TypeBuilder<FirstNamed>& b) { b.Name("test::Renamed"); });
    EXPECT_EQ(r.Find("test::Shared"), r.Find<SecondNamed>());
    EXPECT_EQ(r.Find("test::Renamed"), r.Find<FirstNamed>());
    EXPECT_EQ(r.Find("test::Unknown"), nullptr);
}
