#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/data/GameEvent.h"
#include "engine/data/GameEventListener.h"
#include "engine/data/RecordEvent.h"
#include "engine/data/StringEvent.h"
#include "support/Harness.h"

using namespace engine;

namespace {

struct PopupData {
    std::string text;
    int padding = 0;
};

class PopupEvent final : public RecordEvent<PopupData> {
public:
    static void Describe(TypeBuilder<PopupEvent>& b) { b.Name("datatest::PopupEvent"); }
};

class Stage {
public:
    explicit Stage(std::vector<std::string>& log, std::string id) : _log(log), _id(std::move(id)) {}
    void OnExit(const std::string& stageId) { _log.push_back(_id + " heard " + stageId); }
    void OnExitByValue(std::string stageId) { _log.push_back(_id + " copy " + stageId); }

private:
    std::vector<std::string>& _log;
    std::string _id;
};

}  // namespace

TEST(DataAssetEventTest, StringEventHasDelegateSemantics) {
    std::vector<std::string> log;
    StringEvent exit;
    Stage a(log, "a"), b(log, "b");
    exit.AddListener(&a, &Stage::OnExit);
    exit.AddListener(&b, &Stage::OnExitByValue);
    exit.AddListener(&a, &Stage::OnExit);  // twice: runs twice
    exit.Raise("s1");
    EXPECT_EQ(log, (std::vector<std::string>{"a heard s1", "b copy s1", "a heard s1"}));

    // Remove takes out the last equal handler only; a handler of another object stays.
    log.clear();
    EXPECT_TRUE(exit.RemoveListener(&a, &Stage::OnExit));
    exit.Raise("s2");
    EXPECT_EQ(log, (std::vector<std::string>{"a heard s2", "b copy s2"}));
    EXPECT_FALSE(exit.RemoveListener(&b, &Stage::OnExit));  // never added with that method
    EXPECT_EQ(exit.ListenerCount(), 2u);
}

TEST(DataAssetEventTest, ChangesDuringARaiseApplyFromTheNextRaise) {
    GameEvent e;
    std::vector<std::string> log;
    HandlerId second;
    e.AddListener([&] {
        log.push_back("first");
        e.RemoveListener(second);
        e.AddListener([&] { log.push_back("late"); });
    });
    second = e.AddListener([&] { log.push_back("second"); });
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    e.Raise();  // the removal and the addition made by the first raise now apply
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
    log.clear();
    e.RemoveAllListeners();
    e.Raise();
    EXPECT_TRUE(log.empty());
}

TEST(DataAssetEventTest, AThrowingListenerStopsTheRaiseAndReachesTheRaiser) {
    PopupEvent e;
    std::vector<std::string> log;
    e.AddListener(
        [&](const PopupData& d) { log.push_back("shown " + d.text + " " + std::to_string(d.padding)); });
    e.AddListener([](const PopupData&) { throw std::runtime_error("popup missing"); });
    e.AddListener([&](const PopupData&) { log.push_back("after"); });
    EXPECT_THROW(e.Raise(PopupData{"Tap here", 12}), std::runtime_error);
    EXPECT_EQ(log, std::vector<std::string>{"shown Tap here 12"});
}

TEST(DataAssetEventTest, EventsAreRegisteredDataAssets) {
    auto& registry = TypeRegistry::Instance();
    for (const char* name : {"engine::GameEvent", "engine::StringEvent"}) {
        const TypeInfo* info = registry.Find(name);
        ASSERT_NE(info, nullptr) << name;
        ASSERT_TRUE(info->makeObject) << name;
        EXPECT_NE(dynamic_cast<DataAsset*>(info->makeObject().get()), nullptr) << name;
    }
}

TEST(DataAssetEventTest, ListenerComponentRespondsOnlyWhileEnabled) {
    engine::testing::Harness h;
    GameEvent raised;
    auto& object = h.Create("Listener");
    auto& listener = object.AddComponent<GameEventListener>();
    int responses = 0;
    listener.Response().AddListener([&] { ++responses; });
    listener.SetEvent(&raised);  // already enabled: subscribes now
    raised.Raise();
    EXPECT_EQ(responses, 1);
    object.SetActive(false);
    raised.Raise();
    EXPECT_EQ(responses, 1);
    EXPECT_EQ(raised.ListenerCount(), 0u);
    object.SetActive(true);
    raised.Raise();
    EXPECT_EQ(responses, 2);
    Destroy(object);
    h.Step();
    EXPECT_EQ(raised.ListenerCount(), 0u);
}
