// The toolkit's settings assets: the shipped values, the cache and its release, the enciphered SDK keys, and the
// readers' errors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/crypto/Crypto.h"
#include "fixtures/ToolkitTestSupport.h"
#include "toolkit/data/AnalyticsSettings.h"
#include "toolkit/data/Encryption.h"
#include "toolkit/data/EncryptionSettings.h"
#include "toolkit/data/SDKSettings.h"
#include "toolkit/data/SettingsErrors.h"
#include "toolkit/data/TutorialAnalyticsStagesConfig.h"

using namespace toolkit;

namespace {

// The key has 32 characters and the IV is 16 decimal digits, the forms Encryption::AESDecryption
// insists on.
constexpr const char* kFixtureKey = "0123456789abcdefghijklmnopqrstuv";
constexpr const char* kFixtureIv = "1234567890123456";

// Builds what the settings expect to read: the text is encrypted with AES-256-CBC, then written as
// Base64. Passing another key makes text that the fixture key cannot open.
std::string Encipher(const std::string& text, const char* key = kFixtureKey, const char* iv = kFixtureIv) {
    return engine::Base64Encode(engine::Aes256CbcEncrypt(engine::Bytes(text.begin(), text.end()), key, iv));
}

// Expects `fn` to throw E with `fragment` in its message.
template <class E, class F>
void ExpectError(F&& fn, const std::string& fragment) {
    // An exception of a type other than E is not caught here; it leaves the helper and GoogleTest
    // reports it as a failure of the test.
    try {
        fn();
        // ADD_FAILURE records a failure without throwing, so it does not end up in the catch
        // below.
        ADD_FAILURE() << "nothing thrown; expected " << fragment;
    } catch (const E& e) {
        EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
    }
}

TEST(ShippedSettings, HoldTheAuthoredDefaults) {
    engine::testing::Harness h;
    SDKSettings& s = SDKSettings::Require();
    const auto& ads = s.adsSettings();
    EXPECT_EQ(ads.minLevelToShowAd, 2);
    EXPECT_EQ(ads.minPlaytimeToShowAd, 120);
    EXPECT_EQ(ads.interstitialCD_aInter, 30);
    EXPECT_EQ(ads.interstitialCD_aRewarded, 30);
    const auto& m = s.monetizationSettings();
    // The five numbers are compared as one list, so their order must match on both sides: launch
    // session, ad modifier, show cooldown, ad multiplier, show level.
    EXPECT_EQ((std::vector<int>{m.brightLaunchSession, m.brightAdModifier, m.brightShowCd, m.brightAdMultiplier,
                                m.brightShowLevel}),
              (std::vector<int>{1, 5, 0, 2, 5}));
    EXPECT_FALSE(m.useCustomView);
    EXPECT_FALSE(m.autoShowConsent);
    EXPECT_EQ(m.defaultViewTitle, "Get special reward!");
    EXPECT_NE(m.GetConsentCustomView(), nullptr) << "the consent templates are authored";
    EXPECT_NE(m.GetConsentWarningView(), nullptr);
    EXPECT_EQ(s.userConcentSettings()._userConsentUIPrefab.Get(), nullptr);
    EXPECT_EQ(s.loadingScreenSettings().loadingScreen(), nullptr);
    EXPECT_FALSE(s.loadingScreenSettings().isLoadingScreenEnabled());
    const RateUsSettings& rate = s.rateUsSettings();
    EXPECT_TRUE(rate.IsEnabled && rate.FirstLevelAutoShow && rate.AutoShow);
    EXPECT_EQ(rate.NLevelToShow, 7);
    EXPECT_EQ(rate.NLaunchesToShow, 3);
    EXPECT_NE(rate.ViewPrefab.Get(), nullptr);

    // The shipped key list deciphers with the shipped key: it is empty.
    EXPECT_TRUE(s.Decrypt().Empty());
    EXPECT_EQ(s.GetKey("AppLovin"), "") << "an unknown name gives empty text, not an error";

    const TrackersEnumHolder& trackers = AnalyticsSettings::Require().GetTrackersFromCurrentPlatform();
    EXPECT_EQ(trackers.SendAbGroupVersionTrackers, (TrackersEnumHolder::List{TrackersEnum::DummyEventTracker}));
    EXPECT_EQ(trackers.LevelUpTrackers, (TrackersEnumHolder::List{TrackersEnum::DummyEventTracker}));
    ASSERT_NE(TutorialAnalyticsStagesConfig::Instance(), nullptr);
    EXPECT_TRUE(TutorialAnalyticsStagesConfig::Instance()->stages().empty());
    EXPECT_TRUE(h.Log().Errors().empty()) << engine::testing::ErrorText(h.Log());
}

TEST(ShippedSettings, AreLoadedAgainAfterTheirRelease) {
    engine::testing::Harness h;
    SDKSettings* first = SDKSettings::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SDKSettings::Instance(), first) << "cached";
    // The Ref has to be taken before the release, because it can tell that its asset is gone. The
    // raw pointer `first` cannot, and is not used after that.
    engine::Ref<SDKSettings> held(first);
    SDKSettings::ReleaseInstance();
    EXPECT_FALSE(held) << "the released asset is unloaded";
    SDKSettings* again = SDKSettings::Instance();
    ASSERT_NE(again, nullptr);
    // Values are checked and not addresses, since a newly loaded asset may be given the address of
    // the released one.
    EXPECT_EQ(again->adsSettings().minPlaytimeToShowAd, 120);
    EXPECT_EQ(again->rateUsSettings().NLaunchesToShow, 3);

    AnalyticsSettings::ReleaseInstance();
    EXPECT_NO_THROW(AnalyticsSettings::Require().GetTrackersFromCurrentPlatform());
}

// Supplies the key and IV through environment variables, so that text enciphered with the fixture
// key can be read by the settings. The variables belong to the whole process, and the destructor
// removes them so later tests find the shipped key in use again.
class KeySettings : public ::testing::Test {
protected:
    KeySettings() {
        ::setenv(EncryptionSettings::kKeyVariable, kFixtureKey, 1);
        ::setenv(EncryptionSettings::kIvVariable, kFixtureIv, 1);
    }
    ~KeySettings() override {
        ::unsetenv(EncryptionSettings::kKeyVariable);
        ::unsetenv(EncryptionSettings::kIvVariable);
    }
    // A settings asset whose key list is `keysText` (already enciphered), in a text asset of its own.
    SDKSettings& WithKeys(const std::string& keysText) {
        // The settings are cached, so without this release Require would hand back the asset of an
        // earlier call, with its old key list.
        SDKSettings::ReleaseInstance();
        // The counter moves before use, giving Keys1.txt, then Keys2.txt and so on, so a second
        // call in one test does not reuse the first call's text asset.
        const std::string file = "resources/ToolkitDataFiles/Keys" + std::to_string(++_files) + ".txt";
        tree.Write(file, keysText)
            .Write("resources/ToolkitDataFiles/SdkKeySettings.json",
                   R"({"type": "toolkit::SDKSettings", "_textKeys": {"asset": ")" + file + R"("}})")
            .Use();
        // The reference holds until the next WithKeys call, which releases this asset.
        return SDKSettings::Require();
    }

    engine::testing::Harness h;
    toolkittest::AssetTree tree{h};

private:
    int _files = 0;
};

TEST_F(KeySettings, DecipherTheKeyListInOrder) {
    SDKSettings& s = WithKeys(Encipher(R"({"keys":[{"_keyName":"AppLovin","_key":"al-123"},{"_keyName":"AppsFlyer","_key":"af-9"}]})"));
    const OrderedStringMap keys = s.Decrypt();
    ASSERT_EQ(keys.Count(), 2u);
    // Entries are compared by position: the first pair in the JSON must also be first in the map.
    EXPECT_EQ(keys.Entries()[0], (OrderedStringMap::Entry{"AppLovin", "al-123"}));
    EXPECT_EQ(s.GetKey("AppsFlyer"), "af-9");
    EXPECT_EQ(s.GetKey("Firebase"), "");
    EXPECT_FALSE(h.Log().Contains("al-123")) << "keys are never logged";
}

TEST_F(KeySettings, RefuseARepeatedNameBadBase64AndAWrongKey) {
    // The three cases fail at different stages, and the exception type shows which: a repeated
    // name is a settings error found after deciphering, while bad Base64 and a wrong key are
    // crypto errors.
    ExpectError<ToolkitSettingsError>(
        [&] { WithKeys(Encipher(R"({"keys":[{"_keyName":"A","_key":"1"},{"_keyName":"A","_key":"2"}]})")).Decrypt(); },
        "the key name 'A' is repeated");
    ExpectError<engine::CryptoError>([&] { WithKeys("not*base64").Decrypt(); }, "not Base64");
    // The other key also has 32 characters, so it is refused for not fitting the text and not for
    // its length. Key, IV and text are fixed, so the outcome is the same on each run.
    ExpectError<engine::CryptoError>(
        [&] { WithKeys(Encipher(R"({"keys":[]})", "ffffffffffffffffffffffffffffffff")).Decrypt(); }, "does not decrypt");
}

TEST(Encryption, RoundTripsAndRefusesUnusableKeyMaterial) {
    const std::string text = R"({"keys":[{"_keyName":"x","_key":"y"}]})";
    EXPECT_EQ(Encryption::AESDecryption(Encipher(text), kFixtureKey, kFixtureIv), text);
    ExpectError<ToolkitSettingsError>([&] { Encryption::AESDecryption(Encipher(text), "short", kFixtureIv); },
                                      "key must be 32 ASCII characters");
    // This IV has the right length of 16, so the refusal is about its letters: only decimal digits
    // are accepted.
    ExpectError<ToolkitSettingsError>(
        [&] { Encryption::AESDecryption(Encipher(text), kFixtureKey, "abcdefghijklmnop"); }, "iv must be 16 decimal digits");

    // Base64 itself: padding and line breaks.
    EXPECT_EQ(engine::Base64Encode({'M', 'a'}), "TWE=");
    EXPECT_EQ(engine::Base64Decode("TW\nE="), (engine::Bytes{'M', 'a'}));
    // Three characters without padding are an incomplete group and are refused, not completed. In
    // the next check the "=" stands before a data character, which is refused too.
    EXPECT_THROW(engine::Base64Decode("TWE"), engine::CryptoError);
    EXPECT_THROW(engine::Base64Decode("TW=E"), engine::CryptoError);
}

TEST(SettingsReaders, NameThePathAndTheMissingField) {
    engine::testing::Harness h;
    toolkittest::AssetTree tree(h);
    // The settings asset has only its type, and the analytics asset only an IOS entry. Both load
    // without complaint; the error comes when a getter asks for a missing part, and it names the
    // asset's path and the field.
    tree.Write("resources/ToolkitDataFiles/SdkKeySettings.json", R"({"type": "toolkit::SDKSettings"})")
        .Write("resources/ToolkitDataFiles/AnalyticsSettings.json",
               R"({"type": "toolkit::AnalyticsSettings",
                   "_platformsData": {"Datas": [{"Platform": "IOS", "trackersEnumHolder": {}}]}})")
        .Use();
    SDKSettings& s = SDKSettings::Require();
    ExpectError<ToolkitSettingsError>([&] { s.adsSettings(); }, "ToolkitDataFiles/SdkKeySettings: adsSettings is missing");
    ExpectError<ToolkitSettingsError>([&] { s.rateUsSettings(); }, "rateUsSettings is missing");
    ExpectError<ToolkitSettingsError>([&] { s.monetizationSettings(); }, "monetizationSettings is missing");
    ExpectError<ToolkitSettingsError>([&] { AnalyticsSettings::Require().GetTrackersFromCurrentPlatform(); },
                                      "ToolkitDataFiles/AnalyticsSettings: _platformsData has no GooglePlay entry");
    // Instance gives null for an asset that the tree does not hold, whereas Require throws, as the
    // next check shows.
    EXPECT_EQ(TutorialAnalyticsStagesConfig::Instance(), nullptr);
    // The outer harness has already loaded its settings, so this case sets up a second one and
    // points it at a folder that does not exist before asking.
    ExpectError<ToolkitSettingsError>([] { engine::testing::Harness other; engine::AssetDatabase::SetRoot("/nonexistent");
                                           SDKSettings::Require(); },
                                      "ToolkitDataFiles/SdkKeySettings: the settings asset is missing");
}

TEST(TutorialStages, GiveTheVendorsNameOrTheStageName) {
    TutorialAnalyticsStagesConfig config;
    // One stage with a single vendor entry is enough for the three outcomes: a match gives
    // "first_shot", a known stage without that vendor gives the stage name, and an unknown stage
    // gives back the name that was asked for.
    config.stages().push_back({"FirstShot", {{"first_shot", TutorialAnalyticsStagesConfig::SDK::Firebase}}});
    EXPECT_EQ(config.GetValueByNameOfEvent("FirstShot", TutorialAnalyticsStagesConfig::SDK::Firebase), "first_shot");
    EXPECT_EQ(config.GetValueByNameOfEvent("FirstShot", TutorialAnalyticsStagesConfig::SDK::Sabrik), "FirstShot");
    EXPECT_EQ(config.GetValueByNameOfEvent("Unknown", TutorialAnalyticsStagesConfig::SDK::Firebase), "Unknown");
}

}  // namespace
