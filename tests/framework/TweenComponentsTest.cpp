// The tween components: every animation kind, the enable, disable and destroy reactions, and sequences.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "FrameworkTestSupport.h"
#include "framework/tween_components/TweenAnimation.h"
#include "framework/tween_components/TweenSequence.h"
#include "support/Harness.h"

using namespace engine;
using framework::AnimationType;
using framework::TweenAnimation;
using framework::TweenSettings;

namespace {

// Every tween target a record can name is built once here, so a test only picks a kind and an end
// value. Tests switch the animated object on themselves, and that moment is what makes a component
// build its tween. After that, time passes only through the harness.
class TweenComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& parent = h.Create("Parent");
        // The offset keeps world and local space apart: a Move to world x 1 leaves the local x at
        // -9, so a tween that mixed up the two would miss its end value.
        parent.GetTransform().SetPosition({10, 0, 0});
        thing = &h.Create("Thing", &parent.GetTransform()).GetTransform();
        mesh = &thing->GetGameObject().AddComponent<SkinnedMeshRenderer>();
        GameObject& canvas = h.Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        GameObject& panel = h.Create("Panel", &canvas.GetTransform());
        rect = &panel.AddComponent<RectTransform>();
        image = &panel.AddComponent<Image>();
        group = &panel.AddComponent<CanvasGroup>();
        slider = &h.Create("Slider", &canvas.GetTransform()).AddComponent<Slider>();
    }

    // A component on a switched-off object, so that its fields are set before it wakes.
    template <class T>
    T& Component(const char* name = "Animated") {
        GameObject& go = h.Create(name);
        go.SetActive(false);
        return go.AddComponent<T>();
    }
    // Fills in every target whatever the kind, so one helper serves all kinds and the kind alone
    // decides which target is used. A test that wants a missing target has to clear it afterwards.
    TweenSettings Settings(AnimationType kind, float duration = 0.2f) {
        TweenSettings s = framework::TweenAnimationBase::CreateNewSettings();
        s.animation = kind;
        s.duration = duration;
        s.transformValue = thing;
        s.rectTransformValue = rect;
        s.graphicValue = image;
        s.canvasGroupValue = group;
        s.sliderValue = slider;
        s.skinnedMeshValue = mesh;
        return s;
    }
    // The record is taken by value and moved into the component, so a later change to the caller's
    // variable has no effect. Changes after this call go through Settings() or Behaviour(), and
    // before the object is switched on if they are to shape the first tween.
    TweenAnimation& Animation(TweenSettings settings, const char* name = "Animated") {
        auto& animation = Component<TweenAnimation>(name);
        animation.Settings() = std::move(settings);
        return animation;
    }

    // Declared before the pointers below, which are borrowed from objects created through the
    // harness and are not to be deleted.
    engine::testing::Harness h;
    Transform* thing = nullptr;
    SkinnedMeshRenderer* mesh = nullptr;
    RectTransform* rect = nullptr;
    Image* image = nullptr;
    CanvasGroup* group = nullptr;
    Slider* slider = nullptr;
};

// The type of the first argument picks the overload, which is why callers can write the expected
// value as a bare brace list.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-3f; }
bool Near(glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < 1e-3f; }

TEST_F(TweenComponentsTest, EachAnimationKindTweensItsTargetToTheEndValue) {
    // The set function writes the end value into the record, while ended reads the live target.
    // The same check is run twice for each row, and has to be false at half time and true after
    // the end.
    struct Case {
        AnimationType kind;
        std::function<void(TweenSettings&)> set;
        std::function<bool()> ended;
    };
    // A quaternion and its negative are the same rotation, so the rows compare the absolute dot
    // product, which is the cosine of half the angle between the two. Halfway through the turn 45
    // degrees remain, giving cos 22.5 = 0.92, well under the limit of 0.9999.
    const glm::quat quarterTurn = glm::quat(glm::radians(glm::vec3(0, 90, 0)));
    // Each end value must differ from what the target holds when its row starts, or the halfway
    // check fails. Rows that share a target start from what the earlier one left: UIColor ends
    // with alpha 0.5, so UIFade then runs from 0.5 to 0.25.
    const Case cases[] = {
        {AnimationType::Move, [](TweenSettings& s) { s.vector3Value = {1, 2, 3}; },
         [&] { return Near(thing->Position(), {1, 2, 3}); }},
        {AnimationType::LocalMove, [](TweenSettings& s) { s.vector3Value = {1, 2, 3}; },
         [&] { return Near(thing->LocalPosition(), {1, 2, 3}); }},
        {AnimationType::Scale, [](TweenSettings& s) { s.vector3Value = {2, 3, 4}; },
         [&] { return Near(thing->LocalScale(), {2, 3, 4}); }},
        {AnimationType::Rotate, [](TweenSettings& s) { s.vector3Value = {0, 90, 0}; },
         [&] { return std::abs(glm::dot(thing->Rotation(), quarterTurn)) > 0.9999f; }},
        {AnimationType::LocalRotate, [](TweenSettings& s) { s.vector3Value = {0, 90, 0}; },
         [&] { return std::abs(glm::dot(thing->LocalRotation(), quarterTurn)) > 0.9999f; }},
        {AnimationType::Jump, [](TweenSettings& s) { s.vector3Value = {3, 0, 0}, s.floatValue = 1, s.intValue = 2; },
         [&] { return Near(thing->Position(), {3, 0, 0}); }},
        {AnimationType::LocalJump, [](TweenSettings& s) { s.vector3Value = {3, 0, 0}, s.floatValue = 1, s.intValue = 2; },
         [&] { return Near(thing->LocalPosition(), {3, 0, 0}); }},
        {AnimationType::UISize, [](TweenSettings& s) { s.vector2Value = {50, 60}; },
         [&] { return Near(rect->SizeDelta(), {50, 60}); }},
        {AnimationType::UIPosition, [](TweenSettings& s) { s.vector2Value = {30, 40}; },
         [&] { return Near(rect->AnchoredPosition(), {30, 40}); }},
        {AnimationType::UIPivot, [](TweenSettings& s) { s.vector2Value = {0, 1}; },
         [&] { return Near(rect->Pivot(), {0, 1}); }},
        {AnimationType::UIColor, [](TweenSettings& s) { s.colorValue = {1, 0, 0, 0.5f}; },
         [&] { return glm::distance(image->Color(), glm::vec4(1, 0, 0, 0.5f)) < 1e-3f; }},
        {AnimationType::UIFade, [](TweenSettings& s) { s.floatValue = 0.25f; },
         [&] { return std::abs(image->Color().a - 0.25f) < 1e-4f; }},
        {AnimationType::Slider, [](TweenSettings& s) { s.floatValue = 0.75f; },
         [&] { return std::abs(slider->Value() - 0.75f) < 1e-4f; }},
        {AnimationType::BlendShape, [](TweenSettings& s) { s.intValue = 1, s.floatValue = 80; },
         [&] { return std::abs(mesh->GetBlendShapeWeight(1) - 80.0f) < 1e-3f; }},
        {AnimationType::UICanvasGroupFade, [](TweenSettings& s) { s.floatValue = 0.3f; },
         [&] { return std::abs(group->Alpha() - 0.3f) < 1e-4f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.kind));
        thing->SetLocalPosition({0, 0, 0});
        // The identity, with w first. Without this reset LocalRotate would start on the quarter
        // turn that Rotate has just left, since the parent is not turned, and would count as ended
        // at half time.
        thing->SetLocalRotation(glm::quat(1, 0, 0, 0));
        TweenSettings s = Settings(c.kind);
        c.set(s);
        TweenAnimation& animation = Animation(s);
        animation.GetGameObject().SetActive(true);
        EXPECT_TRUE(animation.CurrentTween().IsActive()) << "made and started when created";
        // Half of the default 0.2 s. The next wait brings the total to 0.25 s, a little past the
        // end, so that the last frame is surely included.
        h.RunFor(0.1f);
        EXPECT_FALSE(c.ended()) << "halfway";
        h.RunFor(0.15f);
        EXPECT_TRUE(c.ended());
        EXPECT_FALSE(animation.CurrentTween().IsActive()) << "killed on completion";
    }
    EXPECT_TRUE(h.Log().Errors().empty()) << frameworktest::ErrorText(h.Log());
}

TEST_F(TweenComponentsTest, AnUnknownKindAndAMissingTargetAreClearErrors) {
    auto& animation = Component<TweenAnimation>();
    // All targets are filled in, so the exception can only come from the kind. CreateTween is
    // called directly and the object stays switched off, so the error reaches the test as a C++
    // exception.
    TweenSettings s = Settings(static_cast<AnimationType>(15));
    EXPECT_THROW(animation.CreateTween(s), framework::NotImplementedError);
    s = Settings(AnimationType::Move);
    s.transformValue = nullptr;
    // Caught by hand because the text matters as well as the type: it has to name both the kind
    // and the empty field. Without ADD_FAILURE a call that threw nothing would pass unnoticed.
    try {
        animation.CreateTween(s);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "A Move tween needs its transformValue");
    }
}

// The whole run lasts 0.2 s of delay plus two passes of 0.4 s, 1.0 s in all. The checks fall at
// 0.2 s, at 0.4 s (halfway through the first pass) and at 1.05 s.
TEST_F(TweenComponentsTest, DelayLoopsRelativeAndTheCurveEaseComeFromTheRecord) {
    TweenSettings s = Settings(AnimationType::LocalMove, 0.4f);
    s.vector3Value = {1, 0, 0};
    // The end value is now added to the position at the start: 5 + 1 = 6. Read as an absolute
    // value it would pull the target down to 1.
    s.isRelative = true;
    s.delay = 0.2f;
    s.loopsCount = 2;
    s.loopType = engine::tween::LoopType::Yoyo;
    // Unset hands the easing over to the curve. At half time the curve already gives 1, so x is
    // 6.0, where a linear ease would only have reached 5.5.
    s.ease = framework::TweenEase::Unset;
    s.curve = {{0, 0}, {0.5f, 1}, {1, 1}};  // all the way by half time
    thing->SetLocalPosition({5, 0, 0});
    TweenAnimation& animation = Animation(s);
    animation.GetGameObject().SetActive(true);
    h.RunFor(0.2f);
    EXPECT_NEAR(thing->LocalPosition().x, 5.0f, 1e-3f) << "delayed";
    h.RunFor(0.2f);
    EXPECT_NEAR(thing->LocalPosition().x, 6.0f, 0.02f) << "relative, and the curve is at its end by half time";
    // Brings the clock to 1.05 s, just past both passes. The second Yoyo pass runs backwards, so
    // the target ends where it began, at 5, and not at 6.
    h.RunFor(0.65f);
    EXPECT_NEAR(thing->LocalPosition().x, 5.0f, 1e-3f) << "and back again";
    EXPECT_FALSE(animation.CurrentTween().IsActive());

    // A new record eases linearly.
    TweenSettings linear = Settings(AnimationType::LocalMove, 0.4f);
    // Ease and curve are left as CreateNewSettings made them. 0.2 s of 0.4 s must therefore give x
    // = 0.5. The first animation has already ended, so nothing else moves the target.
    linear.vector3Value = {1, 0, 0};
    thing->SetLocalPosition({0, 0, 0});
    Animation(linear, "Linear").GetGameObject().SetActive(true);
    h.RunFor(0.2f);
    EXPECT_NEAR(thing->LocalPosition().x, 0.5f, 0.05f);
}

TEST_F(TweenComponentsTest, ANewRecordAndItsCopy) {
    const TweenSettings fresh = framework::TweenAnimationBase::CreateNewSettings();
    EXPECT_EQ(fresh.ease, framework::TweenEase::Linear);
    EXPECT_EQ(fresh.curve, (std::vector<glm::vec2>{{0, 0}, {1, 1}}));
    EXPECT_EQ(fresh.colorValue, glm::vec4(1));
    EXPECT_EQ(fresh.loopsCount, 1);
    EXPECT_EQ(fresh.loopType, engine::tween::LoopType::Restart);

    TweenSettings s = Settings(AnimationType::UIFade);
    // GetCopy keeps values and target pointers but drops listeners, hence the count of 0 below.
    // Plain assignment differs: the sequence test assigns records into Tweens() and their
    // listeners still fire.
    s.onStartEvent.AddListener([] {});
    s.floatValue = 0.4f;
    const TweenSettings copy = s.GetCopy();
    EXPECT_EQ(copy.floatValue, 0.4f);
    EXPECT_EQ(copy.graphicValue, image);
    EXPECT_EQ(copy.onStartEvent.Count(), 0u);

    // Fields a file leaves out read as a new record's.
    auto& animation = Component<TweenAnimation>();
    // Only the duration is given. The loop count of 1, the white colour and the linear ease have
    // to come from the defaults of a new record, and not from zeroed memory or an empty colour.
    frameworktest::Configure(animation, {{"_settings", {{"duration", 2}}}});
    EXPECT_EQ(animation.Settings().loopsCount, 1);
    EXPECT_EQ(animation.Settings().colorValue, glm::vec4(1));
    EXPECT_EQ(animation.Settings().ease, framework::TweenEase::Linear);
}

TEST_F(TweenComponentsTest, WithoutPlayOnAwakeNothingRunsUntilPlayAndPlayAfterAKillMakesAFreshTween) {
    TweenSettings s = Settings(AnimationType::LocalMove);
    s.vector3Value = {1, 0, 0};
    TweenAnimation& animation = Animation(s);
    // Has to be set before the object is switched on, because waking is when the component would
    // otherwise start to play.
    animation.Behaviour().playOnAwake = false;
    animation.Pause().Restart();  // nothing to act on yet
    animation.GetGameObject().SetActive(true);
    EXPECT_FALSE(animation.CurrentTween().IsActive());
    int completed = 0;
    // Registered on the component while no tween exists yet. The component has to hold the handler
    // and attach it to each tween it makes later, which the count of 2 at the end confirms.
    animation.OnComplete([&] { ++completed; });
    animation.Play();
    h.RunFor(0.25f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(animation.CurrentTween().IsActive());

    thing->SetLocalPosition({0, 0, 0});
    // The earlier tween was killed when it completed, so Play cannot resume it and has to build a
    // new one, which starts from the target's present position of 0.
    animation.Play();
    EXPECT_TRUE(animation.CurrentTween().IsActive());
    h.RunFor(0.1f);
    // Kill(false) leaves the target where it is, near 0.5, and does not count as a completion: the
    // count goes from 1 to 2 only through the Play that follows. That tween runs its full 0.2 s
    // from the halfway point.
    animation.Kill(false);
    EXPECT_GT(thing->LocalPosition().x, 0.2f);
    EXPECT_LT(thing->LocalPosition().x, 0.9f);
    animation.Play();
    h.RunFor(0.25f);
    EXPECT_EQ(completed, 2) << "the handler stays across tweens";
    EXPECT_TRUE(Near(thing->LocalPosition(), {1, 0, 0}));
}

TEST_F(TweenComponentsTest, TheEnableDisableAndDestroyReactionsFollowTheBehaviour) {
    using framework::OnDestroyBehaviour;
    using framework::OnDisableBehaviour;
    using framework::OnEnableBehaviour;
    struct Case {
        const char* name;
        OnDisableBehaviour onDisable;
        OnEnableBehaviour onEnable;
        float afterDisable;  // x of the target after switching off and waiting
        float afterEnable;   // x right after switching on again and waiting 0.05 s
        bool liveAfter;
    };
    // Each object is switched off at 0.1 s of 0.2 s, so x is 0.5. Left alone, the tween runs on to
    // 1 although its object is off. Unpause adds 0.05 / 0.2 = 0.25 and gives 0.75, while Restart
    // begins again from 0 and gives 0.25. After a Kill, Restart finds no tween, makes no new one,
    // and x stays at 0.5.
    const Case cases[] = {
        {"nothing", OnDisableBehaviour::Nothing, OnEnableBehaviour::Nothing, 1.0f, 1.0f, false},
        {"kill", OnDisableBehaviour::Kill, OnEnableBehaviour::Restart, 0.5f, 0.5f, false},
        {"complete", OnDisableBehaviour::Complete, OnEnableBehaviour::Nothing, 1.0f, 1.0f, false},
        {"pause then unpause", OnDisableBehaviour::Pause, OnEnableBehaviour::Unpause, 0.5f, 0.75f, true},
        {"pause then restart", OnDisableBehaviour::Pause, OnEnableBehaviour::Restart, 0.5f, 0.25f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        thing->SetLocalPosition({0, 0, 0});
        TweenSettings s = Settings(AnimationType::LocalMove);
        s.vector3Value = {1, 0, 0};
        s.ease = framework::TweenEase::Linear;
        TweenAnimation& animation = Animation(s);
        animation.Behaviour().onDisable = c.onDisable;
        animation.Behaviour().onEnable = c.onEnable;
        GameObject& go = animation.GetGameObject();
        go.SetActive(true);
        h.RunFor(0.1f);
        go.SetActive(false);
        // Longer than the 0.1 s the tween has left, so one that was not really stopped would have
        // reached 1 by now and could not pass for a paused one.
        h.RunFor(0.2f);
        EXPECT_NEAR(thing->LocalPosition().x, c.afterDisable, 0.03f);
        go.SetActive(true);
        h.RunFor(0.05f);
        EXPECT_NEAR(thing->LocalPosition().x, c.afterEnable, 0.03f);
        EXPECT_EQ(animation.CurrentTween().IsActive(), c.liveAfter);
        // The object is destroyed and a frame stepped before the next row puts a new tween on the
        // same target, so that a paused tween is not carried from row to row.
        Destroy(go);
        h.Step();
    }

    // Destroyed: killed where it is, completed, or left running.
    const std::pair<OnDestroyBehaviour, float> destroyCases[] = {
        {OnDestroyBehaviour::Kill, 0.5f}, {OnDestroyBehaviour::Complete, 1.0f}, {OnDestroyBehaviour::Nothing, 1.0f}};
    // Destroyed at half time, then given more than enough time to finish. Complete jumps to 1, and
    // Nothing gets there because the tween outlives its component. The wide tolerance allows for a
    // little movement around the destruction and still keeps 0.5 apart from 1.
    for (auto [behaviour, x] : destroyCases) {
        SCOPED_TRACE(static_cast<int>(behaviour));
        thing->SetLocalPosition({0, 0, 0});
        TweenSettings s = Settings(AnimationType::LocalMove);
        s.vector3Value = {1, 0, 0};
        TweenAnimation& animation = Animation(s);
        animation.Behaviour().onDestroy = behaviour;
        animation.GetGameObject().SetActive(true);
        h.RunFor(0.1f);
        Destroy(animation.GetGameObject());
        h.RunFor(0.3f);
        EXPECT_NEAR(thing->LocalPosition().x, x, 0.2f);
    }
    EXPECT_TRUE(h.Log().Errors().empty()) << frameworktest::ErrorText(h.Log());
}

TEST_F(TweenComponentsTest, CompletingOnDisableRaisesCompleteThenKillEventsAndHandlers) {
    TweenSettings s = Settings(AnimationType::LocalMove);
    s.vector3Value = {1, 0, 0};
    std::vector<std::string> order;
    // This listener must stay silent. When a single animation plays the record, the component puts
    // its own callbacks in place of the record's, so the expected order has no entry for it.
    s.onCompleteEvent.AddListener([&] { order.push_back("record complete"); });
    TweenAnimation& animation = Animation(s);
    animation.Behaviour().onDisable = framework::OnDisableBehaviour::Complete;
    auto& events = animation.Behaviour().events;
    events.onStart.AddListener([&] { order.push_back("start event"); });
    events.onComplete.AddListener([&] { order.push_back("complete event"); });
    events.onKill.AddListener([&] { order.push_back("kill event"); });
    animation.OnStart([&] { order.push_back("start handler"); })
        .OnComplete([&] { order.push_back("complete handler"); })
        .OnKill([&] { order.push_back("kill handler"); });
    animation.GetGameObject().SetActive(true);
    h.RunFor(0.05f);
    // Completion happens inside this call: the position and the order are checked with no frame in
    // between. For each moment the event comes before the handler, and complete comes before kill.
    animation.GetGameObject().SetActive(false);
    EXPECT_TRUE(Near(thing->LocalPosition(), {1, 0, 0}));
    EXPECT_EQ(order, (std::vector<std::string>{"start event", "start handler", "complete event", "complete handler",
                                               "kill event", "kill handler"}))
        << "the component's callbacks replace the record's own";
}

TEST_F(TweenComponentsTest, ASequencePlaysItsRecordsInTurnOrSideBySideAndRaisesTheirEvents) {
    auto& sequence = Component<framework::TweenSequence>();
    TweenSettings move = Settings(AnimationType::LocalMove);
    move.vector3Value = {1, 0, 0};
    TweenSettings fade = Settings(AnimationType::UICanvasGroupFade);
    fade.floatValue = 0.0f;
    // A parallel record starts together with the one before it in the list, so both are halfway at
    // 0.1 s and the whole sequence lasts 0.2 s instead of 0.4 s.
    fade.isParallel = true;
    int fadeStarted = 0;
    // Within a sequence the listeners of each record do fire, unlike in a single TweenAnimation.
    // It is added before the record is copied into the list, since the copy would not see a later
    // one.
    fade.onStartEvent.AddListener([&] { ++fadeStarted; });
    sequence.Tweens() = {move, fade};
    int completed = 0;
    sequence.OnComplete([&] { ++completed; });
    sequence.GetGameObject().SetActive(true);
    h.RunFor(0.1f);
    EXPECT_GT(thing->LocalPosition().x, 0.2f);
    EXPECT_LT(group->Alpha(), 0.8f) << "side by side";
    EXPECT_EQ(fadeStarted, 1);
    h.RunFor(0.15f);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(group->Alpha(), 0.0f, 1e-4f);

    // In turn: the second starts when the first ends.
    group->SetAlpha(1.0f);
    auto& inTurn = Component<framework::TweenSequence>("InTurn");
    fade.isParallel = false;
    // The target already stands at x = 1, yet the move still takes up its 0.2 s. The fade
    // therefore waits at 0.15 s, with alpha still 1, and has finished by 0.45 s, past the total of
    // 0.4 s.
    inTurn.Tweens() = {move, fade};
    inTurn.GetGameObject().SetActive(true);
    h.RunFor(0.15f);
    EXPECT_NEAR(group->Alpha(), 1.0f, 1e-4f);
    h.RunFor(0.3f);
    EXPECT_NEAR(group->Alpha(), 0.0f, 1e-4f);

    // One record is not a sequence.
    auto& single = Component<framework::TweenSequence>("Single");
    single.Tweens() = {move};
    single.GetGameObject().SetActive(true);
    // The refusal comes out as a logged exception and does not escape from SetActive. The text is
    // matched as it stands, so a change to the wording has to be made in both places.
    EXPECT_TRUE(frameworktest::HasLine(h.Log(), LogLevel::Exception, "Sequence cann't contains less than 2 tweens!"));
    EXPECT_FALSE(single.CurrentTween().IsActive());

    // The editor's helpers.
    single.AddNew(true);
    // With true, AddNew appends a copy of the last record, so the end value of the move reappears.
    EXPECT_EQ(single.Tweens().back().vector3Value, move.vector3Value);
    // With false it appends a new record marked as a sequence element. The failed start left the
    // list alone, so the size is 1 + 1 + 1 = 3.
    single.AddNew(false);
    EXPECT_TRUE(single.Tweens().back().isSequenceElement);
    EXPECT_EQ(single.Tweens().size(), 3u);
}

}  // namespace
