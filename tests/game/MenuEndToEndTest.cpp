// The shipped game, headless, driven by taps on its screens: from an empty data folder through five won
// levels (the fifth opens the first coin item), a purchase in the store that the next level carries, a lost
// level retried, and a second run on the same saved data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/DataPath.h"
#include "engine/ui/Text.h"
#include "fixtures/levels/GameSession.h"
#include "fixtures/screens/ScreenTestSupport.h"
#include "game/handlers/SaveManager.h"
#include "game/ui/store/StoreManager.h"
#include "game/ui/store/StoreProduct.h"

namespace {

using engine::GameObject;
using game::SaveManager;
using leveltest::GameSession;

// Takes the first main menu that has a level label. With no such menu the result is an empty
// string, so a comparison fails with a readable message instead of the test crashing.
std::string MenuLabel() {
    for (GameObject* menu : leveltest::FindScreens("MainScreen"))
        if (auto* label = screentest::Find(*menu, "LevelText"))
            return label->GetComponent<engine::Text>()->GetText();
    return {};
}

// The object of that name in the open "Store" scene.
GameObject* InStore(std::string_view name) {
    // Looked up anew on each call, because the scene exists only while the store is open. Callers
    // must be ready for null both when the scene is absent and when no root holds the name.
    engine::Scene* store = engine::SceneManager::Current().GetSceneByName("Store");
    if (!store) return nullptr;
    for (const auto& root : store->RootObjects())
        if (GameObject* found = screentest::Find(*root, name)) return found;
    return nullptr;
}

// Blasters that are present but inactive, themselves or through a parent, are skipped. The first
// active one gives the name, and an empty string means that none is active.
std::string EquippedBlasterName() {
    for (game::Blaster* blaster : leveltest::FindAll<game::Blaster>())
        if (blaster->GetGameObject().ActiveInHierarchy()) return blaster->GetGameObject().Name();
    return {};
}

// A list that was never saved reads as empty, so it fails the comparison with the expected items
// rather than dereferencing an empty optional.
std::vector<int> Saved(std::optional<std::vector<int>> list) {
    return list.value_or(std::vector<int>{});
}

// The saved data of a run, kept past its harness (which deletes its data folder).
class SavedData {
public:
    // The process id in the name keeps test processes running at the same time apart. Nothing is
    // created on disk until Keep runs.
    SavedData()
        : _folder(std::filesystem::temp_directory_path() / ("alienhunt-e2e-" + std::to_string(::getpid()))) {}
    // Also fine when a failed assertion ended the test before Keep: removing a folder that does
    // not exist is no error.
    ~SavedData() { std::filesystem::remove_all(_folder); }
    // The old copy goes first, since a recursive copy without an overwrite option throws on a file
    // that already exists.
    void Keep(const std::filesystem::path& from) {
        std::filesystem::remove_all(_folder);
        std::filesystem::copy(from, _folder, std::filesystem::copy_options::recursive);
    }
    // The target is a new harness's data folder and may already hold files, so those of the same
    // name are replaced instead of making the copy throw.
    void PutInto(const std::filesystem::path& to) const {
        std::filesystem::copy(
            _folder, to,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

private:
    std::filesystem::path _folder;
};

// Two runs of the game share only the files carried over by SavedData. The first lives in an inner
// block, so its session and harness are gone before the second harness is built, and the coin
// balance it ended with is what the second run must load.
TEST(MenuEndToEnd, WinsOpenAnItemTheStoreSellsItAndASecondRunKeepsEverything) {
    SavedData saved;
    int coins = 0;
    {
        engine::testing::Harness h;
        GameSession game(h.GetRuntime());
        ASSERT_TRUE(game.WaitForLevel("Level_1")) << gametest::ErrorText(h.Log());
        EXPECT_EQ(MenuLabel(), "Level 1");

        // Each win adds a fifth to the opening item's progress: after win 3 it is 0.6 with the
        // index still 0. Win 5 completes the item, so the index moves to 1 and the progress
        // restarts at 0.
        for (int win = 1; win <= 5; ++win) {
            SCOPED_TRACE("win " + std::to_string(win));
            ASSERT_EQ(game.Win(), "");
            SaveManager& save = SaveManager::Instance();
            EXPECT_EQ(save.GetLevelsCompleted(), win) << "the result screen counts the level";
            if (win < 5) {
                EXPECT_NEAR(save.GetItemOpeningProgress(), 0.2f * static_cast<float>(win), 1e-5f);
                EXPECT_EQ(save.GetOpeningItemIndex(), 0);
            } else {
                EXPECT_EQ(save.GetOpeningItemIndex(), 1) << "the first coin item opened";
                EXPECT_EQ(save.GetItemOpeningProgress(), 0.0f);
            }
            ASSERT_TRUE(game.EndLevel()) << "no thanks";
            const std::string next = "Level_" + std::to_string(win + 1);
            ASSERT_TRUE(game.WaitForLevel(next)) << "at " << leveltest::ActiveSceneName();
            EXPECT_EQ(MenuLabel(), "Level " + std::to_string(win + 1));
        }
        // The sum earned depends on the play, so the real balance is read here and only the price
        // is subtracted from it later.
        coins = SaveManager::Instance().GetCoins();
        ASSERT_GE(coins, 100) << "five levels of zapped aliens pay for the first blaster";

        // The store: the opened blaster for coins, equipped, and back to the level.
        ASSERT_TRUE(h.RunUntil([&] { return game.TapScreenButton("MainScreen", "OpenStore"); }, 4.0f));
        ASSERT_TRUE(h.RunUntil([&] { return leveltest::ActiveSceneName() == "Store"; }));
        h.Step();
        auto* manager = InStore("StoreManager")->GetComponent<game::StoreManager>();
        // The second card of the first list. Buying it is what sets index 1 in the bought items
        // {1, 1, 0, 0} that the second run reads back.
        game::StoreProduct& card = *manager->Cards(0).at(1);
        EXPECT_EQ(card.CurrentButtonState(), game::StoreProduct::ButtonState::BuyForCoins);
        ASSERT_TRUE(screentest::Tap(h, screentest::Get(card.GetGameObject(), "BuyForCoins")));
        coins -= 100;
        EXPECT_EQ(SaveManager::Instance().GetCoins(), coins);
        // The button goes straight from buying to Unequip: a purchase also equips the blaster,
        // with no tap between.
        EXPECT_EQ(card.CurrentButtonState(), game::StoreProduct::ButtonState::Unequip);
        ASSERT_TRUE(screentest::Tap(h, *InStore("Close")));
        ASSERT_TRUE(game.WaitForLevel("Level_6")) << "the level the player left";
        EXPECT_EQ(EquippedBlasterName(), "Blaster_1") << "the level holds the new blaster";

        // A lost level's retry plays it again.
        ASSERT_TRUE(game.StartPlay());
        ASSERT_TRUE(game.WaitForControl());
        ASSERT_TRUE(game.TakeBlaster());
        bool hit = false;
        // Zap returns false for a human it could not hit, so the next one is tried until a shot
        // lands.
        for (game::Human* human : GameSession::Humans())
            if ((hit = game.Zap(*human))) break;
        ASSERT_TRUE(hit);
        ASSERT_TRUE(game.WaitForScreen("LoseScreen", 4.0f));
        ASSERT_TRUE(game.Retry());
        ASSERT_TRUE(game.WaitForLevel("Level_6"));
        EXPECT_EQ(SaveManager::Instance().GetLevelsCompleted(), 5) << "a loss counts nothing";
        EXPECT_TRUE(h.Log().Errors().empty()) << gametest::ErrorText(h.Log());
        h.Step();  // the frame's writes are durable at its end
        saved.Keep(h.DataFolder());
    }

    engine::testing::Harness h;
    // The files must be in place before the session starts the game, or it would boot as a new
    // player at the first level.
    saved.PutInto(h.DataFolder());
    GameSession game(h.GetRuntime());
    ASSERT_TRUE(game.WaitForLevel("Level_6"));
    EXPECT_EQ(MenuLabel(), "Level 6");
    SaveManager& save = SaveManager::Instance();
    EXPECT_EQ(save.GetCoins(), coins);
    EXPECT_EQ(save.GetLevelsCompleted(), 5);
    EXPECT_EQ(save.GetOpeningItemIndex(), 1);
    EXPECT_EQ(Saved(save.GetBoughtItems(0)), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(Saved(save.GetEquippedItems()), (std::vector<int>{1, 0}));
    EXPECT_EQ(EquippedBlasterName(), "Blaster_1");
    EXPECT_TRUE(h.Log().Errors().empty()) << gametest::ErrorText(h.Log());
}

}  // namespace
