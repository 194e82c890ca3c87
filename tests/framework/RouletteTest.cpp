// The bonus wheel: the arrow's arithmetic (its ends, the step it is over, the order slots are numbered in), the
// swing over curved wheels and straight rows, and Collect and Decline through the toolkit's built-in ads.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "FrameworkTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/roulette/CurvedRoulette.h"
#include "framework/roulette/RouletteManager.h"
#include "framework/roulette/SimpleRoulette.h"
#include "support/Harness.h"
#include "toolkit/ads/AdManager.h"
#include "toolkit/events_observer/EventsObserver.h"
#include "toolkit/infrastructure/TorvexToolKit.h"

using namespace engine;
using framework::Arrow;

namespace {

// Keeps each call in order, so a test can check how often it was told a result and not just the
// last value.
struct RecordingListener final : framework::IRouletteListener {
    std::vector<int> results;
    int declines = 0;
    void OnGetResult(int boost) override { results.push_back(boost); }
    void OnDecline() override { ++declines; }
};

// Build puts together a wheel, its arrow and its manager in code, and StartToolkit brings up the
// ads for the tests that collect. The arrow reports slot indexes, the wheel turns them into
// multipliers, and the manager passes the outcome to the listener.
class RouletteTest : public ::testing::Test {
protected:
    ~RouletteTest() override {
        // The observer is a singleton that outlives the fixture, and the handler captures this, so
        // it has to be removed before the members go. Tests that never called StartToolkit get
        // here with a default id.
        toolkit::EventsObserver::Instance().UnsubscribeFromEvent("RewardedRequest", _requests);
    }

    // A wheel of `boosts` under a canvas: curved over `angle` degrees, or a straight row of `rowWidth` when the
    // angle is 0. The arrow swings in `duration` seconds there and back.
    template <class Wheel>
    void Build(std::vector<int> boosts, float angle, float duration, float rowWidth = 0.0f) {
        GameObject& canvas = h.Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        GameObject& root = h.Create("Wheel", &canvas.GetTransform());
        // The root stays inactive until every field is set, which also holds back the arrow and
        // the slots below it. Activated earlier, the components would start with empty references.
        root.SetActive(false);
        root.AddComponent<RectTransform>();
        GameObject& arrowGo = h.Create("Arrow", &root.GetTransform());
        arrowGo.AddComponent<RectTransform>();
        arrowGo.AddComponent<CanvasGroup>();
        GameObject& pointerGo = h.Create("Pointer", &arrowGo.GetTransform());
        pointerGo.AddComponent<RectTransform>();
        GameObject& labelGo = h.Create("Label", &root.GetTransform());
        labelGo.AddComponent<RectTransform>();
        label = &labelGo.AddComponent<Text>();
        std::map<std::string, Object*> refs{{"pointer", &pointerGo}, {"arrow", &arrowGo}, {"label", &labelGo}};
        nlohmann::json slices = nlohmann::json::array(), slicesTr = nlohmann::json::array();
        // The multipliers and the slot transforms go into two parallel arrays, where entry i of
        // both describes the same slot.
        for (std::size_t i = 0; i < boosts.size(); ++i) {
            GameObject& slot = h.Create("Slot" + std::to_string(i), &root.GetTransform());
            slot.AddComponent<RectTransform>();
            slots.push_back(&slot.GetTransform());
            refs["slot" + std::to_string(i)] = &slot;
            slices.push_back({{"boost", boosts[i]}});
            slicesTr.push_back({{"ref", "slot" + std::to_string(i)}});
        }
        arrow = &arrowGo.AddComponent<Arrow>();
        pointer = &pointerGo.GetTransform();
        // The component swings a separate pointer object, so the arrow's rotation and the
        // pointer's position and scale are checked apart.
        frameworktest::Configure(*arrow, {{"_arrow", {{"ref", "pointer"}}}}, refs);
        auto& w = root.AddComponent<Wheel>();
        wheel = &w;
        nlohmann::json fields = {{"slices", slices}, {"slicesTr", slicesTr}, {"_arrow", {{"ref", "arrow"}}},
                                 {"angleWheel", angle}, {"arrowDuration", duration}, {"offsetYarrow", 100}};
        // Only a row needs a size; a curved wheel keeps the one it has.
        if (rowWidth > 0) fields["_rectSize"] = {rowWidth, 100};
        frameworktest::Configure(w, fields, refs);
        manager = &root.AddComponent<framework::RouletteManager>();
        // The wheel and the manager share the root, so the reference by which the manager finds
        // its wheel points at its own object.
        refs["wheel"] = &root;
        frameworktest::Configure(*manager, {{"roulette", {{"ref", "wheel"}}}, {"_label", {{"ref", "label"}}}}, refs);
        root.SetActive(true);
        manager->SetListener(&listener);
        // Connected after activation but before any Activate, so the first index of a run is not
        // missed.
        arrow->OnValueChanged.Add([this](int index) { reported.push_back(index); });
    }
    void StartToolkit() {
        // Subscribed before the toolkit starts, so no request can go by unrecorded.
        _requests = toolkit::EventsObserver::Instance().SubscribeToEvent("RewardedRequest", [this](toolkit::EventPayload* p) {
            requests.push_back(p->Get<std::string>("ad_placement"));
        });
        toolkit::TorvexToolKit::Instance().Initilize();
        // The manager pointer can be null until the toolkit has come up, so it is tested before it
        // is asked whether it is ready.
        ASSERT_TRUE(h.RunUntil([] {
            auto* ads = toolkit::TorvexToolKit::Instance().adManager();
            return ads && ads->IsReady();
        }, 2.0f));
    }
    // Local angles can be reported from 0 to 360, so 300 is turned into -60 to compare with the
    // signed ends.
    float ArrowZ() const { return Arrow::Wrap(arrow->GetTransform().LocalEulerAngles().z); }
    // The highlighted slot: the one scaled up.
    int Highlighted() const {
        // Gives -1 when no slot is enlarged. The threshold lies a little above the normal scale of
        // 1, so rounding does not count as a highlight.
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i]->LocalScale().x > 1.1f) return static_cast<int>(i);
        return -1;
    }

    engine::testing::Harness h;
    Arrow* arrow = nullptr;
    Transform* pointer = nullptr;
    framework::BaseRoulette* wheel = nullptr;
    framework::RouletteManager* manager = nullptr;
    Text* label = nullptr;
    std::vector<Transform*> slots;
    RecordingListener listener;
    std::vector<int> reported;
    std::vector<std::string> requests;
    HandlerId _requests;
};

TEST(ArrowArithmetic, TheWrapKeepsTheSignOfItsModulo) {
    struct Case {
        float angle, wrapped;
    };
    // The angle is first reduced modulo 360 with its sign kept, and then 360 is taken off only
    // above 180. So 449 gives 89 and 271 gives -89, while -270 stays -270 and is not turned into
    // 90.
    for (Case c : std::vector<Case>{{0, 0}, {89, 89}, {180, 180}, {181, -179}, {271, -89}, {449, 89}, {360, 0},
                                    {-90, -90}, {-270, -270}, {-450, -90}}) {
        SCOPED_TRACE(c.angle);
        EXPECT_FLOAT_EQ(Arrow::Wrap(c.angle), c.wrapped);
    }
}

TEST(ArrowArithmetic, HalfATurnWithoutOffsetTakesMinusTwoAndKeepsIt) {
    Arrow::Data data(5, 180.0f, 0.0f, 2.0f, 100.0f);
    // The first call sets the offset to -2 and returns 180 - 2 = 178. The second has to give 178
    // again and not 176.
    EXPECT_FLOAT_EQ(data.angleWithOffset(), 178.0f);
    EXPECT_FLOAT_EQ(data.angleOffset, -2.0f);
    EXPECT_FLOAT_EQ(data.angleWithOffset(), 178.0f) << "the offset is kept, not added again";
    EXPECT_FLOAT_EQ(data.angleOffset, -2.0f);
    // An offset given by the caller is used as it is: 180 + 10 = 190, without the extra -2.
    Arrow::Data offset(5, 180.0f, 10.0f, 2.0f, 100.0f);
    EXPECT_FLOAT_EQ(offset.angleWithOffset(), 190.0f);
}

TEST(ArrowArithmetic, StepsOfCurvedWheelsAndRows) {
    // 5 slots over 120 degrees: 2, 1, 0, -1, -2; 6 slots have no step 0; a row counts its x the same way.
    Arrow::Data five(5, 120.0f, 0.0f, 2.0f, 0.0f);
    std::vector<int> steps;
    // Each slot spans 120 / 5 = 24 degrees. An angle of 30 is 1.25 slots from the middle and gives
    // 1, and 305 counts as -55, a little over two slots, and gives -2. The end itself, 60, is 2.5
    // slots out and still gives 2, so no step lies beyond the last slot.
    for (float z : {60.0f, 50.0f, 30.0f, 0.0f, 359.0f, 330.0f, 305.0f}) steps.push_back(Arrow::StepOf(five, z));
    EXPECT_EQ(steps, (std::vector<int>{2, 2, 1, 0, 0, -1, -2}));
    Arrow::Data six(6, 120.0f, 0.0f, 2.0f, 0.0f);
    std::set<int> sixSteps;
    // Negative angles are passed as 300 to 360, the way a transform reports them. With an even
    // count the middle is a border between two slots, so the numbering skips 0.
    for (float z = -60.0f; z <= 60.0f; z += 0.5f) sixSteps.insert(Arrow::StepOf(six, z < 0 ? z + 360.0f : z));
    EXPECT_EQ(sixSteps, (std::set<int>{-3, -2, -1, 1, 2, 3}));
    Arrow::Data row(6, 2.0f, 0.0f, {600.0f, 100.0f}, 0.0f);
    std::set<int> rowSteps;
    // The row is 600 wide, so its ends are at -300 and 300 and each of the six slots takes 100.
    for (float x = -300.0f; x <= 300.0f; x += 1.0f) rowSteps.insert(Arrow::StepOf(row, x));
    EXPECT_EQ(rowSteps, (std::set<int>{-3, -2, -1, 1, 2, 3}));
    Arrow::Data one(1, 120.0f, 0.0f, 2.0f, 0.0f);
    // A single slot is step 0 even at the ends of the arc.
    for (float z : {60.0f, 0.0f, 300.0f}) EXPECT_EQ(Arrow::StepOf(one, z), 0);
}

TEST_F(RouletteTest, HalfATurnWithoutOffsetSwingsFrom89ToMinus89) {
    Build<framework::CurvedRoulette>({1, 2, 3}, 180.0f, 2.0f);
    manager->Activate();
    // Half of 178 degrees lies on each side of the middle. With a full 180 the two ends would be
    // exactly opposite and the shorter way between them undecided.
    EXPECT_FLOAT_EQ(arrow->MinAngle(), 89.0f);
    EXPECT_FLOAT_EQ(arrow->MaxAngle(), -89.0f);
    // Activate puts the arrow at its start end at once, before any frame has run.
    EXPECT_NEAR(ArrowZ(), 89.0f, 1e-3f);
    float lowest = 90.0f, highest = -90.0f;
    for (int i = 0; i < 180; ++i) {
        h.Step();
        lowest = std::min(lowest, ArrowZ());
        highest = std::max(highest, ArrowZ());
    }
    EXPECT_NEAR(lowest, -89.0f, 0.5f);
    EXPECT_NEAR(highest, 89.0f, 0.5f);
}

TEST_F(RouletteTest, FiveCurvedSlotsAreReportedFromTheStartEndAndBackWithTheirMultipliers) {
    Build<framework::CurvedRoulette>({2, 3, 5, 3, 2}, 120.0f, 2.0f);
    std::vector<int> boosts;
    // The wheel's event carries the multiplier, while the arrow's event, recorded by the fixture,
    // carries the slot index.
    wheel->OnValueChanged.Add([&](int boost) { boosts.push_back(boost); });
    manager->Activate();
    h.Step();
    EXPECT_EQ(reported, std::vector<int>{0}) << "at once: the arrow starts at an end";
    EXPECT_EQ(Highlighted(), 0);
    EXPECT_EQ(label->GetText(), "Collect! x2");
    h.RunFor(0.5f + 2.0f - 0.1f);  // the fade, then one swing there and nearly back
    // A slot is reported when the arrow enters it. The far slot 4 therefore appears once, though
    // the arrow turns round inside it: five reports out and four back.
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1, 0}));
    EXPECT_EQ(boosts, (std::vector<int>{2, 3, 5, 3, 2, 3, 5, 3, 2}));
    // A new run starts at the same end, where the arrow already is, and keeps the numbering learned.
    manager->Activate();
    h.RunFor(1.5f);
    // Skips the nine entries of the first run. Slot 0 was the last one reported and the arrow is
    // still over it, so the new run begins with 1. The 1.5 seconds cover the 0.5 of fade and one
    // way of 1.0.
    EXPECT_EQ(std::vector<int>(reported.begin() + 9, reported.end()), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RouletteTest, ASixSlotRowHasSixSlotsAndNoneAtTheMiddle) {
    Build<framework::SimpleRoulette>({1, 2, 3, 3, 2, 1}, 0.0f, 2.0f, 600.0f);
    manager->Activate();
    // After the fade, one second is half of the two-second cycle, so the arrow has crossed the row
    // once.
    h.RunFor(0.5f + 1.0f);
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // On a row the pointer moves along x and nothing is read from the rotation; half of 600 puts
    // the far end at 300.
    EXPECT_NEAR(pointer->LocalPosition().x, 300.0f, 15.0f) << "near the far end after half a swing";
}

TEST_F(RouletteTest, OneSlotNeverReportsAndCollectHandsZero) {
    StartToolkit();
    Build<framework::CurvedRoulette>({7}, 120.0f, 2.0f);
    manager->Activate();
    h.RunFor(3.0f);
    // The step is 0 everywhere, so it never changes and no slot is ever announced. The current
    // multiplier is therefore not set, and Collect hands over 0 and not the slot's 7.
    EXPECT_TRUE(reported.empty());
    manager->OnClickResult();
    EXPECT_EQ(listener.results, std::vector<int>{0});
}

TEST_F(RouletteTest, AnArcWiderThanHalfATurnSwingsRoundTheFarSide) {
    Build<framework::CurvedRoulette>({1, 2, 3, 4, 5}, 240.0f, 2.0f);
    manager->Activate();
    // Both start at the largest possible distance, so the first frame already replaces them.
    float nearestToMiddle = 180.0f, nearestToBack = 180.0f;
    for (int i = 0; i < 150; ++i) {
        h.Step();
        nearestToMiddle = std::min(nearestToMiddle, std::abs(ArrowZ()));
        nearestToBack = std::min(nearestToBack, 180.0f - std::abs(ArrowZ()));
    }
    // The ends are at 120 and -120. The shorter way between them is the 120 degrees through 180
    // and not the 240 through 0, so the distance from the middle does not fall below 120, less a
    // degree of tolerance.
    EXPECT_GE(nearestToMiddle, 119.0f) << "never through the middle";
    EXPECT_LT(nearestToBack, 2.0f) << "through the far side";
}

TEST_F(RouletteTest, CollectPunchesStopsAndPaysTheHighlightedMultiplierAfterBothVideos) {
    StartToolkit();
    Build<framework::CurvedRoulette>({2, 3, 5, 3, 2}, 120.0f, 2.0f);
    manager->Activate();
    // Only the middle slot pays 5, so waiting for that multiplier stops the arrow at a known
    // place.
    ASSERT_TRUE(h.RunUntil([&] { return wheel->CurrentBoost() == 5; }, 3.0f));
    const int highlighted = Highlighted();
    manager->OnClickResult();
    // One click asks for two placements in this order, and the result is there without a frame in
    // between. The listener is told once, not once for each video.
    EXPECT_EQ(requests, (std::vector<std::string>{"ad_rewarded_VALUE", "ad_rewarded_OnRoulette"}));
    EXPECT_EQ(listener.results, std::vector<int>{5});
    const float stoppedAt = ArrowZ();
    float largest = 1.0f;
    // The punch grows and falls back, so its peak has to be caught frame by frame; a single look
    // at the end would find only 1.
    for (int i = 0; i < 24; ++i) {
        h.Step();
        largest = std::max(largest, pointer->LocalScale().x);
    }
    EXPECT_GT(largest, 1.3f) << "the pointer punches";
    EXPECT_NEAR(pointer->LocalScale().x, 1.0f, 1e-3f) << "and settles";
    EXPECT_FALSE(arrow->IsEnabled());
    h.RunFor(1.0f);
    // A further second without movement shows that the arrow has stopped and is not just slowed by
    // the punch.
    EXPECT_FLOAT_EQ(ArrowZ(), stoppedAt);
    EXPECT_EQ(Highlighted(), highlighted);
}

TEST_F(RouletteTest, DeclineStopsAtOnceWithoutAPunch) {
    Build<framework::CurvedRoulette>({2, 3, 5, 3, 2}, 120.0f, 2.0f);
    manager->Activate();
    h.RunFor(1.0f);
    // Declining asks for no video, so this test runs without the toolkit.
    manager->OnClickDecline();
    EXPECT_EQ(listener.declines, 1);
    EXPECT_FALSE(arrow->IsEnabled());
    const float stoppedAt = ArrowZ();
    h.RunFor(1.0f);
    EXPECT_FLOAT_EQ(ArrowZ(), stoppedAt);
    // The comparison is exact: the scale was never touched, whereas a settled punch is only close
    // to 1.
    EXPECT_EQ(pointer->LocalScale(), glm::vec3(1.0f));
}

TEST_F(RouletteTest, ADeclineDuringTheFadeStartsNoSwing) {
    Build<framework::CurvedRoulette>({2, 3, 5}, 120.0f, 2.0f);
    manager->Activate();
    // 0.2 seconds lies within the 0.5 of fade that comes before the swing. The 1.5 after the
    // decline reach well past the moment the swing would have begun, so a start left pending would
    // move the arrow off its end at 120 / 2 = 60.
    h.RunFor(0.2f);
    manager->OnClickDecline();
    h.RunFor(1.5f);
    EXPECT_NEAR(ArrowZ(), 60.0f, 1e-3f) << "still at its start end";
    EXPECT_EQ(listener.declines, 1);
}

// Rewarded videos switched off, or asked for before the toolkit has started: Collect does nothing and the
// arrow swings on.
class RouletteWithoutVideos : public RouletteTest {
protected:
    // Shared by the tests below, which differ only in why no video is available. Collect has to
    // leave everything as it was: no result, no request, and the arrow still moving.
    void ExpectCollectDoesNothing() {
        Build<framework::CurvedRoulette>({2, 3, 5, 3, 2}, 120.0f, 2.0f);
        manager->Activate();
        h.RunFor(1.0f);
        manager->OnClickResult();
        EXPECT_TRUE(listener.results.empty());
        EXPECT_TRUE(requests.empty());
        const float z = ArrowZ();
        // Five frames are enough for the angle to differ, because the arrow is in mid swing one
        // second in.
        h.Step(5);
        EXPECT_NE(ArrowZ(), z) << "it swings on";
        EXPECT_TRUE(arrow->IsEnabled());
    }
};

TEST_F(RouletteWithoutVideos, SwitchedOff) {
    // Written before the toolkit starts, so the ads come up with rewarded videos already switched
    // off.
    PlayerPrefs::SetInt(toolkit::AdManager::kRewardedEnabledKey, 0);
    StartToolkit();
    ExpectCollectDoesNothing();
}

TEST_F(RouletteWithoutVideos, BeforeTheToolkitHasStarted) {
    ExpectCollectDoesNothing();
    // The warning names the placement that was asked for, which is the one trace the refused click
    // leaves.
    EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "Rewarded video \"VALUE\" is not available"));
}

}  // namespace
