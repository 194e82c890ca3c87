// SaveManager.h — the game's saved progress in the player's key-value store. Nothing is cached: every read
// goes to the store and every write goes to it at once. Counts and indices read back in 0..INT_MAX-1 whatever
// the store holds, and the opening progress in 0..1 (the coin balance is the wallet's to bound). Integer arrays are stored as list text:
// [1, 0] is "[0:1,1:0]" (index ":" value pairs; readers go by order and ignore the indices).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SaveManager {
public:
    // The single instance, made on first use.
    static SaveManager& Instance();

    int GetOpeningItemIndex() const;
    void SaveOpeningItemIndex(int data);
    int GetLevelsCompleted() const;
    void SaveLevelsCompleted(int data);
    int GetCoins() const;
    void SaveCoins(int data);
    int GetTutorialStage() const;
    void SaveTutorialStage(int data);
    float GetItemOpeningProgress() const;
    void SaveItemOpeningProgress(float data);

    // [equipped blaster index, equipped scanner index]; none when never saved.
    void SaveEquippedItems(std::span<const int> data);
    std::optional<std::vector<int>> GetEquippedItems() const;
    // One owned flag (1 or 0) per product of a store page; none when never saved.
    void SaveBoughtItems(std::span<const int> data, int pageNumber);
    std::optional<std::vector<int>> GetBoughtItems(int pageNumber) const;
    // Rewarded videos watched toward one product.
    void SaveRVProgress(int data, int pageNumber, int productId);
    int GetRVProgress(int pageNumber, int productId) const;

protected:
    SaveManager() = default;

    // The list-text writer and reader. Text that is not of the written form (including "]", what an empty
    // array writes, and values beyond 32 bits) reads as none.
    static std::string CompressString(std::span<const int> data);
    static std::optional<std::vector<int>> DecompressString(std::string_view str);

private:
    // A stored text that does not read back is logged the first time it is met in a run, then reads as none.
    std::optional<std::vector<int>> ReadList(const std::string& key) const;
    std::string BoughtItemsKey(int pageNumber) const;

    const std::string _saveNameTutorialStage = "tutorialStage";
    const std::string _saveNameEquippedItems = "equippedItems";
    const std::string _saveNameBoughtItems = "boughtItems";
    const std::string _saveNameRVProgress = "rvProgress";
    const std::string _saveNameCoins = "coins";
    const std::string _saveNameLevelsCompleted = "levelsCompleted";
    const std::string _saveNameItemOpeningProgress = "itemOpeningProgress";
    const std::string _saveNameOpeningItemIndex = "openingItemIndex";
};

}  // namespace game
