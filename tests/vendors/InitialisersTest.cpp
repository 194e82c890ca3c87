// The SDK initialisers: their debug lines, the ad SDK's wait for its "initialised" flag, the Firebase services'
// handlers, and the keep-rules file of the build-time step.
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "VendorsTestSupport.h"
#include "vendors/appsflyer/AppsFlyerInit.h"
#include "vendors/bright/BrightSDKInit.h"
#include "vendors/devtodev/DevToDevBuildPipelineHelper.h"
#include "vendors/devtodev/DevToDevInit.h"
#include "vendors/firebase/FirebaseCrashlytics.h"
#include "vendors/firebase/FirebaseImpressionHandler.h"
#include "vendors/gameanalytics/GameAnalyticsInit.h"
#include "vendors/gameservices/GameServicesInit.h"
#include "vendors/googleplay/AndroidTune.h"
#include "vendors/ios/IOSAttInit.h"
#include "vendors/sabrik/SabrikInit.h"

using namespace vendors;
using engine::LogLevel;

namespace {

class Initialisers : public vendorstest::VendorTest {};

// Runs twelve initialisers through the common interface and expects eleven lines, as one of them
// writes elsewhere. Their order here is the order of the expected lines.
TEST_F(Initialisers, FinishAtOnceAndWriteTheirDebugLineToTheEngineLog) {
    // Without this flag the ad SDK's task would stay pending and the completion check in the loop
    // would fail.
    ApplovingInit::IsInitialized = true;  // the vendor's callback came
    FirebaseInit::SetIsInited(true);
    std::vector<std::unique_ptr<toolkit::ISDKInit>> owned;
    owned.push_back(std::make_unique<ApplovingInit>());
    owned.push_back(std::make_unique<DevToDevInit>());
    owned.push_back(std::make_unique<FirebaseInit>());
    owned.push_back(std::make_unique<FirebaseImpressionHandler>());
    owned.push_back(std::make_unique<FirebaseCrashlytics>());
    owned.push_back(std::make_unique<GameAnalyticsInit>());
    owned.push_back(std::make_unique<AndroidTune>());
    owned.push_back(std::make_unique<IOSAttInit>());
    owned.push_back(std::make_unique<SabrikInit>());
    owned.push_back(std::make_unique<BrightSDKInit>());
    owned.push_back(std::make_unique<GameServicesInit>());
    // Plain pointers are needed because ownership is mixed: `owned` holds most of the
    // initialisers, while the last one belongs to its scene object and must not be deleted here.
    std::vector<toolkit::ISDKInit*> inits;
    for (auto& i : owned) inits.push_back(i.get());
    inits.push_back(&h.Create("AppsFlyer").AddComponent<AppsFlyerInit>());  // it lives on a scene object

    for (toolkit::ISDKInit* init : inits) {
        auto task = init->InitializeAsync();
        // typeid of the object gives the name of its actual class, which tells which initialiser
        // failed.
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << typeid(*init).name();
        init->DebugInitilize();
    }
    std::vector<std::string> lines;
    // The filter keeps only info lines with the initialisers' prefix, so other log output doesn't
    // disturb the comparison.
    for (const auto& e : h.Log().Entries())
        if (e.level == LogLevel::Info && e.text.starts_with("[SDKes] ")) lines.push_back(e.text);
    // The whole list is compared, so a missing, doubled or misplaced line fails.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[SDKes] Applovin Initilize", "[SDKes] DevToDevInit Initilize",
                         "[SDKes] FirebaseApp Initilize", "[SDKes] Firebase Analytics Initilize",
                         "[SDKes] FirebaseCrashlytics Initilize", "[SDKes] GameAnalytics Initilize",
                         "[SDKes] AndroidTune initialized", "[SDKes] Sabrik Initilize", "[SDKes] BrightSDKInit",
                         "[SDKes] GameServices Initilize", "[SDKes] AppsFlyer Initilize"}))
        << "the tracking-permission line goes to the silent toolkit logger";
    EXPECT_TRUE(h.Log().Errors().empty()) << engine::testing::ErrorText(h.Log());
}

// When the flag is already set there is no wait, and the consent mark is left out too; it is then
// written only by AfterConsentCallback.
TEST_F(Initialisers, TheAdSdkAlreadyInitialisedFinishesAtOnceWithoutMarkingConsent) {
    ApplovingInit::IsInitialized = true;
    ApplovingInit init;
    EXPECT_TRUE(init.InitializeAsync().IsCompletedSuccessfully());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("AcceptedConcent"));

    init.AfterConsentCallback();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AcceptedConcent"), 1);
}

// The opposite case: with the flag unset, the mark is stored inside the call and the task then
// looks at the flag once a frame.
TEST_F(Initialisers, TheAdSdkMarksConsentFirstAndFinishesOnTheFirstFrameAfterItsFlagIsSet) {
    ApplovingInit init;
    auto task = init.InitializeAsync();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AcceptedConcent"), 1) << "stored before the first wait";
    // Thirty frames without a result show that the wait doesn't give up after a number of frames.
    h.Step(30);
    EXPECT_FALSE(task.IsDone()) << "the start-up waits here for as long as the vendor takes";

    // Setting the flag wakes nothing by itself. The task notices it during the next Step, which is
    // why it is still unfinished on the following line.
    ApplovingInit::IsInitialized = true;
    EXPECT_FALSE(task.IsDone()) << "it looks again only in the next frame";
    h.Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

// The services finish at once in both states; the state of the app decides only whether they
// subscribe to OnInitComplete.
TEST_F(Initialisers, FirebaseServicesAddAHandlerOnlyWhileTheAppIsNotInitialised) {
    FirebaseImpressionHandler analytics;
    FirebaseCrashlytics crashes;
    std::vector<toolkit::ISDKInit*> services{&analytics, &crashes};

    for (auto* service : services) EXPECT_TRUE(service->InitializeAsync().IsCompletedSuccessfully());
    // The event is static, so the count of 2 holds only if no handlers were left on it before this
    // test.
    EXPECT_EQ(FirebaseInit::OnInitComplete.HandlerCount(), 2u) << "one each, waiting for the app";
    FirebaseInit::OnInitComplete.Raise();  // what the vendor's "initialised" callback does; the handlers are empty

    FirebaseInit::SetIsInited(true);
    // The same two objects are initialised a second time. Had they subscribed again, the count
    // would be 4.
    for (auto* service : services) EXPECT_TRUE(service->InitializeAsync().IsCompletedSuccessfully());
    EXPECT_EQ(FirebaseInit::OnInitComplete.HandlerCount(), 2u) << "none added once the app is initialised";
}

class KeepRules : public vendorstest::VendorTest {
protected:
    // The project lies inside the harness's data folder, and `file` is derived from it, so
    // `project` must be declared first.
    std::filesystem::path project = h.DataFolder() / "project";
    std::filesystem::path file = project / "Assets/Plugins/Android/proguard-user.txt";
};

// The build step may run over and over in one project, so the second run has to end with the same
// content as the first.
TEST_F(KeepRules, RunTwiceLeaveOneFileWithItsTwoLines) {
    ASSERT_TRUE(DevToDevBuildPipelineHelper::CreateProguard(project)) << "the folder is made";
    // Cuts the file to its first 3 bytes. Appending to it, or skipping a file that already exists,
    // would both show up in the text comparison.
    std::filesystem::resize_file(file, 3);  // an edited file is written over
    ASSERT_TRUE(DevToDevBuildPipelineHelper::CreateProguard(project));

    EXPECT_EQ(engine::Files::ReadAllText(file),
              "-keep class com.devtodev.** { *; }\n"
              "-dontwarn com.devtodev.**\n");
    int files = 0;
    // Counts whatever lies in the folder, so a leftover of any name would raise the number above
    // 1.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(file.parent_path())) ++files;
    EXPECT_EQ(files, 1) << "no temporary is left beside it";
}

// A failure is returned as false and logged, not thrown, so the caller has to look at the result.
TEST_F(KeepRules, AFolderThatCannotBeMadeIsReportedAsAFailure) {
    std::filesystem::create_directories(project);
    // A plain file named Assets makes it impossible to create the folders below it. The stream is
    // a temporary, closed at the end of the statement, so the file is in place before the next
    // line.
    std::ofstream(project / "Assets") << "a file where the folder belongs";
    EXPECT_FALSE(DevToDevBuildPipelineHelper::CreateProguard(project));
    EXPECT_FALSE(h.Log().Errors().empty()) << "the failed write is logged";
}

}  // namespace
