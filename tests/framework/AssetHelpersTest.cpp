// KeyedAssetService, CanvasScalerCustom and SingletonDataAsset.
#include <gtest/gtest.h>

#include <string>

#include "FrameworkTestSupport.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/utils/CanvasScalerCustom.h"
#include "framework/utils/KeyedAssetService.h"
#include "framework/utils/SingletonDataAsset.h"
#include "support/Harness.h"

using namespace engine;
using framework::CanvasScalerCustom;
using framework::KeyedAssetService;

namespace {

class KeyedAssetServiceTest : public ::testing::Test {
protected:
    // The root is set before each test so that keys such as "Thing" are looked up among the
    // fixtures.
    void SetUp() override { AssetDatabase::SetRoot(frameworktest::FixtureRoot()); }
    engine::testing::Harness h;
};

// The callback gets nothing first; only then is the failure logged with the service's tag.
TEST_F(KeyedAssetServiceTest, AFailedLoadCallsBackWithNothingThenLogs) {
    bool called = false;
    // Starts as true so that a callback which never samples the log cannot pass the check below.
    bool loggedBeforeCallback = true;
    KeyedAssetService::LoadAssetAsyncByReference<Template>({"NoSuchKey"}, [&](Template* result) {
        called = true;
        EXPECT_EQ(result, nullptr);
        loggedBeforeCallback = h.Log().Contains("[KeyedAssetService]");
    });
    ASSERT_TRUE(h.RunUntil([&] { return called; }, 1.0f));
    EXPECT_FALSE(loggedBeforeCallback);
    EXPECT_TRUE(frameworktest::HasLine(h.Log(), LogLevel::Error, "[KeyedAssetService]: AsyncOperationStatus.Failed "))
        << frameworktest::ErrorText(h.Log());
}

TEST_F(KeyedAssetServiceTest, AnInstanceArrivesUnderItsParentAndIsReleased) {
    GameObject& parent = h.Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    // A Ref turns false once its object is gone, so the same handle tells of arrival here and of
    // destruction at the end.
    Ref<GameObject> instance;
    KeyedAssetService::InstantiateAsync({"Thing"}, [&](GameObject* made) { instance = made; }, &parent.GetTransform());
    ASSERT_TRUE(h.RunUntil([&] { return static_cast<bool>(instance); }, 1.0f));
    EXPECT_EQ(instance->GetTransform().Parent(), &parent.GetTransform());
    // The local position is kept under the moved parent; were the world position kept instead, x
    // would read -10 here.
    EXPECT_EQ(instance->GetTransform().LocalPosition(), glm::vec3(0, 1, 0));
    EXPECT_TRUE(h.Log().Errors().empty()) << frameworktest::ErrorText(h.Log());

    EXPECT_TRUE(KeyedAssetService::Release(instance));
    h.Step(1);
    EXPECT_FALSE(instance);
}

// A match of 0 scales by width and 1 by height. The size in inches is the pixel diagonal over the
// dots per inch: 2048 x 1536 gives 2560 / 264, about 9.7, while 1920 x 1080 gives about 2203 / 339
// = 6.5. The 2400 x 1080 screen stays at 0 even at 100 dots per inch, where it measures some 26
// inches.
TEST(CanvasScalerCustomTest, LargeSquarishScreensScaleByHeight) {
    struct Case {
        int width, height;
        float dpi, match;
    };
    for (const Case& c : {Case{2400, 1080, 400, 0},   // ratio 2: by width whatever the size
                          Case{2400, 1080, 100, 0},
                          Case{2048, 1536, 264, 1},   // a 9.7-inch tablet
                          Case{1536, 2048, 264, 1},   // the same, upright
                          Case{1920, 1080, 339, 0},   // a 6.5-inch phone
                          Case{1920, 1080, 0, 0},     // no dots per inch reported
                          Case{0, 1080, 100, 0}}) {   // no width reported
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " @" + std::to_string(c.dpi));
        EXPECT_EQ(CanvasScalerCustom::MatchFor(c.width, c.height, c.dpi), c.match);
    }
}

TEST(CanvasScalerCustomTest, SetsTheScalerOnItsFirstFrameAndLogsTheInches) {
    engine::testing::Harness h;
    // The diagonal is 2560 pixels, so 256 dots per inch gives the whole number 10 that the log
    // line is checked for.
    Screen::Set(2048, 1536, 256);
    GameObject& canvas = h.Create("Canvas");
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    canvas.AddComponent<CanvasScalerCustom>();
    // Adding the component does not touch the scaler yet; the value changes during the next step.
    EXPECT_EQ(scaler.MatchWidthOrHeight(), 0.0f);
    h.Step(1);
    EXPECT_EQ(scaler.MatchWidthOrHeight(), 1.0f);
    EXPECT_TRUE(frameworktest::HasLine(h.Log(), LogLevel::Info, "Getting device inches: 10"));
}

class WheelSettings final : public framework::SingletonDataAsset<WheelSettings> {
public:
    int spins = 3;
    static void Describe(TypeBuilder<WheelSettings>& b) { b.Name("assethelperstest::WheelSettings"); }
};

TEST(SingletonDataAssetTest, WithoutAStoredAssetItIsOneFreshInstance) {
    engine::testing::Harness h;
    TypeRegistry::Instance().Register<WheelSettings>();
    EXPECT_EQ(WheelSettings::FileAssetPath(), "WheelSettings");
    EXPECT_EQ(WheelSettings::FileAssetFullPath(), "Assets/Resources/WheelSettings.asset");
    WheelSettings& first = WheelSettings::Instance();
    // Moved away from the default of 3, so a second, newly made instance would show up in the last
    // check.
    first.spins = 5;
    EXPECT_EQ(&WheelSettings::Instance(), &first);
    EXPECT_EQ(WheelSettings::Instance().spins, 5);
}

}  // namespace
