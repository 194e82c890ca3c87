/*
 * Drives a PlayableDirector through simulated frames and checks which markers fire, in what order,
 * and where its clock ends up. The fixture builds a three-second asset with three markers whose
 * listeners append to one list, so a test can read the whole firing history from it, while the
 * stopped event raises a counter. Tests start playback themselves, then let the harness run frames
 * or call Advance directly. The last two tests cover a director that plays on awake and an asset
 * read from JSON.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/PlayableDirector.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// The listeners capture this and write into the fixture's own members. The director pointer does
// not own its component, which lives on an object created through the harness.
class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        asset.SetName("Level");
        asset.SetDuration(3.0);
        // Authored out of order: they fire by time.
        asset.AddMarker(2.0, "B");
        asset.AddMarker(0.5, "C");
        asset.AddMarker(1.0, "A");
        auto& o = h.Create("Timeline");
        director = &o.AddComponent<PlayableDirector>();
        director->SetPlayableAsset(&asset);
        // The loop variable is captured by value; it points at a string literal, so it stays valid
        // long after the loop has ended.
        for (const char* name : {"A", "B", "C"}) director->Bind(name).AddListener([this, name] { fired.push_back(name); });
        director->stopped.Add([this](PlayableDirector&) { ++stops; });
    }

    engine::testing::Harness h;
    TimelineAsset asset;
    PlayableDirector* director = nullptr;
    std::vector<std::string> fired;
    int stops = 0;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(TimelineTest, MarkersFireOnceInTimeOrderAndHoldKeepsTheLastFrame) {
    EXPECT_EQ(director->State(), PlayState::Paused);  // added before it had an asset: nothing to play on awake
    director->Play();
    EXPECT_EQ(director->State(), PlayState::Playing);
    // The running totals are 0.4, 1.1, 2.1 and 4.1 seconds, against markers at 0.5, 1.0 and 2.0
    // and an end at 3.0.
    h.RunFor(0.4f);
    EXPECT_TRUE(fired.empty());
    h.RunFor(0.7f);
    EXPECT_EQ(fired, (Names{"C", "A"}));
    h.RunFor(1.0f);
    EXPECT_EQ(fired, (Names{"C", "A", "B"}));
    h.RunFor(2.0f);
    EXPECT_EQ(fired, (Names{"C", "A", "B"}));
    // Holding clamps the clock to the duration exactly and stays in Playing, so reaching the end
    // raises no stopped event.
    EXPECT_EQ(director->GetTime(), 3.0);
    EXPECT_EQ(director->State(), PlayState::Playing);
    EXPECT_EQ(stops, 0);

    // The asset's own marker actions run too, before the director's bindings.
    asset.Markers()[0].actions.AddListener([this] { fired.push_back("asset B"); });
    // Moving the clock back makes B eligible again. From 1.5 one more second passes 2.0 but not
    // the earlier C and A. B is entry 0 of the marker list because it was added first: the list
    // keeps the authored order.
    director->SetTime(1.5);
    h.RunFor(1.0f);
    EXPECT_EQ(fired, (Names{"C", "A", "B", "asset B", "B"}));
}

TEST_F(TimelineTest, LoopFiresEveryMarkerAgainEachPass) {
    director->SetExtrapolationMode(DirectorWrapMode::Loop);
    director->Play();
    // Two full passes of 3 seconds leave 0.9, which passes C at 0.5 but not A at 1.0.
    h.RunFor(6.9f);
    EXPECT_EQ(fired, (Names{"C", "A", "B", "C", "A", "B", "C"}));
    EXPECT_NEAR(director->GetTime(), 0.9, 1e-3);

    // One long frame across several passes misses nothing.
    fired.clear();
    // Stop rewinds to zero, so the single step of 7.2 covers two passes and 1.2 seconds of a
    // third, reaching C and A. With no frame steps to add up, the time can be checked much more
    // tightly than above.
    director->Stop();
    director->Play();
    director->Advance(7.2);
    EXPECT_EQ(fired, (Names{"C", "A", "B", "C", "A", "B", "C", "A"}));
    EXPECT_NEAR(director->GetTime(), 1.2, 1e-9);
}

TEST_F(TimelineTest, WrapNoneStopsAtTheEndAndStopResetsForTheNextPlay) {
    director->SetExtrapolationMode(DirectorWrapMode::None);
    director->Play();
    // Half a second past the end: the director stops itself, raises the event once and returns its
    // clock to zero.
    h.RunFor(3.5f);
    EXPECT_EQ(fired, (Names{"C", "A", "B"}));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(director->State(), PlayState::Paused);
    EXPECT_EQ(director->GetTime(), 0.0);
    h.RunFor(1.0f);
    EXPECT_EQ(stops, 1);

    // Starts from zero again, so 0.6 seconds reach only C.
    director->Play();
    h.RunFor(0.6f);
    EXPECT_EQ(fired, (Names{"C", "A", "B", "C"}));
    director->Stop();
    director->Stop();  // already stopped: no second event
    EXPECT_EQ(stops, 2);
}

TEST_F(TimelineTest, PauseKeepsThePlaceAndAMarkerThatPausesHoldsItsTime) {
    director->Play();
    h.RunFor(0.7f);
    director->Pause();
    EXPECT_EQ(director->State(), PlayState::Paused);
    const double pausedAt = director->GetTime();
    h.RunFor(2.0f);
    EXPECT_EQ(director->GetTime(), pausedAt);
    EXPECT_EQ(fired, (Names{"C"}));
    // Carries on from about 0.7, so half a second more passes A at 1.0 without repeating C.
    director->Resume();
    h.RunFor(0.5f);
    EXPECT_EQ(fired, (Names{"C", "A"}));

    // A second marker at A's time; A's calls pause the timeline, which stops right there.
    fired.clear();
    asset.AddMarker(1.0, "A2");
    director->Bind("A2").AddListener([this] { fired.push_back("A2"); });
    // A second listener on A: its name is recorded first, then the pause takes effect before A2,
    // which shares the same time, can fire.
    director->Bind("A").AddListener([this] { director->Pause(); });
    // Stop is needed to rewind; Play alone would go on from about 1.2, already past both markers.
    director->Stop();
    director->Play();
    h.RunFor(1.5f);
    EXPECT_EQ(fired, (Names{"C", "A"}));
    // The clock stays at the marker's exact time and not at the end of the frame that reached it.
    EXPECT_EQ(director->GetTime(), 1.0);
    director->Play();  // Play on a paused director continues
    // A2 is still pending at 1.0, so one frame is enough to fire it, and A is not repeated.
    h.Step();
    EXPECT_EQ(fired, (Names{"C", "A", "A2"}));
}

TEST_F(TimelineTest, PlayOnAwakeStartsAnAuthoredDirector) {
    // Until EndBatch the Awake call is held back, so the asset and the played listener are both in
    // place when playback starts.
    h.GetRuntime().BeginBatch();  // as a scene load does: fields first, then Awake
    auto& o = h.Create("Authored");
    auto& d = o.AddComponent<PlayableDirector>();
    d.SetPlayableAsset(&asset);
    int played = 0;
    d.played.Add([&](PlayableDirector&) { ++played; });
    EXPECT_EQ(d.State(), PlayState::Paused);
    h.GetRuntime().EndBatch();
    EXPECT_EQ(d.State(), PlayState::Playing);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(d.Duration(), 3.0);
    h.RunFor(1.0f);
    EXPECT_NEAR(d.GetTime(), 1.0, 1e-3);

    // A command in an authored action list can drive it.
    const TypeInfo* type = TypeRegistry::Instance().Find("engine::PlayableDirector");
    ASSERT_NE(type, nullptr);
    ASSERT_NE(type->FindCommand("Pause"), nullptr);
    // Commands are called through an untyped pointer with an argument list, which is empty for
    // Pause.
    type->FindCommand("Pause")->invoke(&d, {});
    EXPECT_EQ(d.State(), PlayState::Paused);
}

TEST(TimelineAssetTest, ReadsMarkersWithTheirActions) {
    engine::testing::Harness h;
    const TypeInfo* type = TypeRegistry::Instance().Find("engine::TimelineAsset");
    ASSERT_NE(type, nullptr);
    TimelineAsset asset;
    PlainLoadContext ctx("Level.json");
    // The second marker leaves out "actions", which is allowed, and the first has the later time
    // although it comes first in the file.
    TypeRegistry::Instance().ReadFields(*type, &asset, nlohmann::json::parse(R"({
        "_markers": [ { "time": 4, "name": "Run", "actions": [] }, { "time": 1.5, "name": "Open" } ] })"),
                                        ctx);
    ASSERT_EQ(asset.Markers().Size(), 2u);
    EXPECT_EQ(asset.Markers()[0].name, "Run");
    EXPECT_EQ(asset.FindMarker("Open")->time, 1.5);
    EXPECT_EQ(asset.Duration(), 4.0);  // no duration given: up to the last marker
    // A marker entry must be an object; a bare number is reported as a content error.
    EXPECT_THROW(TypeRegistry::Instance().ReadFields(*type, &asset, nlohmann::json::parse(R"({"_markers": [3]})"), ctx),
                 ContentError);
}
