// The small scene helpers levels carry: character outlines for the tutorial hints, doors, object groups,
// self-switching objects and particles, the scrolling beam, the camera announcement and the extension helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/controllers/TimelineController.h"
#include "game/entities/DummyAnimation.h"
#include "game/entities/HumanoidAnimationSynchronizer.h"
#include "game/entities/helpers/CameraInitializer.h"
#include "game/entities/helpers/CharacterTutorialOutliner.h"
#include "game/entities/helpers/DoorTrigger.h"
#include "game/entities/helpers/GroupsToggler.h"
#include "game/entities/helpers/ObjectDeactivator.h"
#include "game/entities/helpers/ParticlesStopper.h"
#include "game/extensions/ExtensionMethods.h"
#include "game/player/PlayerManager.h"
#include "game/player/ScannerScreenRendering.h"
#include "support/Harness.h"
#include "support/TestUtil.h"

namespace {

using engine::testing::SetFields;

using engine::GameObject;
using game::ExtensionMethods;


// Sets a reference field the way the loader resolves {"ref": id}.
template <class T>
void SetReference(T& component, std::string_view field, engine::Object& target) {
    // Answers any reference with the one target, without looking at the JSON, so the id "x" used
    // below is a mere placeholder and is never looked up.
    class To final : public engine::ILoadContext {
    public:
        explicit To(engine::Object& target) : _target(target) {}
        engine::Object* ResolveObject(const nlohmann::json&, const std::type_info&) override { return &_target; }
        std::string Where() const override { return "test reference"; }
        void Push(std::string_view) override {}
        void Pop() override {}

    private:
        engine::Object& _target;
    } ctx(target);
    // Going through the registry reaches fields the component does not expose. T has to be
    // registered and the field name has to exist, because neither lookup is checked.
    engine::TypeRegistry::Instance().Find<T>()->FindField(field)->read(&component, nlohmann::json{{"ref", "x"}}, ctx);
}

// Needs a running harness, since it works on the current runtime. The callback gets the finished
// object while its components are still asleep; left empty, it is skipped.
GameObject& Spawn(const std::string& path, const std::function<void(GameObject&)>& beforeAwake = {}) {
    auto& runtime = engine::Runtime::Current();
    runtime.BeginBatch();  // fields set here are read before the components wake, as authored ones are
    GameObject& object = engine::Instantiate(*engine::AssetDatabase::Current().Load<engine::Template>(path));
    if (beforeAwake) beforeAwake(object);
    runtime.EndBatch();
    return object;
}

// Gives the full path of the state on layer 0, with the layer's name in front, as in "Base
// Layer.Closed".
std::string State(GameObject& object) {
    return object.GetComponent<engine::Animator>()->GetCurrentStateInfo(0).fullPath;
}

class WorldOutline : public ::testing::Test {
protected:
    void SetUp() override {
        human = &Spawn("Humanoids/Human");
        h.Step();
        // The human has other skins as well, so the parent's name picks out the outer ones. The
        // count below guards this filter: a fatal failure in SetUp keeps the test body from
        // running on an incomplete list.
        for (auto* skin : human->GetComponentsInChildren<engine::SkinnedMeshRenderer>())
            if (skin->GetGameObject().Parent()->Name() == "OuterSkin") materials.push_back(skin->material());
        ASSERT_EQ(materials.size(), 6u) << "body and five clothes";
    }
    // The event is static, so the hint is switched without touching the human itself.
    void Toggle(bool on) { game::CharacterTutorialOutliner::OnTutorialToggled.Raise(on); }
    float Width(std::size_t i) const { return materials[i]->GetFloat("_OutlineWidth"); }

    engine::testing::Harness h;
    GameObject* human = nullptr;
    std::vector<engine::Material*> materials;
};

TEST_F(WorldOutline, GrowsOnBodyAndClothesOverASecond) {
    Toggle(true);
    h.RunFor(0.5f);
    for (std::size_t i = 0; i < materials.size(); ++i) {
        EXPECT_GT(Width(i), 0.0f);
        EXPECT_LT(Width(i), 0.014f);
    }
    // Together with the first half second this makes 1.1 s, just past the one second the outline
    // needs to reach its full width of 0.014.
    h.RunFor(0.6f);
    for (std::size_t i = 0; i < materials.size(); ++i) EXPECT_FLOAT_EQ(Width(i), 0.014f);

    Toggle(true);  // shown again: starts over from nothing
    // No frame has run since the toggle, so the width must be reset in the event handler itself
    // and not by the next update.
    for (std::size_t i = 0; i < materials.size(); ++i) EXPECT_EQ(Width(i), 0.0f);
    h.RunFor(1.1f);
    EXPECT_FLOAT_EQ(Width(0), 0.014f);
}

TEST_F(WorldOutline, AHintHiddenWhileTheOutlineGrowsEndsWithTheOutlineOff) {
    Toggle(true);
    h.RunFor(0.3f);
    Toggle(false);
    h.RunFor(0.25f);
    for (std::size_t i = 0; i < materials.size(); ++i) EXPECT_EQ(Width(i), 0.0f);
    // By now 1.55 s have passed since the outline began to grow. Hiding has to stop the growth for
    // good; if it went on underneath, it would write a width above 0 again.
    h.RunFor(1.0f);  // past where the grow would have ended
    for (std::size_t i = 0; i < materials.size(); ++i) EXPECT_EQ(Width(i), 0.0f);
}

TEST(WorldDoor, OpensAndClosesOnCommandAndOnControlOnlyWhenAskedTo) {
    engine::testing::Harness h;
    GameObject& plain = Spawn("Level/Door");
    // The flag is set before the door wakes, as it would be in an authored level. The plain door
    // beside it keeps the default and must ignore the same event.
    GameObject& automatic = Spawn("Level/Door", [](GameObject& door) {
        SetFields(*door.GetComponent<game::DoorTrigger>(), {{"_openOnControlActivating", true}});
    });
    h.Step();
    // Losing control raises the same event with false, which must not open the door.
    game::PlayerManager::OnControlToggle.Raise(false);
    EXPECT_EQ(State(automatic), "Base Layer.Closed");
    game::PlayerManager::OnControlToggle.Raise(true);
    // The state is read without a frame in between, so the door has to switch its animator within
    // the event call.
    EXPECT_EQ(State(automatic), "Base Layer.Activate");
    EXPECT_EQ(State(plain), "Base Layer.Closed");

    plain.GetComponent<game::DoorTrigger>()->OpenDoor();
    EXPECT_EQ(State(plain), "Base Layer.Activate");
    // The opening clip ends in this time and the animator goes on to Opened by itself.
    h.RunFor(1.1f);
    EXPECT_EQ(State(plain), "Base Layer.Opened");
    plain.GetComponent<game::DoorTrigger>()->CloseDoor();
    EXPECT_EQ(State(plain), "Base Layer.Close");
}

TEST(WorldObjectGroups, TheListedGroupsGoWhenTheLevelStartsAndTheOthersOnCommand) {
    engine::testing::Harness h;
    GameObject& groups = Spawn("Level/ObjectGroups");
    h.Step();
    auto group = [&](int i) -> GameObject& {
        return groups.GetTransform().Find("Group" + std::to_string(i))->GetGameObject();
    };
    auto& toggler = *groups.GetComponent<game::GroupsToggler>();
    // Group 2 is one of those the template lists for hiding at the start. It is hidden by hand
    // first so that the event meets a group that is already off.
    toggler.DeactivateGroup(2);
    game::TimelineController::OnGameStart.Raise();  // hides a listed group even when it is hidden already
    EXPECT_FALSE(group(2).ActiveSelf());
    EXPECT_TRUE(group(0).ActiveSelf());

    toggler.ActivateGroup(1);
    toggler.DeactivateGroup(0);
    EXPECT_TRUE(group(1).ActiveSelf());
    EXPECT_FALSE(group(0).ActiveSelf());
    // An index without a group is reported as an error and changes nothing else that the test
    // relies on.
    toggler.ActivateGroup(7);
    EXPECT_TRUE(h.Log().Contains(engine::LogLevel::Error, "has no group 7"));
}

TEST(WorldSelfTimedHelpers, AnObjectSwitchesItselfOffAndParticlesFreezeAfterTheirDelays) {
    engine::testing::Harness h;
    GameObject& flash = h.Create("Flash");
    SetFields(flash.AddComponent<game::ObjectDeactivator>(), {{"_deactivationDelay", 0.5f}});
    h.RunFor(0.4f);
    EXPECT_TRUE(flash.ActiveSelf());
    h.RunFor(0.2f);
    EXPECT_FALSE(flash.ActiveSelf());

    GameObject& smoke = h.Create("Smoke");
    auto& particles = smoke.AddComponent<engine::ParticleSystem>();
    GameObject& holder = h.Create("StopperHolder");
    // The holder is off while the stopper is added and set up, so the delay and the particles are
    // in place before enabling starts the countdown.
    holder.SetActive(false);
    auto& stopper = holder.AddComponent<game::ParticlesStopper>();
    SetFields(stopper, {{"_delay", 0.5f}});
    SetReference(stopper, "_particles", particles);

    particles.Play();
    holder.SetActive(true);
    h.RunFor(0.3f);
    // Without a restart the pause would come 0.5 s after the first enabling. The check below is at
    // 0.6 s from there but at 0.3 s from the second one, so particles that still play prove the
    // new delay. Another 0.3 s then takes it past the end.
    holder.SetActive(false);  // re-enabled: a new delay from now
    holder.SetActive(true);
    h.RunFor(0.3f);
    EXPECT_TRUE(particles.IsPlaying());
    h.RunFor(0.3f);
    ASSERT_TRUE(particles.IsPaused());
    const int frozen = particles.ParticleCount();
    EXPECT_GT(frozen, 0) << "paused, not cleared";
    // A running system would emit new particles and let old ones die within a second, so an equal
    // count shows that both have stopped.
    h.RunFor(1.0f);
    EXPECT_EQ(particles.ParticleCount(), frozen);
}

TEST(WorldBeam, ScrollsItsTextureAlongAndStartsOverEachPass) {
    engine::testing::Harness h;
    GameObject& beam = Spawn("Level/Beam");
    h.Step();
    engine::Material& material = *beam.GetComponent<engine::MeshRenderer>()->material();
    h.RunFor(0.3f);  // half of its 0.6 s pass
    EXPECT_NEAR(material.GetTextureOffset("_BaseMap").x, 0.5f, 0.05f);
    EXPECT_EQ(material.GetTextureOffset("_BaseMap").y, 0.0f);
    // In all 0.7 s have passed, which is 0.1 s into the second pass: 0.1 / 0.6 is about 0.17,
    // inside the tolerance around 0.15. An offset that kept growing would be near 1.17.
    h.RunFor(0.4f);
    EXPECT_NEAR(material.GetTextureOffset("_BaseMap").x, 0.15f, 0.05f) << "a second pass from (0, 0)";
}

TEST(WorldCameraInitializer, AnnouncesItsCameraWhenCreated) {
    engine::testing::Harness h;
    std::vector<engine::Camera*> announced;
    const auto id = game::CameraInitializer::OnCameraInitialized.Add([&](engine::Camera* c) { announced.push_back(c); });
    // The batch holds back waking until both components are on the object, so the announcement can
    // find the camera.
    h.GetRuntime().BeginBatch();
    GameObject& camera = h.Create("Main Camera");
    auto& component = camera.AddComponent<engine::Camera>();
    camera.AddComponent<game::CameraInitializer>();
    h.GetRuntime().EndBatch();
    // The handler refers to a local vector, so it must not stay on the static event after this
    // test.
    game::CameraInitializer::OnCameraInitialized.Remove(id);
    EXPECT_EQ(announced, std::vector<engine::Camera*>{&component});
}

TEST(WorldScannerScreen, DrawsAfterEverythingElse) {
    engine::testing::Harness h;
    GameObject& screen = h.Create("Screen");
    engine::Material shared("Custom/ScannerScreen");
    auto& renderer = screen.AddComponent<engine::MeshRenderer>();
    // The shared material is set before the component under test is added, since that component
    // changes the renderer's material. Its own queue setting must still be the shader's default
    // afterwards.
    renderer.SetSharedMaterial(&shared);
    screen.AddComponent<game::ScannerScreenRendering>();
    h.Step();
    EXPECT_EQ(renderer.material()->GetRenderQueue(), 4000);
    EXPECT_EQ(shared.RawRenderQueue(), engine::RenderQueue::FromShader) << "its own copy, not the shared material";
}

TEST(WorldDummyAnimation, TakesTheHumanoidClipCallsOnAnObjectThatIsNoHumanoid) {
    engine::testing::Harness h;
    GameObject& puppet = h.Create("Puppet");
    auto& animator = puppet.AddComponent<engine::Animator>();
    animator.SetController(engine::AssetDatabase::Current().Load<engine::AnimatorController>("Humanoids/AlienAnimator"));
    puppet.AddComponent<game::DummyAnimation>();
    // Playing the clip from its beginning for 1.1 s lets the calls placed on it reach the puppet.
    // The component has to take them, so that nothing is logged as an error.
    animator.Play("Base Layer.Shock", 0, 0.0f);
    h.RunFor(1.1f);
    EXPECT_TRUE(h.Log().Errors().empty());
}

TEST(WorldExtensionMethods, ParsesHtmlColoursAndGivesClearBlackForTheRest) {
    const struct {
        const char* text;
        glm::vec4 colour;
    } cases[] = {
        {"#ff0000", {1, 0, 0, 1}},   {"#00FF0080", {0, 1, 0, 128 / 255.0f}}, {"#fff", {1, 1, 1, 1}},
        {"#0000", {0, 0, 0, 0}},     {"blue", {0, 0, 1, 1}},                 {"Yellow", {1, 1, 0, 1}},
        {"", {0, 0, 0, 0}},          {"#12345", {0, 0, 0, 0}},               {"#gg0000", {0, 0, 0, 0}},
        {"ff0000", {0, 0, 0, 0}},    {"notacolour", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const glm::vec4 got = ExtensionMethods::ToColor(c.text);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.colour[i], 1e-6f) << '"' << c.text << "\" channel " << i;
    }
}

TEST(WorldExtensionMethods, TurnsThePerpendicularPointByTheSign) {
    const glm::vec3 pivot{1, 0, 1};
    const glm::vec3 ahead{1, 0, 5};  // +z from the pivot
    // The direction from the pivot is +z and the offset is always 2 long, although the point ahead
    // is 4 away. Sign 1 turns it towards -x, giving 1 - 2 = -1, and sign -1 towards +x, giving 3.
    // Sign 0 does not turn it, so z becomes 1 + 2 = 3.
    const struct {
        std::int16_t sign;
        glm::vec3 expected;
    } cases[] = {{1, {-1, 0, 1}}, {-1, {3, 0, 1}}, {0, {1, 0, 3}}};
    for (const auto& c : cases) {
        const glm::vec3 got = ExtensionMethods::GetPerpendicularPoint(ahead, pivot, 2.0f, c.sign);
        EXPECT_LT(glm::distance(got, c.expected), 1e-5f) << "sign " << c.sign;
    }
    // Equal points have no direction to normalize, so the pivot must come back exactly and not as
    // NaN.
    EXPECT_EQ(ExtensionMethods::GetPerpendicularPoint(pivot, pivot, 2.0f), pivot) << "no direction, no offset";
    // The first argument is divided by the second. With t = 1 / 4 the curve 3t² - 2t³ gives 0.1875
    // - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(ExtensionMethods::GetSigmoidValue(1, 4), 0.15625f);
    // With t = 1 / 2 this is 1 - 0.5³ = 0.875.
    EXPECT_FLOAT_EQ(ExtensionMethods::GetEeseOutCubic(1, 2), 0.875f);
    EXPECT_NEAR(ExtensionMethods::GetEaseInOutSine(1, 2), 0.5f, 1e-6f);
    // The absolute values are summed: 1 + 2 + 3.
    EXPECT_FLOAT_EQ(ExtensionMethods::ToAbsolute({-1, 2, -3}), 6.0f);
    // The screen centre maps to 0 and the upper edge to 5. A height of 1440 of 1920 is 0.75, so y
    // is (0.75 - 0.5) * 2 * 5 = 2.5, while z passes through unchanged.
    EXPECT_EQ(ExtensionMethods::ToLocalPoint({540, 1440, 7}, {1080, 1920}, 5), glm::vec3(0, 2.5f, 7));
}

}  // namespace

// The inner skin's skeleton copies the outer one's pose every physics step, bone by bone in hierarchy order,
// leaving out transforms tagged "NotBone".
TEST(WorldSkeleton, TheInnerSkeletonFollowsEveryChangeOfTheOuterOne) {
    engine::testing::Harness h;
    auto skeleton = [&](const char* name, engine::Transform& parent, bool withHair) {
        GameObject& root = h.Create(name, &parent);
        GameObject& hips = h.Create("Hips", &root.GetTransform());
        // The hair comes before the legs and exists in the outer skeleton alone. If it were not
        // left out, pairing by order would match it with the inner LegL and shift the bones after
        // it.
        if (withHair) h.Create("Hair", &hips.GetTransform()).SetTag("NotBone");
        h.Create("LegL", &hips.GetTransform());
        h.Create("LegR", &hips.GetTransform());
        return &root.GetTransform();
    };
    GameObject& humanoid = h.Create("Humanoid");
    engine::Transform* outer = skeleton("Outer", humanoid.GetTransform(), true);
    engine::Transform* inner = skeleton("Inner", humanoid.GetTransform(), false);
    auto& sync = humanoid.AddComponent<game::HumanoidAnimationSynchronizer>();
    SetReference(sync, "_sourceRoot", *outer);
    SetReference(sync, "_targetRoot", *inner);
    auto bone = [](engine::Transform* root, const char* path) { return root->Find(path); };
    const glm::quat bent = engine::EulerToQuat({30, 0, 0});
    const glm::quat turned = engine::EulerToQuat({0, 45, 0});
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // ignored.
    auto expectSame = [](glm::quat a, glm::quat b) { EXPECT_GT(std::abs(glm::dot(a, b)), 1.0f - 1e-6f); };

    bone(outer, "Hips/LegL")->SetLocalRotation(bent);
    outer->SetLocalPosition({0, 1, 0});
    // Copying happens in physics steps and not in the setters, so time has to pass before the
    // inner skeleton can be compared.
    h.RunFor(0.05f);
    expectSame(bone(inner, "Hips/LegL")->LocalRotation(), bent);
    EXPECT_EQ(inner->LocalPosition(), glm::vec3(0, 1, 0));

    // Later changes, twice between two steps: the last one is copied.
    bone(outer, "Hips/LegR")->SetLocalRotation(bent);
    bone(outer, "Hips/LegR")->SetLocalRotation(turned);
    bone(outer, "Hips")->SetLocalRotation(turned);
    h.RunFor(0.05f);
    expectSame(bone(inner, "Hips/LegR")->LocalRotation(), turned);
    expectSame(bone(inner, "Hips")->LocalRotation(), turned);
    expectSame(bone(inner, "Hips/LegL")->LocalRotation(), bent);

    // A bone of the copy turned by something else goes back to the source's pose, so does the root moved.
    bone(inner, "Hips/LegL")->SetLocalRotation(turned);
    // The source has not changed since its last copy. The copy therefore has to notice changes on
    // its own side too, and not watch the outer skeleton alone.
    inner->SetLocalPosition({5, 0, 0});
    h.RunFor(0.05f);
    expectSame(bone(inner, "Hips/LegL")->LocalRotation(), bent);
    EXPECT_EQ(inner->LocalPosition(), glm::vec3(0, 1, 0));

    // A bone that is gone is left out; the others still follow.
    engine::Destroy(bone(inner, "Hips/LegR")->GetGameObject());
    // The destroyed bone is gone after this step, so the copy that follows must cope with a pair
    // that lost its target.
    h.Step();
    bone(outer, "Hips/LegL")->SetLocalRotation(glm::quat(1, 0, 0, 0));
    h.RunFor(0.05f);
    expectSame(bone(inner, "Hips/LegL")->LocalRotation(), glm::quat(1, 0, 0, 0));
}

// The copy keeps its pairs by plain pointers and skips a bone neither side of which was set since its last
// copy: a bone that dies must not shift the pairing of the bones after it, nor make them be copied again.
TEST(WorldSkeleton, BonesAfterOneThatDiedKeepTheirPairsAndTheirSkips) {
    engine::testing::Harness h;
    auto skeleton = [&](const char* name, engine::Transform& parent) {
        GameObject& root = h.Create(name, &parent);
        // The bone destroyed later is the first of the three, so a pairing that shifted would show
        // in both bones after it.
        for (const char* limb : {"LegL", "LegR", "Arm"}) h.Create(limb, &root.GetTransform());
        return &root.GetTransform();
    };
    GameObject& humanoid = h.Create("Humanoid");
    engine::Transform* outer = skeleton("Outer", humanoid.GetTransform());
    engine::Transform* inner = skeleton("Inner", humanoid.GetTransform());
    const glm::quat bent = engine::EulerToQuat({30, 0, 0});
    const glm::quat turned = engine::EulerToQuat({0, 45, 0});
    // What a copy writes: the source's rotation, normalized once more.
    auto copied = [&](const char* bone) { return engine::NormalizeRotation(outer->Find(bone)->LocalRotation()); };
    // Posed before the copy starts: the first step copies it all the same.
    outer->Find("Arm")->SetLocalRotation(bent);
    auto& sync = humanoid.AddComponent<game::HumanoidAnimationSynchronizer>();
    SetReference(sync, "_sourceRoot", *outer);
    SetReference(sync, "_targetRoot", *inner);
    h.RunFor(0.05f);
    EXPECT_EQ(inner->Find("Arm")->LocalRotation(), copied("Arm"));

    engine::Destroy(inner->Find("LegL")->GetGameObject());
    h.Step();
    // The version is taken after the death and the step that removes the bone. If looking the
    // pairs over made the arm be written again, the number would have changed by the check below.
    const std::uint32_t armVersion = inner->Find("Arm")->LocalVersion();
    outer->Find("LegR")->SetLocalRotation(turned);
    h.RunFor(0.05f);
    EXPECT_EQ(inner->Find("LegR")->LocalRotation(), copied("LegR"));
    EXPECT_EQ(inner->Find("Arm")->LocalRotation(), copied("Arm"));
    EXPECT_EQ(inner->Find("Arm")->LocalVersion(), armVersion) << "an unchanged bone is not written again";

    // Another death anywhere looks the pairs over again: those left keep theirs.
    engine::Destroy(h.Create("Bystander"));
    h.Step();
    outer->Find("LegR")->SetLocalRotation(bent);
    outer->Find("Arm")->SetLocalRotation(turned);
    h.RunFor(0.05f);
    EXPECT_EQ(inner->Find("LegR")->LocalRotation(), copied("LegR"));
    EXPECT_EQ(inner->Find("Arm")->LocalRotation(), copied("Arm"));
}
