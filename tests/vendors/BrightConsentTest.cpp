// The web-indexing consent: the vendor's choices from any thread, stored and reported with the latest placement;
// the initialisers it accepts; the requests that are not implemented here; the warning view.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "toolkit/data/SDKSettings.h"
#include "toolkit/fixtures/ToolkitTestSupport.h"
#include "toolkit/gdpr/ConsentView.h"
#include "toolkit/utils/MainThreadDispatcher.h"
#include "VendorsTestSupport.h"
#include "vendors/bright/BrightConsent.h"
#include "vendors/bright/BrightSDKInit.h"

using namespace vendors;

namespace {

// Answers heard on a consent's events, as "agree:<placement>" or "disagree:<placement>".
struct Answers {
    // The handlers capture `this` and the consent is held by reference, so an Answers must not be
    // moved and must be destroyed before its consent. The tests get this by declaring it after the
    // consent.
    explicit Answers(toolkit::IConsent& consent) : _consent(consent) {
        _agree = consent.OnAgree().Add([this](const std::string& p) { heard.push_back("agree:" + p); });
        _disagree = consent.OnDisagree().Add([this](const std::string& p) { heard.push_back("disagree:" + p); });
    }
    // Takes both handlers off, so an answer raised later doesn't reach a destroyed list.
    ~Answers() {
        _consent.OnAgree().Remove(_agree);
        _consent.OnDisagree().Remove(_disagree);
    }
    std::vector<std::string> heard;

private:
    toolkit::IConsent& _consent;
    engine::HandlerId _agree, _disagree;
};

// A consent SDK's initialiser other than the web-indexing one.
struct OtherConsentInit final : toolkit::ConsentInit {
    // Finishes at once, because the tests need only its type: a valid ConsentInit that isn't a
    // BrightSDKInit.
    engine::Task<> InitializeAsync() override { return engine::Task<>::Completed(); }
    void DebugInitilize() override {}
};

// All consents in a test share one initialiser, `init`, whose listener carries the vendor's choice
// to them.
class Bright : public vendorstest::VendorTest {
protected:
    // The base class has already built the harness, so its runtime is the one captured.
    Bright() { toolkit::MainThreadDispatcher::CaptureMainThread(); }

    // The vendor's choice, from a thread of its own.
    void ChooseOnVendorThread(int choice) {
        // Joining here means that onChange has returned when the helper does. Whatever the test
        // can't see yet is therefore queued for the main thread and not still on its way.
        std::thread vendor([&] { init->choiceListener->onChange(choice); });
        vendor.join();
    }
    // The default of -1 keeps "nothing stored" apart from a stored refusal, which is 0.
    static int Stored() { return engine::PlayerPrefs::GetInt(BrightConsent::Key, -1); }

    std::shared_ptr<BrightSDKInit> init = std::make_shared<BrightSDKInit>();
};

// A choice passes through three stages: onChange on the vendor's thread, a wait for the next
// frame, then storing and reporting on the main thread. Only 1 counts as agreement; 2 and -1 are
// stored as 0 and reported as disagreement.
TEST_F(Bright, AChoiceFromAVendorThreadIsStoredAndReportedWithTheLatestPlacementOnceOnTheMainThread) {
    struct Case {
        int choice;
        int stored;
        const char* answer;
    };
    for (const Case& c : {Case{1, 1, "agree:settings"}, Case{0, 0, "disagree:settings"}, Case{2, 0, "disagree:settings"},
                          Case{-1, 0, "disagree:settings"}}) {
        SCOPED_TRACE(c.choice);
        // The rounds share the preferences, and a value left from the last one would break the
        // check for -1 before the frame.
        engine::PlayerPrefs::DeleteAll();
        BrightConsent consent(init);
        Answers answers(consent);
        // The two requests name different placements, and only the later one, "settings", may
        // appear in the answer. Both throw, yet the placement is recorded all the same.
        EXPECT_THROW(consent.ShowCustomView("level_start"), NotImplementedError);
        EXPECT_THROW(consent.ShowDefaultView("settings"), NotImplementedError);

        ChooseOnVendorThread(c.choice);
        EXPECT_TRUE(answers.heard.empty()) << "the choice waits for the main thread";
        EXPECT_EQ(Stored(), -1);
        h.Step();
        // Comparing the whole list also proves that the answer came exactly once.
        EXPECT_EQ(answers.heard, (std::vector<std::string>{c.answer}));
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_EQ(consent.IsConsentApplyed(), c.stored == 1);
    }
}

// Each temporary consent is built anew after the stored value changes, so the constructor is what
// reads it. The setter then writes 1 or 0 directly, without waiting for a frame.
TEST_F(Bright, TheStoredChoiceIsReadWhenBuiltFromTheConsentSdksInitialiser) {
    EXPECT_FALSE(BrightConsent(init).IsConsentApplyed()) << "nothing stored";
    engine::PlayerPrefs::SetInt(BrightConsent::Key, 1);
    EXPECT_TRUE(BrightConsent(init).IsConsentApplyed());
    // 2 isn't zero, so a plain conversion to bool would wrongly allow it.
    engine::PlayerPrefs::SetInt(BrightConsent::Key, 2);
    EXPECT_FALSE(BrightConsent(init).IsConsentApplyed()) << "only 1 allows";

    BrightConsent consent(init);
    consent.SetMonetizationConsent(true);
    EXPECT_EQ(Stored(), 1);
    consent.SetMonetizationConsent(false);
    EXPECT_EQ(Stored(), 0);
}

// The stored value says yes, yet consent reads false for each of the three initialisers: none at
// all, one of another type, and one of the right type whose listener is null.
TEST_F(Bright, WithoutTheConsentSdksInitialiserConsentReadsFalseAndNothingIsRaised) {
    engine::PlayerPrefs::SetInt(BrightConsent::Key, 1);
    auto withoutListener = std::make_shared<BrightSDKInit>();
    withoutListener->choiceListener.reset();
    const std::vector<std::shared_ptr<toolkit::ConsentInit>> initialisers{
        nullptr, std::make_shared<OtherConsentInit>(), withoutListener};
    for (const auto& other : initialisers) {
        BrightConsent consent(other);
        Answers answers(consent);
        EXPECT_FALSE(consent.IsConsentApplyed());
        ChooseOnVendorThread(1);  // a choice for a consent built from `init`, which this one never heard of
        h.Step();
        EXPECT_TRUE(answers.heard.empty());
    }
    EXPECT_EQ(Stored(), 1) << "the stored choice is untouched";
}

// The four requests share one signature, so a member pointer runs them through the same checks. A
// new consent in each round keeps a placement from being carried over.
TEST_F(Bright, UnservedRequestsThrowNotImplementedAndStillRecordThePlacement) {
    using Request = void (BrightConsent::*)(const std::string&);
    for (Request request : {&BrightConsent::ShowCustomView, &BrightConsent::ShowDefaultView, &BrightConsent::ApplyConsent,
                            &BrightConsent::DeclineConsent}) {
        BrightConsent consent(init);
        Answers answers(consent);
        try {
            (consent.*request)("shop");
            // Reached only if the request returned normally; the failure is recorded and the loop
            // goes on with the next request.
            ADD_FAILURE() << "no error";
        } catch (const NotImplementedError& e) {
            EXPECT_STREQ(e.what(), "BrightConsent not implemented in this platform");
        }
        // Closing takes no placement and must leave the recorded one alone: the answer below still
        // says "shop".
        EXPECT_THROW(consent.CloseWithoutConsent(), NotImplementedError);
        ChooseOnVendorThread(1);
        h.Step();
        EXPECT_EQ(answers.heard, (std::vector<std::string>{"agree:shop"}));
    }
}

// Covers both ways a destroyed consent could be reached: the handler left on the shared listener,
// and a choice already queued for the main thread.
TEST_F(Bright, DestroyedItLeavesTheChoiceListener) {
    {
        BrightConsent consent(init);
        EXPECT_EQ(init->choiceListener->OnConsentUpdated().HandlerCount(), 1u);
        ChooseOnVendorThread(1);  // posted while it lives, run after it is gone
    }
    EXPECT_EQ(init->choiceListener->OnConsentUpdated().HandlerCount(), 0u);
    // The queued choice gets its frame here, after the consent is gone, and must do nothing; the
    // stored value stays at -1.
    h.Step();
    EXPECT_EQ(Stored(), -1);
}

// The view's two events are wired to the adapter: OnDisagree declines and OnAgree closes without
// consent. Both of those requests throw here, so the exception itself is the proof that the event
// reached the adapter.
TEST_F(Bright, TheWarningViewDeclinesOrClosesThroughTheAdapter) {
    engine::Screen::Set(540, 960);
    // Held by pointer so that the test can destroy the adapter while the view is still on the
    // screen.
    auto consent = std::make_unique<BrightConsent>(init);
    // This request only serves to record "settings" as the latest placement; it has to come before
    // the answers below.
    EXPECT_THROW(consent->ShowDefaultView("settings"), NotImplementedError);
    consent->ShowWarningPopUp();
    h.Step();
    engine::GameObject* shown = engine::GameObject::Find("ConsentWarningView(Clone)");
    ASSERT_NE(shown, nullptr) << "the settings' warning view";
    auto* view = shown->GetComponent<toolkit::ConsentView>();
    ASSERT_NE(view, nullptr);

    EXPECT_THROW(view->OnDisagree.Raise(), NotImplementedError) << "declines at the latest placement";
    EXPECT_THROW(view->OnAgree.Raise(), NotImplementedError) << "closes without consent";
    {
        // Declining and closing must not replace or clear the placement, so a later choice of 0 is
        // still reported for "settings".
        Answers answers(*consent);
        ChooseOnVendorThread(0);
        h.Step();
        EXPECT_EQ(answers.heard, (std::vector<std::string>{"disagree:settings"})) << "the placement is still the request's";
    }

    // The view outlives the adapter, and its events must then raise no exception and reach no
    // destroyed object.
    consent.reset();
    EXPECT_NO_THROW(view->OnDisagree.Raise()) << "an answer after the adapter is gone reaches nothing";
    EXPECT_NO_THROW(view->OnAgree.Raise());
}

// The settings name no view templates, and both requests must then return quietly, with neither an
// object in the scene nor an error in the log.
TEST_F(Bright, WithoutAWarningTemplateNothingIsShown) {
    toolkittest::AssetTree tree(h);
    tree.Write("resources/ToolkitDataFiles/SdkKeySettings.json",
               R"({"type": "toolkit::SDKSettings", "_monetizationSettings": {"useCustomView": false}})");
    tree.Use();
    // Settings loaded earlier would hide the file just written, so they are dropped and the next
    // read comes from the tree.
    toolkit::SDKSettings::ReleaseInstance();
    BrightConsent consent(init);
    consent.ShowWarningPopUp();
    consent.CreateConsentView();
    h.Step();
    EXPECT_EQ(engine::GameObject::Find("ConsentWarningView(Clone)"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("ConsentView(Clone)"), nullptr);
    EXPECT_TRUE(h.Log().Errors().empty()) << engine::testing::ErrorText(h.Log());
    // Drops the reduced settings again, so a later test doesn't go on with them.
    toolkit::SDKSettings::ReleaseInstance();
}

}  // namespace
