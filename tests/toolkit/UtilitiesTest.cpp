// The toolkit's small pieces: the main-thread dispatcher, the text helpers, the link handler, the privacy popup
// and the editor attributes.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebBrowser.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fixtures/ToolkitTestSupport.h"
#include "toolkit/utils/ApplicationStatus.h"
#include "toolkit/utils/ConstData.h"
#include "toolkit/utils/Extensions.h"
#include "toolkit/utils/EditorAttributes.h"
#include "toolkit/utils/MainThreadDispatcher.h"
#include "toolkit/utils/TextLinkHandler.h"
#include "toolkit/utils/UserConsentUI.h"

using namespace toolkit;
using engine::LogLevel;

namespace {

// Remembers what the browser was asked to open.
class BrowserLauncher {
public:
    // The launcher captures `this`, so the object must stay where it was built for as long as it
    // is installed. Returning true reports the address as opened, and no real browser starts.
    BrowserLauncher() {
        engine::WebBrowser::SetLauncherForTesting([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The launcher is static and points into this object, so it is taken out before `opened` is
    // destroyed.
    ~BrowserLauncher() { engine::WebBrowser::SetLauncherForTesting({}); }
    std::vector<std::string> opened;
};

// Even a caller already on the main thread gets its action deferred, so code after
// ContinueOnMainThread can rely on the action not having run yet.
TEST(MainThreadDispatcher, RunsTheActionInALaterFrameEvenFromTheMainThread) {
    engine::testing::Harness h;
    MainThreadDispatcher::CaptureMainThread();
    int runs = 0;
    MainThreadDispatcher::ContinueOnMainThread([&] { ++runs; });
    EXPECT_EQ(runs, 0) << "never inside the call";
    h.Step();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(h.Log().Errors().empty());
}

// Posting and running are separated here: the worker ends before the frame starts, and the action
// must still run, on the thread that called CaptureMainThread.
TEST(MainThreadDispatcher, CarriesAWorkerThreadsActionToTheMainThread) {
    engine::testing::Harness h;
    MainThreadDispatcher::CaptureMainThread();
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> posted{false};
    // A default id stands for no thread, so the comparison below also fails if the action didn't
    // run at all.
    std::thread::id ranOn;
    std::thread worker([&] {
        MainThreadDispatcher::ContinueOnMainThread([&] { ranOn = std::this_thread::get_id(); });
        posted = true;
    });
    // The join guarantees that the action is posted before the frame, and it makes the plain
    // `ranOn` usable without a lock: the worker is gone when the main thread writes it.
    worker.join();
    ASSERT_TRUE(posted);
    h.Step();
    EXPECT_EQ(ranOn, mainThread);
}

// The dispatcher is bound to the runtime that was current at the capture. After that runtime ends,
// an action is dropped with an error in the log and isn't passed on to the next runtime.
TEST(MainThreadDispatcher, DropsTheActionOnceTheCapturedRuntimeHasShutDown) {
    {
        // The inner block destroys this harness, and with it the captured runtime, before the
        // second one is built.
        engine::testing::Harness first;
        MainThreadDispatcher::CaptureMainThread();
    }
    engine::testing::Harness h;  // nothing captured this one
    bool ran = false;
    MainThreadDispatcher::ContinueOnMainThread([&] { ran = true; });
    // Two frames leave room for an action that would arrive late.
    h.Step(2);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(engine::testing::HasLine(h.Log(), LogLevel::Error, "MainThreadDispatcher: Action is null"));
}

// Unlike the tests above, this one doesn't call CaptureMainThread itself; loading a scene has to
// bring the capture about.
TEST(MainThreadDispatcher, IsCapturedByTheStartUpHookBeforeTheFirstScene) {
    engine::testing::Harness h;
    engine::AssetDatabase::SetRoot(toolkittest::FixtureRoot());
    ASSERT_TRUE(engine::SceneManager::Current().LoadSceneAsync("Empty"));
    // The load is asynchronous, so a few frames pass before the dispatcher is tried.
    h.Step(4);
    bool ran = false;
    MainThreadDispatcher::ContinueOnMainThread([&] { ran = true; });
    h.Step();
    EXPECT_TRUE(ran) << engine::testing::ErrorText(h.Log());
}

// An underscore goes before a capital letter unless it starts the text or already follows an
// underscore: "ABTest" gives "a_b_test", while "Level_Start" doesn't get a second underscore.
// Letters outside ASCII pass through unchanged, as "Été" shows.
TEST(Extensions, FormatToLowerWithUnderscore) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"LevelStart", "level_start"}, {"L", "l"},          {"", ""},
                 {"ABTest", "a_b_test"},         {"Level_Start", "level_start"}, {"_Hidden", "_hidden"},
                 {"snake_case", "snake_case"},   {"Été", "Été"},     {"level9Up", "level9_up"}};
    for (const auto& c : cases) EXPECT_EQ(Extensions::FormatToLowerWithUnderscore(c.in), c.out) << c.in;
    // This helper only lowers the case, so "AB" becomes "ab" and not "a_b". A separator follows
    // the last pair as well, and callers get that trailing ", ".
    EXPECT_EQ(Extensions::FormatToLowerStringWithColon({{"Level", "Main"}, {"AB", "On"}}), "level:main, ab:on, ");
}

// The pairs come out in the order given, "z" before "a", so the output isn't sorted by key.
TEST(Extensions, ToJsonKeepsTheMapsOrderAndEscapesText) {
    EXPECT_EQ(Extensions::ToJson({}), "{}");
    EXPECT_EQ(Extensions::ToJson({{"z", "1"}, {"a", "2"}}), R"({"z":"1","a":"2"})");
    EXPECT_EQ(Extensions::ToJson({{"say \"hi\"", "back\\slash"}, {"line", "a\nb\tc\x01"}}),
              R"({"say \"hi\"":"back\\slash","line":"a\nb\tc\u0001"})");
    EXPECT_EQ(Extensions::ToJson({{"name", "Zoë"}}), "{\"name\":\"Zoë\"}");
    // The byte 0xff can't occur in UTF-8. It is replaced by U+FFFD, whose three bytes are EF BF
    // BD, so one bad value doesn't lose the whole object.
    EXPECT_EQ(Extensions::ToJson({{"bad", std::string("\xff", 1)}}), "{\"bad\":\"\xEF\xBF\xBD\"}")
        << "text that is not UTF-8 is replaced, not a failure";
}

// The first read in a frame fixes the answer for that frame. The override changes in between, yet
// the second read still says false until Step begins a new one.
TEST(ApplicationStatus, FollowsThePlatformsReachabilityFrameByFrame) {
    engine::testing::Harness h;
    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(ApplicationStatus::IsInternetReachable());
    engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(ApplicationStatus::IsInternetReachable()) << "an answer holds for its frame";
    h.Step();
    EXPECT_TRUE(ApplicationStatus::IsInternetReachable());
    // Clears the static override so that later tests aren't affected by it.
    engine::Reachability::SetOverride(std::nullopt);
}

// Covers the default warning text as well as the given one, and the position of the data folder in
// the export list, which is index 1.
TEST(EditorAttributes, KeepTheirValues) {
    EXPECT_EQ(ValidateAttribute("IsPositive").WarningMessage, "Invalid field value");
    EXPECT_EQ(ValidateAttribute("IsPositive", "Must be positive").WarningMessage, "Must be positive");
    EXPECT_TRUE(DisableIfAttribute("useCustomView").DisableValue());
    EXPECT_EQ(ButtonAttribute("Encrypt", "EncryptKeys").MethodName(), "EncryptKeys");
    EXPECT_EQ(ReadOnlyIfCustomAttribute("isAmazon").ConditionField, "isAmazon");
    EXPECT_EQ(ConstData::GetAllFilesToExportTorvexToolkit()[1], "Assets/Resources/ToolkitDataFiles");
}

// A text with three links on one line of an overlay canvas.
class TextLinks : public ::testing::Test {
protected:
    // Without word wrap the links stay on one line, so each has its whole area in a single box.
    // The links are indexed from 0 in the order of the text: privacy, terms, ftp, help.
    TextLinks() {
        auto& canvas = toolkittest::MakeCanvas(h);
        auto& label = toolkittest::MakeRect(h, "Label", canvas, {0, 0}, {540, 60});
        text = &label.AddComponent<engine::Text>();
        text->SetFontSize(24);
        text->SetWordWrap(false);
        text->SetText(R"(<link="http://example.com/privacy">Privacy</link> <link="terms">Terms</link> )"
                      R"(<link="ftp://www.example.com/f">Files</link> <link="www.example.com/help">Help</link>)");
        handler = &label.AddComponent<TextLinkHandler>();
        clicked = handler->OnClicked.Add([this] { ++clicks; });
        h.Step();
    }
    // The harness is declared first and so destroyed last; the handler component still exists when
    // this body unsubscribes.
    ~TextLinks() override { handler->OnClicked.Remove(clicked); }

    // The screen point in the middle of link i's box.
    glm::vec2 PointOnLink(int i) {
        // at() throws for a link or box that doesn't exist, so a layout change fails the test
        // instead of tapping a random point.
        const auto& box = text->Layout().links.at(static_cast<std::size_t>(i)).boxes.at(0);
        return ScreenPoint(box.x + box.width / 2, box.y + box.height / 2);
    }
    // A point of the label, from its top-left corner, y down (an overlay canvas: world units are pixels).
    glm::vec2 ScreenPoint(float localX, float localY) {
        std::array<glm::vec3, 4> corners;
        text->GetRectTransform().GetWorldCorners(corners);
        // Corner 1 is the top-left one. World y grows upwards and localY downwards, hence the
        // subtraction: in a label 60 high, localY 30 lands on the middle line.
        return {corners[1].x + localX, corners[1].y - localY};
    }

    engine::testing::Harness h;
    BrowserLauncher browser;
    engine::Text* text = nullptr;
    TextLinkHandler* handler = nullptr;
    engine::HandlerId clicked;
    int clicks = 0;
};

// Two results are kept apart: OnClicked is raised for each link tapped here, while the browser is
// asked only for addresses that look like web links.
TEST_F(TextLinks, OpenWebLinksAndReportEveryTappedLink) {
    toolkittest::TapAt(h, PointOnLink(0));
    EXPECT_EQ(browser.opened, (std::vector<std::string>{"http://example.com/privacy"}));
    EXPECT_EQ(clicks, 1);

    // "terms" is simply not opened, without an error, as the log check at the end shows. A game
    // can use such a link as its own signal.
    toolkittest::TapAt(h, PointOnLink(1));  // neither "www" nor "http": reported, not opened
    EXPECT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(clicks, 2);

    toolkittest::TapAt(h, PointOnLink(3));
    EXPECT_EQ(browser.opened.back(), "https://www.example.com/help") << "a www. address opens as https";
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(h.Log().Errors().empty());
}

// The ftp address contains "www" but carries another scheme, so it must be refused and must not be
// turned into an https address. The tap still counts as a click, and unlike "terms" it logs an
// error.
TEST_F(TextLinks, RefuseOtherSchemesAndIgnoreTapsBesideEveryLink) {
    toolkittest::TapAt(h, PointOnLink(2));
    EXPECT_TRUE(browser.opened.empty()) << "only http and https open";
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(h.Log().Errors().size(), 1u) << "the refusal is logged";

    // The point is 530 into a label 540 wide, beyond the last link but inside the label, so the
    // handler gets the tap and finds no link. The count stays at 1.
    toolkittest::TapAt(h, ScreenPoint(530, 30));  // the label's empty end
    EXPECT_EQ(clicks, 1);
}

// Drives the popup through real taps on its buttons, so the wiring inside the template is tested
// together with the component.
TEST(UserConsentUI, ContinueRunsTheCallbackAndClosesThePrivacyButtonOpensTheLink) {
    engine::testing::Harness h;
    BrowserLauncher browser;
    engine::AssetDatabase::SetRoot(toolkittest::FixtureRoot());
    // Taps are given in screen points, so the size is fixed before the popup is laid out.
    engine::Screen::Set(540, 960);
    auto* source = engine::AssetDatabase::Current().Load<engine::Template>("UserConsentPopup");
    ASSERT_NE(source, nullptr);
    auto& popup = engine::Instantiate(*source);
    // The popup places itself in the DontDestroyOnLoad scene, so a scene change doesn't remove it
    // before the player has answered.
    EXPECT_TRUE(h.GetRuntime().IsDontDestroyOnLoad(*popup.GetScene()));
    int called = 0;
    // SetUp has to come before the taps, since it supplies both the link and the callback the
    // buttons use.
    popup.GetComponent<UserConsentUI>()->SetUp("www.example.com/privacy", [&] { ++called; });
    h.Step();

    // Reading the policy is not an answer: the link opens with https put in front, and the
    // callback isn't run.
    toolkittest::TapAt(h, engine::InputSimulator::ScreenPointOf(popup.GetTransform().Find("PrivacyPolicy")->GetGameObject()));
    EXPECT_EQ(browser.opened, (std::vector<std::string>{"https://www.example.com/privacy"}));
    EXPECT_EQ(called, 0);

    // The reference turns false once its object is destroyed, which a plain pointer couldn't show.
    // It is taken while the popup still lives.
    engine::Ref<engine::GameObject> alive(&popup);
    toolkittest::TapAt(h, engine::InputSimulator::ScreenPointOf(popup.GetTransform().Find("Continue")->GetGameObject()));
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(alive) << "the popup closes itself";
    EXPECT_TRUE(h.Log().Errors().empty()) << engine::testing::ErrorText(h.Log());
}

}  // namespace
