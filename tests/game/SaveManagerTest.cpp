/*
 * Checks the save store on two levels: the text form of integer lists by itself, and the getters
 * and setters over PlayerPrefs. The list tests need no running engine because they call static
 * functions, while the key tests start a harness first and read the raw PlayerPrefs entries next
 * to the getters. Comparing with literal keys and texts pins the stored format, so a change that
 * would make existing saves unreadable fails here. Throughout, a list that is absent or unreadable
 * comes back as nullopt and not as an empty vector.
 */
#include "game/handlers/SaveManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "support/Harness.h"

using engine::LogLevel;
using engine::PlayerPrefs;
using game::SaveManager;

namespace {

// The list-text writer and reader are for subclasses; this one opens them to the tests.
struct ListText : SaveManager {
    using SaveManager::CompressString;
    using SaveManager::DecompressString;
};

using List = std::optional<std::vector<int>>;

TEST(SaveManagerListText, WritesIndexValuePairsAndReadsThemBack) {
    struct Case {
        std::vector<int> data;
        std::string text;
    };
    // The fifth row holds both ends of the int range, and the last one goes past index 9, where
    // the index takes two digits.
    const Case cases[] = {
        {{1, 0}, "[0:1,1:0]"},
        {{0, 1, 1}, "[0:0,1:1,2:1]"},
        {{2, 1}, "[0:2,1:1]"},
        {{7}, "[0:7]"},
        {{-3, INT_MAX, INT_MIN}, "[0:-3,1:2147483647,2:-2147483648]"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, "[0:0,1:0,2:0,3:0,4:0,5:0,6:0,7:0,8:0,9:0,10:1]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ListText::CompressString(c.data), c.text);
        EXPECT_EQ(ListText::DecompressString(c.text), List(c.data)) << c.text;
    }
    // No caller writes an empty array; its text is the bare "]", which reads back as none.
    EXPECT_EQ(ListText::CompressString({}), "]");
}

TEST(SaveManagerListText, ReadsValuesInOrderWhateverTheIndicesSay) {
    EXPECT_EQ(ListText::DecompressString("[0:5,1:12,2:0]"), List({5, 12, 0}));
    // The index has to be a number but does not place the value: "[3:5,1:12]" gives two values in
    // reading order, not a list with 5 in slot 3.
    EXPECT_EQ(ListText::DecompressString("[3:5,1:12]"), List({5, 12}));
    EXPECT_EQ(ListText::DecompressString("[9:1,9:2,9:3]"), List({1, 2, 3}));
}

TEST(SaveManagerListText, AnythingButTheWrittenFormReadsAsNone) {
    const char* malformed[] = {
        "",  // an absent key
        "]", "[", "[]", "[0:1", "[0:1,", "[0:1,]", "0:1]", "[0:1]]", "[0:1] ", " [0:1]", "[0:1]x",
        "[:1]", "[0:]", "[0:x]", "[a:1]", "[-1:1]", "[0:+1]", "[0:1;1:2]", "[0:1:2]", "[0:1.5]", "[0:1,,1:2]",
        "[0:2147483648]", "[0:-2147483649]", "[0:99999999999999999999]",  // beyond 32 bits
    };
    // A text is taken whole or not at all. "[0:1,,1:2]" does not yield the 1 read before the
    // fault, and 2147483648, one above the highest int, is refused instead of wrapped.
    for (const char* text : malformed) EXPECT_EQ(ListText::DecompressString(text), std::nullopt) << '"' << text << '"';
}

TEST(SaveManagerKeys, ArraysGoUnderTheirComposedKeysAsListText) {
    engine::testing::Harness h;
    SaveManager& save = SaveManager::Instance();

    EXPECT_EQ(save.GetEquippedItems(), std::nullopt);
    EXPECT_EQ(save.GetBoughtItems(1), std::nullopt);

    save.SaveEquippedItems(std::vector<int>{2, 1});
    EXPECT_EQ(PlayerPrefs::GetString("equippedItems"), "[0:2,1:1]");
    EXPECT_EQ(save.GetEquippedItems(), List({2, 1}));

    save.SaveBoughtItems(std::vector<int>{1, 0, 1}, 0);
    // A page of two digits shows that the whole number is appended to the key. Page 1 must still
    // read as none afterwards, although "boughtItems12" begins with its key.
    save.SaveBoughtItems(std::vector<int>{0, 1}, 12);
    EXPECT_EQ(PlayerPrefs::GetString("boughtItems0"), "[0:1,1:0,2:1]");
    EXPECT_EQ(PlayerPrefs::GetString("boughtItems12"), "[0:0,1:1]");
    EXPECT_EQ(save.GetBoughtItems(0), List({1, 0, 1}));
    EXPECT_EQ(save.GetBoughtItems(1), std::nullopt);

    // The value comes first, then the two numbers that make up the key: 4 goes under
    // "rvProgress0_7". Asking for (7, 0) looks under another key and gets the 0 of an entry that
    // was not saved.
    save.SaveRVProgress(4, 0, 7);
    save.SaveRVProgress(2, 1, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("rvProgress0_7"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("rvProgress1_3"), 2);
    EXPECT_EQ(save.GetRVProgress(0, 7), 4);
    EXPECT_EQ(save.GetRVProgress(7, 0), 0);
}

TEST(SaveManagerKeys, ScalarsReadZeroWhenFreshAndGoUnderTheirNames) {
    engine::testing::Harness h;
    SaveManager& save = SaveManager::Instance();
    EXPECT_EQ(save.GetLevelsCompleted(), 0);
    EXPECT_EQ(save.GetCoins(), 0);
    EXPECT_EQ(save.GetOpeningItemIndex(), 0);
    EXPECT_EQ(save.GetTutorialStage(), 0);
    EXPECT_EQ(save.GetItemOpeningProgress(), 0.0f);

    // Each scalar gets a different value, so two setters that shared or swapped their keys would
    // show up in the raw reads below.
    save.SaveLevelsCompleted(12);
    save.SaveCoins(340);
    save.SaveOpeningItemIndex(3);
    save.SaveTutorialStage(2);
    save.SaveItemOpeningProgress(0.4f);
    EXPECT_EQ(PlayerPrefs::GetInt("levelsCompleted"), 12);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 340);
    EXPECT_EQ(PlayerPrefs::GetInt("openingItemIndex"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("tutorialStage"), 2);
    EXPECT_EQ(PlayerPrefs::GetFloat("itemOpeningProgress"), 0.4f);
    EXPECT_EQ(save.GetLevelsCompleted(), 12);
    // Compared without a tolerance: the float has to come back exactly as it was saved.
    EXPECT_EQ(save.GetItemOpeningProgress(), 0.4f);
}

TEST(SaveManagerKeys, ACorruptedListReadsAsNoneAndIsLoggedOncePerKey) {
    engine::testing::Harness h;
    SaveManager& save = SaveManager::Instance();
    // Written straight to PlayerPrefs, since the SaveManager's own writer does not produce such
    // texts. The first is cut off before its second value, and the second holds a number beyond 32
    // bits.
    PlayerPrefs::SetString("equippedItems", "[0:1,1:");
    PlayerPrefs::SetString("boughtItems1", "[0:99999999999]");

    for (int launch = 0; launch < 3; ++launch) {
        EXPECT_EQ(save.GetEquippedItems(), std::nullopt);
        EXPECT_EQ(save.GetBoughtItems(1), std::nullopt);
    }
    // Six reads of two damaged keys give two warnings, one for each key, so a getter that is
    // called often does not flood the log.
    EXPECT_EQ(h.Log().Count(LogLevel::Warning), 2);
    EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "\"equippedItems\""));
    EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "\"boughtItems1\""));
    // Damage in a list is reported as a warning because the game goes on as if nothing had been
    // saved.
    EXPECT_TRUE(h.Log().Errors().empty());

    // Saving again mends it.
    save.SaveEquippedItems(std::vector<int>{0, 2});
    EXPECT_EQ(save.GetEquippedItems(), List({0, 2}));
}

}  // namespace
