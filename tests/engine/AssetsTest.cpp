/*
 * Runs asset loading, templates, scene files and keyed asynchronous loads against a live runtime
 * and compares objects, error texts and log lines with what is expected. The small component and
 * asset types below carry one field for each kind of value or reference a file can hold, plus
 * counters the tests read back. Files come either from the fixture folder, which SetUp selects, or
 * from the harness's data folder, which a test fills and then selects itself. Asynchronous
 * requests make no progress until the harness steps frames, so the order of request, step and
 * check matters. One process-wide journal records awakenings and must be empty when a test starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/assets/Addressables.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/ActionList.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// A function-local static, so it outlives the single test and SetUp has to clear it. Probe::Awake
// is what writes to it: an empty journal means that no Probe has been awoken, and says nothing of
// objects without one.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// The data asset of these tests. _other lets two files name each other, which can only resolve if
// an asset can be found again while its partner is still being read.
class Settings : public DataAsset {
public:
    int _count = 0;
    std::string _title;
    Ref<Settings> _other;
    // Left out of Describe, so a file cannot set it. It counts OnLoaded calls, and a value of 1
    // after several requests shows that the file was read into one object once.
    int loaded = 0;
    void OnLoaded() override { ++loaded; }
    static void Describe(TypeBuilder<Settings>& b) {
        b.Name("assettest::Settings")
            .Field("_count", &Settings::_count)
            .Field("_title", &Settings::_title)
            .Field("_other", &Settings::_other);
    }
};

// Has no fields on purpose: tests look it up by type. The Alien template carries it on the child
// "Head" and not on the root, which is why an override for it on the root is an error.
class Marker : public Component {
public:
    static void Describe(TypeBuilder<Marker>& b) { b.Name("assettest::Marker"); }
};

// Covers the references a component can hold: an object, another component, a child reached by
// path, a data asset and a list of commands. The names given to Field are the JSON keys, so
// renaming one breaks the fixtures and the expected error paths.
class Probe : public Behaviour {
public:
    std::string _label;
    float _speed = 0;
    Ref<GameObject> _target;
    Ref<Probe> _buddy;
    Ref<GameObject> _head;
    Ref<Settings> _settings;
    ActionList _onPoke;
    // The counters are not described as fields, so files and templates cannot preset them and a
    // new instance starts from zero.
    int pokes = 0;
    int awakes = 0;
    int starts = 0;
    int updates = 0;
    void Poke() { ++pokes; }

    static void Describe(TypeBuilder<Probe>& b) {
        b.Name("assettest::Probe")
            .Field("_label", &Probe::_label)
            .Field("_speed", &Probe::_speed)
            .Field("_target", &Probe::_target)
            .Field("_buddy", &Probe::_buddy)
            .Field("_head", &Probe::_head)
            .Field("_settings", &Probe::_settings)
            .Field("_onPoke", &Probe::_onPoke)
            .Command("Poke", &Probe::Poke);
    }

protected:
    // Notes the object's name as well as counting, so that a test can tell whether anything has
    // been awoken even when the instance itself is already gone.
    void Awake() override {
        ++awakes;
        Journal().push_back("Awake:" + GetGameObject().Name());
    }
    void Start() override { ++starts; }
    void Update() override { ++updates; }
};

// Adds nothing to Behaviour; it gives a test a component to start a coroutine on. It is added from
// code and named in no file, so it needs neither Describe nor registration.
class Runner : public Behaviour {};

class Exploding : public Component {
public:
    // Throws a plain std::runtime_error, not a ContentError. The type is registered, so a template
    // naming it passes the type check and fails later, while its components are being made.
    Exploding() { throw std::runtime_error("boom"); }
    static void Describe(TypeBuilder<Exploding>& b) { b.Name("assettest::Exploding"); }
};

// Runs a callback once, from its first Update.
class OnUpdate : public Behaviour {
public:
    std::function<void()> fn;

protected:
    // The exchange empties fn before the call, so the callback runs once even though Update comes
    // every frame, and it lives on in the local f while it runs. With nothing set, Update does
    // nothing.
    void Update() override {
        if (auto f = std::exchange(fn, nullptr)) f();
    }
};

// The fixtures are found relative to the shipped folder, not the working directory, so the tests
// can be started from anywhere; the shipped folder must stay a sibling of "tests".
std::filesystem::path FixtureRoot() {
    return engine::AssetDatabase::ShippedFolder().parent_path() / "tests/fixtures/assets";
}

// Creates the missing parent folders and replaces a file that is already there. The stream is a
// temporary, so the file is closed and complete when the function returns and can be loaded
// straight away.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class AssetsTest : public ::testing::Test {
protected:
    // The registry, the journal and the asset root are all reached through statics, so they are
    // set again before each test. Resetting the root matters most: several tests point it at their
    // own data folder and would otherwise leave it there for the next.
    void SetUp() override {
        auto& r = TypeRegistry::Instance();
        r.Register<Settings>();
        r.Register<Marker>();
        r.Register<Probe>();
        r.Register<Exploding>();
        Journal().clear();
        AssetDatabase::SetRoot(FixtureRoot());
    }

    AssetDatabase& Database() { return h.GetRuntime().GetModule<AssetDatabase>(); }
    KeyedAssetLoader& Keyed() { return h.GetRuntime().GetModule<KeyedAssetLoader>(); }
    std::size_t RootCount() { return h.GetScene().RootCount(); }

    engine::testing::Harness h;
};

// Throws when there is no probe, because it must return a reference and googletest's ASSERT macros
// cannot be used in a function that returns a value. The EXPECT before it records a null object as
// its own failure.
Probe& ProbeOf(GameObject* o) {
    EXPECT_NE(o, nullptr);
    auto* p = o ? o->GetComponent<Probe>() : nullptr;
    if (!p) throw std::runtime_error("no probe");
    return *p;
}

}  // namespace

// ---- Resources ----

TEST_F(AssetsTest, DataAssetsLoadOnceAndKeepTheirIdentity) {
    auto* game = Resources::Load<Settings>("Settings/Game");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Resources::Load<Settings>("Settings/Game"), game);
    EXPECT_EQ(Database().Load("resources/Settings/Game.json"), game) << "one file, one object, however it is named";
    EXPECT_EQ(game->Name(), "Game");
    EXPECT_EQ(game->Guid(), "6f1c2a");
    EXPECT_EQ(game->AssetPath(), "resources/Settings/Game.json");
    EXPECT_EQ(game->_count, 3);
    EXPECT_EQ(game->_title, "Alien Hunt");
    // Three requests have been made by now, two by resource name and one by path, yet OnLoaded ran
    // once: it belongs to reading the file, not to asking for the asset.
    EXPECT_EQ(game->loaded, 1);

    // Two assets naming each other resolve to the same two objects.
    Settings* other = game->_other.Get();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Name(), "Other");
    EXPECT_EQ(other->_other.Get(), game);
    EXPECT_EQ(Resources::Load<Settings>("Settings/Other"), other);
    EXPECT_EQ(Database().FindByGuid("77ab10"), other);
    EXPECT_TRUE(h.Log().Entries().empty());
}

// Covers five ways to miss: no such file, a data asset asked for as a template, a template asked
// for as a data asset, a key from the keyed folder, and a name that climbs out of the resources
// folder to a file that does exist. A miss here is an answer, not an error, so even a warning
// would fail the test.
TEST_F(AssetsTest, ResourcesMissesGiveNullWithoutALogLine) {
    EXPECT_EQ(Resources::Load<Settings>("Settings/Nope"), nullptr);
    EXPECT_EQ(Resources::Load<Template>("Settings/Game"), nullptr) << "a data asset is not a template";
    EXPECT_EQ(Resources::Load<Settings>("Humanoids/Alien"), nullptr);
    EXPECT_EQ(Resources::Load<Settings>("MainScreen"), nullptr) << "keyed assets are not resources";
    EXPECT_EQ(Resources::Load<Settings>("../keyed/Skins/Red"), nullptr);
    EXPECT_TRUE(h.Log().Entries().empty());
}

TEST_F(AssetsTest, InstantiatePlacesTheTemplateLocallyUnderItsParentInOneBatch) {
    auto* alien = Resources::Load<Template>("Humanoids/Alien");
    ASSERT_NE(alien, nullptr);
    EXPECT_EQ(Resources::Load<Template>("Humanoids/Alien"), alien);
    EXPECT_EQ(alien->RootName(), "Alien");

    GameObject& parent = h.Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    std::vector<std::string> seen;
    // The hook marks a name when the journal is no longer empty. Comparing the list once therefore
    // checks two things: parents come before children, and both objects were complete before the
    // first Awake ran. "Parent" has no Probe, so it cannot spoil the journal.
    int hook = h.GetRuntime().AddPreAwakeHook([&](GameObject& o) {
        seen.push_back(o.Name() + (Journal().empty() ? "" : " after an Awake"));
    });
    GameObject& made = Instantiate(*alien, &parent.GetTransform());
    // The hook captures a local by reference, so it is removed before the second Instantiate below
    // and before that local goes away.
    h.GetRuntime().RemovePreAwakeHook(hook);

    EXPECT_EQ(made.Name(), "Alien(Clone)");
    EXPECT_EQ(made.Parent(), &parent);
    // The parent stands at x = 10 and the template's root at a local x of 1, which gives 11. Had
    // the template's pose been taken as a world position, this would be 1.
    EXPECT_NEAR(made.GetTransform().Position().x, 11.0f, 1e-5f);
    EXPECT_EQ(made.Tag(), "Enemy");
    EXPECT_EQ(seen, (std::vector<std::string>{"Alien(Clone)", "Head"}));
    Probe& probe = ProbeOf(&made);
    EXPECT_EQ(probe.awakes, 1) << "awake when Instantiate returns";
    EXPECT_FLOAT_EQ(probe._speed, 2);
    Transform* head = made.GetTransform().Find("Head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(probe._target.Get(), &head->GetGameObject());
    EXPECT_NE(head->GetGameObject().GetComponent<Marker>(), nullptr);
    EXPECT_NEAR(head->Position().y, 1.5f, 1e-5f);

    GameObject& loose = Instantiate(*alien);
    EXPECT_EQ(loose.GetScene(), &h.GetScene());
    EXPECT_EQ(loose.Parent(), nullptr);
    EXPECT_NE(ProbeOf(&loose)._target.Get(), probe._target.Get()) << "each instance refers inside itself";
}

// The probes of A and B name each other, so whichever comes first in the file refers to an object
// not made yet. References can therefore be resolved only after all the file's objects exist, and
// the overrides must come after the template's own fields.
TEST_F(AssetsTest, SceneReferencesResolveForwardAndOverridesApplyAfterTheTemplate) {
    auto op = SceneManager::Current().LoadSceneAsync("Forward", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    ASSERT_TRUE(h.RunUntil([&] { return op->IsDone(); }, 1.0f));
    ASSERT_FALSE(op->Failed()) << op->Error();

    GameObject* a = GameObject::Find("A");
    GameObject* b = GameObject::Find("B");
    GameObject* alien = GameObject::Find("Alien1");
    ASSERT_TRUE(a && b && alien);
    Probe& pa = ProbeOf(a);
    Probe& pb = ProbeOf(b);
    Probe& palien = ProbeOf(alien);
    EXPECT_EQ(pa._target.Get(), b);
    EXPECT_EQ(pa._buddy.Get(), &pb);
    EXPECT_EQ(pb._buddy.Get(), &pa);
    EXPECT_EQ(pa._head.Get(), &alien->GetTransform().Find("Head")->GetGameObject());
    EXPECT_EQ(pa._settings.Get(), Resources::Load<Settings>("Settings/Game"));
    pa._onPoke.Invoke();
    EXPECT_EQ(pb.pokes, 1);

    // The instance: the entry's name and pose, the template's fields, then the entry's overrides.
    EXPECT_EQ(alien->Name(), "Alien1");
    EXPECT_EQ(alien->Tag(), "Enemy");
    EXPECT_NEAR(alien->GetTransform().LocalPosition().z, -6.0f, 1e-5f);
    EXPECT_EQ(palien._label, "alien");
    // The template says 2 and the scene entry overrides it with 4. The clone further down goes
    // back to 2, since it is made from the template and not copied from this instance.
    EXPECT_FLOAT_EQ(palien._speed, 4);
    EXPECT_EQ(palien._target.Get(), a) << "an override refers into the scene file";

    // A clone of the live instance is a fresh instance of its template at the instance's current pose.
    alien->GetTransform().SetLocalPosition({5, 0, 0});
    // A third value, different from the template's 2 and the override's 4, so the clone's speed
    // shows which source it was taken from.
    palien._speed = 9;
    GameObject& clone = Instantiate(*alien);
    EXPECT_EQ(clone.Name(), "Alien1(Clone)");
    EXPECT_NEAR(clone.GetTransform().LocalPosition().x, 5.0f, 1e-5f);
    Probe& pclone = ProbeOf(&clone);
    EXPECT_FLOAT_EQ(pclone._speed, 2) << "neither the overrides nor run-time changes are cloned";
    EXPECT_EQ(pclone._target.Get(), &clone.GetTransform().Find("Head")->GetGameObject());
    // A clone can be cloned in turn, so it too must remember the template it was made from. An
    // object without a template, such as A below, is refused with an exception.
    EXPECT_EQ(&Instantiate(clone).GetTransform().Find("Head")->GetGameObject() != nullptr, true);

    EXPECT_THROW(Instantiate(*a), std::invalid_argument) << "A was not made from a template";
    EXPECT_TRUE(h.Log().Errors().empty());
}

TEST_F(AssetsTest, ABrokenTemplateThrowsOnInstantiateAndLeavesNothingBehind) {
    AssetDatabase::SetRoot(h.DataFolder());
    Write(h.DataFolder() / "resources/BadRef.json", R"({ "root": { "name": "X", "children": [ { "name": "Child",
        "components": [ { "type": "assettest::Probe", "_target": { "ref": "ghost" } } ] } ] } })");
    auto* bad = Resources::Load<Template>("BadRef");
    ASSERT_NE(bad, nullptr) << "names and types are fine; the reference fails when it is resolved";
    // Counted after the template is loaded, so that a difference can come only from the failed
    // Instantiate.
    const std::size_t before = RootCount();
    try {
        Instantiate(*bad);
        FAIL() << "expected a ContentError";
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(),
                     "resources/BadRef.json: /root/children/0/components/0/_target: no object with id 'ghost' in this file");
    }
    EXPECT_EQ(RootCount(), before);
    EXPECT_TRUE(Journal().empty()) << "nothing was awoken";
    // Runs one more frame after the failure, to show that the runtime still steps with the
    // half-made instance gone.
    h.Step();
}

// ---- content errors ----

// 12,000 levels of "children": the nesting that used to exhaust the stack.
std::string DeeplyNested(int levels) {
    // Builds the text in two loops, without recursion of its own. For levels = 2 it gives
    // {"objects": [{"children": [{"children": []}]}]}.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < levels; ++i) text += R"({"children": [)";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text + "]}";
}

TEST_F(AssetsTest, ContentErrorsNameTheFileAndTheJsonPath) {
    struct Case {
        std::string text;
        // Compared as a beginning, not as the whole path: for the deeply nested case it lists just
        // the first few levels. Errors found while parsing the text have no element to name and
        // use "/".
        const char* where;  // "<file>: <path>" follows the scene's name
        const char* message;
    };
    // Some numbers are chosen for where they fail. 1e400 does not fit a double, so the parser
    // refuses it and the path is "/"; 1e300 fits a double but not a float, so the field refuses it
    // and is named. The layer 4294967296 is 2 to the power 32, which would become the valid layer
    // 0 if it were cut to 32 bits before the range check.
    const Case cases[] = {
        {DeeplyNested(12000), "/objects/0/children/0/children/0/children/0", "nest deeper than 256 levels"},
        {R"({"objects": [{"position": [1e400, 0, 0]}]})", "/", "invalid JSON"},
        {R"({"objects": [{"components": [{"type": "assettest::Probe", "_speed": 1e300}]}]})",
         "/objects/0/components/0/_speed", "beyond the range of a float"},
        {R"({"objects": [{"name": "A", "layer": 4294967296}]})", "/objects/0/layer", "a layer index is 0..31"},
        {R"({"objects": [{"name": "A", "components": [{"type": "assettest::Nope"}]}]})",
         "/objects/0/components/0/type", "unknown type 'assettest::Nope'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "assettest::Settings"}]}]})",
         "/objects/0/components/0/type", "is not a component type"},
        {R"({"objects": [{"name": "A", "components": [{"type": "assettest::Probe", "_nope": 1}]}]})",
         "/objects/0/components/0/_nope", "unknown field '_nope' of assettest::Probe"},
        {R"({"objects": [{"name": "A"}, {"name": "B", "children": [{"name": "C", "components":
            [{"type": "assettest::Probe", "_target": {"ref": "ghost"}}]}]}]})",
         "/objects/1/children/0/components/0/_target", "no object with id 'ghost'"},
        {R"({"objects": [{"id": "a", "components": [{"type": "assettest::Probe", "_buddy": {"ref": "a",
            "component": "assettest::Marker"}}]}]})",
         "/objects/0/components/0/_buddy", "'a' has no assettest::Marker"},
        {R"({"objects": [{"id": "a", "components": [{"type": "assettest::Probe", "_head": {"ref": "a",
            "path": "Eyes"}}]}]})",
         "/objects/0/components/0/_head", "'a' has no child 'Eyes'"},
        {R"({"objects": [{"components": [{"type": "assettest::Probe", "_settings": {"asset": "Nowhere"}}]}]})",
         "/objects/0/components/0/_settings", "asset 'Nowhere' not found"},
        {R"({"objects": [{"components": [{"type": "assettest::Probe", "_speed": "fast"}]}]})",
         "/objects/0/components/0/_speed", "expected a number"},
        {R"({"objects": [{"components": [{"type": "assettest::Probe", "_onPoke": [{"target": {"ref": "x"},
            "command": "Poke"}]}]}]})",
         "/objects/0/components/0/_onPoke/0", "no object with id 'x'"},
        {R"({"objects": [{"name": "A", "layer": "Nope"}]})", "/objects/0/layer", "unknown layer 'Nope'"},
        {R"({"objects": [{"name": "A", "colour": "red"}]})", "/objects/0/colour", "unknown key 'colour'"},
        {R"({"objects": [{"id": "a"}, {"id": "a"}]})", "/objects/1/id", "duplicate id 'a'"},
        {R"({"objects": [{"template": "Humanoids/Nope"}]})", "/objects/0/template", "template 'Humanoids/Nope' not found"},
        {R"({"objects": [{"template": "Loop"}]})", "/", "the template contains itself"},
        {R"({"objects": [{"name": "A", "overrides": {}}]})", "/objects/0/overrides", "needs \"template\""},
        {R"({"objects": [{"template": "Humanoids/Alien", "overrides": {"assettest::Marker": {}}}]})",
         "/objects/0/overrides/assettest::Marker", "has no assettest::Marker"},
        {R"({"objects": [{"position": [1, "x", 3]}]})", "/objects/0/position", "expected numbers"},
        {R"({"objects": [ { "name": )", "/", "invalid JSON"},
        {R"({"scene": []})", "/scene", "unknown key 'scene'"},
    };
    const std::size_t count = std::size(cases);

    // One scene per case, in a folder of their own.
    const auto root = h.DataFolder();
    // Lists the scenes by name, as in { "scenes": ["E0", "E1"] }, with a comma before all but the
    // first. The index in the name ties each scene file to its row in the table.
    std::string build = R"({ "scenes": [)";
    for (std::size_t i = 0; i < count; ++i) {
        build += (i ? ", \"E" : "\"E") + std::to_string(i) + "\"";
        Write(root / "scenes" / ("E" + std::to_string(i) + ".json"), cases[i].text);
    }
    Write(root / "build.json", build + "] }");
    // Some cases use the Alien template, so the fixture resources are copied next to the generated
    // scenes; otherwise those cases would fail with "not found" instead of the error they are
    // about.
    std::filesystem::copy(FixtureRoot() / "resources", root / "resources", std::filesystem::copy_options::recursive);
    Write(root / "templates/Loop.json", R"({ "root": { "children": [ { "template": "Loop" } ] } })");
    AssetDatabase::SetRoot(root);

    auto& scenes = SceneManager::Current();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = "E" + std::to_string(i);
        // The text is cut to 200 characters because the nested case alone is about 192,000
        // characters long.
        SCOPED_TRACE(name + ": " + cases[i].text.substr(0, 200));
        // Cleared for each case, since the check below expects exactly one error from this load.
        h.Log().Clear();
        auto op = scenes.LoadSceneAsync(name, LoadSceneMode::Additive);
        ASSERT_TRUE(op);
        ASSERT_TRUE(h.RunUntil([&] { return op->IsDone(); }, 1.0f));
        EXPECT_TRUE(op->Failed());
        // The self-containing template is reported against its own file, not against the scene
        // that uses it. The choice is made by searching the case's text for "Loop", so another
        // case must not contain that word by chance.
        const std::string file = (cases[i].text.find("Loop") != std::string::npos)
                                     ? "templates/Loop.json: "
                                     : "scenes/" + name + ".json: ";
        // rfind with position 0 can match only at the start, so this asks whether the error begins
        // with file and path. The message may then stand anywhere in the rest.
        EXPECT_EQ(op->Error().rfind(file + cases[i].where, 0), 0u) << op->Error();
        EXPECT_NE(op->Error().find(cases[i].message), std::string::npos) << op->Error();
        EXPECT_EQ(h.Log().Errors().size(), 1u);
        EXPECT_EQ(scenes.GetSceneByName(name), nullptr);
    }
    // The loads were additive, so the harness's own scene stays and is the one counted here.
    EXPECT_EQ(scenes.SceneCount(), 1);
    EXPECT_TRUE(Journal().empty()) << "nothing of a broken scene is awoken";
}

TEST_F(AssetsTest, BrokenDataAssetsAreLoggedAndGiveNull) {
    AssetDatabase::SetRoot(h.DataFolder());
    struct Case {
        const char* file;
        const char* text;
        // Begins the log line, with file, JSON path and message together, so a change in wording
        // of any of them shows up here.
        const char* error;
    };
    // _count is an int: 3e10 is a whole number but lies above 2147483647, and 1.5 is refused
    // instead of being cut to 1. 1e400 never reaches the field, since parsing fails first, so its
    // path is "/".
    const Case cases[] = {
        {"UnknownField", R"({"type": "assettest::Settings", "_nope": 1})",
         "resources/UnknownField.json: /_nope: unknown field '_nope' of assettest::Settings"},
        {"UnknownType", R"({"type": "assettest::Nope"})", "resources/UnknownType.json: /type: unknown type 'assettest::Nope'"},
        {"NotAnAsset", R"({"type": "assettest::Probe"})",
         "resources/NotAnAsset.json: /type: 'assettest::Probe' is not a data asset type"},
        {"SceneRef", R"({"type": "assettest::Settings", "_other": {"ref": "x"}})",
         "resources/SceneRef.json: /_other: a data asset can only refer to assets"},
        {"BadValue", R"({"type": "assettest::Settings", "_count": "three"})",
         "resources/BadValue.json: /_count: expected a number"},
        {"HugeCount", R"({"type": "assettest::Settings", "_count": 3e10})",
         "resources/HugeCount.json: /_count: 30000000000.0 is out of range"},
        {"FractionalCount", R"({"type": "assettest::Settings", "_count": 1.5})",
         "resources/FractionalCount.json: /_count: expected a whole number"},
        {"BeyondDouble", R"({"type": "assettest::Settings", "_count": 1e400})",
         "resources/BeyondDouble.json: /: invalid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Write(h.DataFolder() / "resources" / (std::string(c.file) + ".json"), c.text);
        h.Log().Clear();
        EXPECT_EQ(Resources::Load<Settings>(c.file), nullptr);
        ASSERT_EQ(h.Log().Errors().size(), 1u);
        EXPECT_EQ(h.Log().Errors()[0].text.rfind(c.error, 0), 0u) << h.Log().Errors()[0].text;
        // The failed asset must not stay registered as loaded, or a later request could be given a
        // half-read object.
        EXPECT_FALSE(Database().IsLoaded(std::string("resources/") + c.file));
    }
}

// ---- keyed assets ----

TEST_F(AssetsTest, KeyedInstanceCompletesAFrameLaterAfterItsFirstFrame) {
    GameObject& canvas = h.Create("Canvas");
    auto handle = Addressables::InstantiateAsync("MainScreen", &canvas.GetTransform());
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::None);
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_EQ(canvas.Children().size(), 0u) << "nothing happens inside the request";

    int completed = 0;
    bool firstFrameRan = false;
    // Records what the probe had been through at the moment of completion. One Start and one
    // Update mean the instance has had its first frame before anyone waiting is told, although
    // both happen within the same Step.
    handle.Completed().Add([&](AsyncOperationHandle<GameObject> done) {
        ++completed;
        Probe& p = ProbeOf(done.Result());
        firstFrameRan = p.starts == 1 && p.updates == 1;
    });
    h.Step();
    ASSERT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(firstFrameRan);
    GameObject* screen = handle.Result();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Name(), "MainScreen(Clone)");
    EXPECT_EQ(screen->Parent(), &canvas);
    EXPECT_NEAR(screen->GetTransform().LocalPosition().y, 5.0f, 1e-5f);
    h.Step(3);
    EXPECT_EQ(completed, 1);

    int late = 0;
    handle.OnCompleted([&](const AsyncOperationHandle<GameObject>&) { ++late; });
    EXPECT_EQ(late, 1) << "OnCompleted after completion runs at once";

    // Taken while the object is alive, so that the last Release can be tried with a reference
    // whose object has gone. That call returns false and logs nothing.
    Ref<GameObject> screenRef(screen);
    EXPECT_TRUE(Addressables::Release(screen));
    EXPECT_NE(handle.Result(), nullptr) << "destroyed at the end of the frame";
    h.Step();
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_EQ(Keyed().InstanceCount(), 0u);
    EXPECT_FALSE(Addressables::Release(screenRef));
    Addressables::Release(handle);
    EXPECT_TRUE(h.Log().Entries().empty());
}

TEST_F(AssetsTest, KeyedOperationsCanBeAwaitedAndYielded) {
    GameObject* fromTask = nullptr;
    // The lambda has a name because a coroutine lambda's captures live in the closure object, not
    // in the coroutine's frame. The closure must therefore outlive the task; calling a temporary
    // lambda would leave fromTask's reference dangling after the first suspension.
    auto body = [&]() -> Task<void> { fromTask = co_await Addressables::InstantiateAsync("MainScreen"); };
    Task<void> task = body();

    Settings* fromCoroutine = nullptr;
    auto& runner = h.Create("Host").AddComponent<Runner>();
    auto sequence = [&]() -> Coroutine {
        auto handle = Addressables::LoadAssetAsync<Settings>("Skins/Red");
        // Suspends the coroutine until the operation is done, so the result is read on the next
        // line and not before. The closure is kept in a local for the same reason as the task's
        // above.
        co_yield handle;
        fromCoroutine = handle.Result();
    };
    runner.StartCoroutine(sequence());

    EXPECT_FALSE(task.IsDone());
    h.Step(3);
    EXPECT_TRUE(task.IsDone());
    ASSERT_NE(fromTask, nullptr);
    EXPECT_EQ(fromTask->GetScene(), &h.GetScene());
    ASSERT_NE(fromCoroutine, nullptr);
    EXPECT_EQ(fromCoroutine->_count, 7);
}

// The instances hang below an object of the loaded scene, so unloading it destroys them without
// Release being called. Giving them back afterwards by handle, by pointer or by Ref must log
// nothing, even when it is done twice.
TEST_F(AssetsTest, ReleasingAnInstanceThatWentWithItsSceneIsQuiet) {
    auto& scenes = SceneManager::Current();
    auto load = scenes.LoadSceneAsync("Stage", LoadSceneMode::Additive);
    ASSERT_TRUE(h.RunUntil([&] { return load->IsDone(); }, 1.0f));
    GameObject* anchor = GameObject::Find("Anchor");
    ASSERT_NE(anchor, nullptr);
    auto first = Addressables::InstantiateAsync("MainScreen", &anchor->GetTransform());
    auto second = Addressables::InstantiateAsync("MainScreen", &anchor->GetTransform());
    h.Step();
    GameObject* raw = first.Result();
    Ref<GameObject> ref(second.Result());
    ASSERT_TRUE(raw && ref);

    auto unload = scenes.UnloadSceneAsync("Stage");
    ASSERT_TRUE(h.RunUntil([&] { return unload->IsDone(); }, 1.0f));
    EXPECT_FALSE(ref);
    EXPECT_EQ(first.Result(), nullptr);

    h.Log().Clear();
    Addressables::Release(first);
    Addressables::Release(first);
    Addressables::Release(raw);
    EXPECT_FALSE(Addressables::Release(ref));
    Addressables::Release(second);
    h.Step();
    EXPECT_TRUE(h.Log().Entries().empty());
    // Neither destroyed instance is still counted, so the bookkeeping does not depend on Release
    // being the one to end an instance.
    EXPECT_EQ(Keyed().InstanceCount(), 0u);
}

TEST_F(AssetsTest, KeyedAssetLoadsShareTheAssetAndFailuresAreLoggedOnce) {
    auto a = Addressables::LoadAssetAsync<Settings>("Skins/Red");
    auto b = Addressables::LoadAssetAsync<Settings>("Skins/Red");
    auto missing = Addressables::LoadAssetAsync<Settings>("Skins/Blue");
    auto wrongType = Addressables::LoadAssetAsync<Template>("Skins/Red");
    auto broken = Addressables::InstantiateAsync("Broken");
    // Asked for in an Update whose frame then destroys the parent.
    GameObject& doomed = h.Create("Doomed");
    AsyncOperationHandle<GameObject> orphan;
    // The request is made during the first Step, which then destroys the parent as the frame ends.
    // The operation is due in the second Step and finds its parent gone, so it fails instead of
    // placing the instance somewhere else.
    doomed.AddComponent<OnUpdate>().fn = [&] {
        orphan = Addressables::InstantiateAsync("MainScreen", &doomed.GetTransform());
        Destroy(doomed);
    };
    h.Step();
    EXPECT_FALSE(orphan.IsDone());
    h.Step();

    ASSERT_EQ(a.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(a.Result(), b.Result());
    EXPECT_EQ(a.Result()->Name(), "Red");
    EXPECT_EQ(a.Result()->Guid(), "skin-red");

    EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(missing.Result(), nullptr);
    EXPECT_NE(missing.Error().find("Skins/Blue"), std::string::npos) << missing.Error();
    EXPECT_EQ(wrongType.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(broken.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(broken.Error(), "keyed/Broken.json: /root/components/0/type: unknown type 'assettest::Nope'");
    EXPECT_EQ(orphan.Status(), AsyncOperationStatus::Failed) << "its parent was destroyed before it ran";
    EXPECT_EQ(EnumToString(missing.Status()), "Failed");

    h.Step(5);
    auto errors = h.Log().Errors();
    // The four are the missing key, the wrong type, the broken template and the orphan. Five more
    // frames have passed, so a failure logged again in each frame would show here.
    ASSERT_EQ(errors.size(), 4u) << "each failure once";
    EXPECT_EQ(errors[0].text, missing.Error());

    // The asset stays while a handle holds it; at zero it is unloaded, as nothing else uses it.
    Addressables::Release(a);
    // Releasing the same handle again must not count. Two handles hold the asset; if this call
    // took a second hold away, the count would reach zero and the asset would be unloaded while b
    // still uses it.
    Addressables::Release(a);
    EXPECT_TRUE(Database().IsLoaded("keyed/Skins/Red"));
    Addressables::Release(b);
    EXPECT_FALSE(Database().IsLoaded("keyed/Skins/Red"));
    Addressables::Release(missing);

    // An asset that something else loaded (a file's reference, Resources) stays loaded.
    auto* red = Database().Load<Settings>("keyed/Skins/Red");
    // The asset was already loaded when this handle took it, so releasing the handle does not
    // unload it, unlike the release of b above.
    auto c = Addressables::LoadAssetAsync<Settings>("Skins/Red");
    h.Step();
    EXPECT_EQ(c.Result(), red);
    Addressables::Release(c);
    EXPECT_TRUE(Database().IsLoaded("keyed/Skins/Red"));
}

TEST_F(AssetsTest, AComponentThatThrowsWhileMadeFailsTheOperationAndLeavesTheRuntimeUsable) {
    AssetDatabase::SetRoot(h.DataFolder());
    // The Probe comes before the throwing component and sits on a child, so when the exception
    // arrives there is a root, a child and a finished component to take back.
    Write(h.DataFolder() / "keyed/Bomb.json", R"({ "root": { "name": "Bomb", "children": [ { "name": "Fuse",
        "components": [ { "type": "assettest::Probe" }, { "type": "assettest::Exploding" } ] } ] } })");
    const std::size_t before = RootCount();
    auto bomb = Addressables::InstantiateAsync("Bomb");
    h.Step();
    EXPECT_EQ(bomb.Status(), AsyncOperationStatus::Failed);
    // The text of the exception alone, without file or path, because it was not thrown as a
    // ContentError.
    EXPECT_EQ(bomb.Error(), "boom");
    EXPECT_EQ(RootCount(), before);
    // The batch opened for the instance must be closed on the way out of the exception. If it
    // stayed open, the Awake of objects made later would be held back, which is what the Fresh
    // probe checks.
    EXPECT_FALSE(h.GetRuntime().InBatch());
    EXPECT_TRUE(Journal().empty());
    auto& fresh = h.Create("Fresh").AddComponent<Probe>();
    EXPECT_EQ(fresh.awakes, 1) << "objects made afterwards wake at once";
}

// No frame is stepped, so nothing completes: a callback, a task awaiting the keyed handle and a
// task awaiting a scene load are all still registered at the end. The body's locals are destroyed
// first, then the harness with the fixture, and an operation and its waiter must not keep each
// other alive.
TEST_F(AssetsTest, OperationsStillPendingAtShutdownLeakNothing) {
    auto handle = Addressables::InstantiateAsync("MainScreen");
    handle.OnCompleted([](const AsyncOperationHandle<GameObject>&) {});
    auto body = [&]() -> Task<void> { co_await handle; };
    Task<void> waiting = body();
    auto load = SceneManager::Current().LoadSceneAsync("Stage", LoadSceneMode::Additive);
    auto awaitLoad = [&]() -> Task<void> { co_await load; };
    Task<void> waitingForScene = awaitLoad();
    EXPECT_FALSE(waiting.IsDone());
    EXPECT_FALSE(waitingForScene.IsDone());
    // The harness goes away here; LeakSanitizer reports any cycle left behind.
}
