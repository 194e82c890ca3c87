/*
 * Builds the store's state from scene cards, product records and saved progress, then keeps cards
 * and save in step. Start collects the cards, gives them their records and lays the save over them
 * last, so that an owned item's equip button replaces the buy or locked one. Later calls come from
 * the cards with a page and a product number, which index _productsList, _boughtItems and
 * _currentEquipped. A purchase ends in an equip, and both write to the save at once.
 */
#include "game/ui/store/StoreManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/handlers/SaveManager.h"
#include "game/modules/SoundManager.h"
#include "game/ui/store/StorePreview.h"
#include "game/ui/store/StoreProduct.h"

namespace game {

namespace {

// A saved array made to fit `size` slots: missing slots read as 0 (an older or shorter save).
std::vector<int> Fitted(std::optional<std::vector<int>> saved, std::size_t size) {
    // For size 4, a saved {1, 1} reads as {1, 1, 0, 0}, and no save at all as four zeros. A longer
    // save keeps its extra entries, so callers may count on at least size slots, not on exactly
    // that many.
    std::vector<int> values = saved.value_or(std::vector<int>{});
    if (values.size() < size) values.resize(size, 0);
    return values;
}

}  // namespace

void StoreManager::Start() {
    InitializePages();
    InitializeProducts();
    LoadSavedData();
}

void StoreManager::InitializePages() {
    _productsList.clear();
    for (std::size_t page = 0; page < _productContainers.size(); ++page) {
        std::vector<engine::Ref<StoreProduct>> cards;
        if (engine::Transform* container = _productContainers[page].Get()) {
            engine::GameObject& object = container->GetGameObject();
            object.SetActive(true);
            for (StoreProduct* card : object.GetComponentsInChildren<StoreProduct>())
                cards.emplace_back(card);
            if (page != 0) object.SetActive(false);
        }
        // Pushed even when the page has no container, so that an index into _productsList stays
        // the page number.
        _productsList.push_back(std::move(cards));
    }
}

void StoreManager::InitializeProducts() {
    // Coins items open one at a time after won levels: page 0 takes the opening numbers 0, 2, 4...,
    // page 1 takes 1, 3, 5... An item is open once its number is below the saved opening index.
    const int openingItemIndex = SaveManager::Instance().GetOpeningItemIndex();
    for (std::size_t page = 0; page < _productsList.size(); ++page) {
        const StoreProductSettings* settings =
            page < _storeProductSettings.size() ? _storeProductSettings[page].Get() : nullptr;
        if (!settings) continue;
        const auto& records = settings->products();
        int openingNumber = static_cast<int>(page);
        // Cards and records pair up by position, and a surplus on either side is left alone: 6
        // cards with 4 records fill the first 4. A card later reports its record's id, which the
        // store uses as an index, so ids must follow the record order from 0.
        const std::size_t count = std::min(_productsList[page].size(), records.size());
        for (std::size_t k = 0; k < count; ++k) {
            StoreProduct* card = _productsList[page][k].Get();
            if (!card) continue;
            card->Initialize(*this, records[k], static_cast<int>(page));
            if (const StorePreview* preview = _storePreview.Get())
                if (const auto color = preview->ModelColor(static_cast<int>(page), static_cast<int>(k)))
                    card->SetIconColor(*color);
            // Skipped before the number moves on, so only Coins items use one up. With a saved
            // index of 3, page 0 has its numbers 0 and 2 open and 4 locked, while page 1 has 1
            // open and 3 locked.
            if (records[k].priceType() != StoreProductData::PriceType::Coins) continue;
            if (openingNumber >= openingItemIndex) card->SetLocked();
            openingNumber += 2;
        }
    }
}

void StoreManager::LoadSavedData() {
    SaveManager& save = SaveManager::Instance();
    const std::size_t pages = _productsList.size();
    _boughtItems.assign(pages, {});
    _currentEquipped = Fitted(save.GetEquippedItems(), pages);

    for (std::size_t page = 0; page < pages; ++page) {
        const auto& cards = _productsList[page];
        std::vector<int>& owned = _boughtItems[page] =
            Fitted(save.GetBoughtItems(static_cast<int>(page)), cards.size());
        if (!owned.empty()) owned[0] = 1;  // the first item of a page is always owned (kept in memory only)
        // Fitted gives owned a slot for each card, so k stays in range. Owned cards get the equip
        // button here; the next loop then changes the worn one.
        for (std::size_t k = 0; k < cards.size(); ++k)
            if (owned[k] == 1)
                if (StoreProduct* card = cards[k].Get()) card->ToggleEquip(false);
    }
    for (std::size_t page = 0; page < pages; ++page) {
        int& equipped = _currentEquipped[page];
        // A saved number outside the page falls back to the first item: 7 on a page of 5 cards
        // becomes 0. The reference puts the correction straight into _currentEquipped.
        if (equipped < 0 || static_cast<std::size_t>(equipped) >= _productsList[page].size()) equipped = 0;
        if (StoreProduct* card = Card(static_cast<int>(page), equipped)) card->ToggleEquip(true);
    }
    if (pages > 0) ShowPreview(0, _currentEquipped[0]);
}

// Takes no payment itself: the card calls it once the coins are spent or enough videos are
// watched. An unknown page or product returns with nothing changed.
void StoreManager::BuyItem(int pageNumber, int productId) {
    if (pageNumber < 0 || static_cast<std::size_t>(pageNumber) >= _boughtItems.size()) return;
    std::vector<int>& owned = _boughtItems[static_cast<std::size_t>(pageNumber)];
    if (productId < 0 || static_cast<std::size_t>(productId) >= owned.size()) return;
    owned[static_cast<std::size_t>(productId)] = 1;
    SaveManager::Instance().SaveBoughtItems(owned, pageNumber);
    EquipItem(pageNumber, productId);
    PlaySound(SoundSettings::SoundType::BuyEquipment);
}

// The old card is released before the new one is marked. Equipping the item already worn therefore
// leaves it marked as worn; the other order would leave it showing the equip button.
void StoreManager::EquipItem(int pageNumber, int productId) {
    if (pageNumber < 0 || static_cast<std::size_t>(pageNumber) >= _currentEquipped.size()) return;
    int& equipped = _currentEquipped[static_cast<std::size_t>(pageNumber)];
    if (StoreProduct* previous = Card(pageNumber, equipped)) previous->ToggleEquip(false);
    equipped = productId;
    SaveManager::Instance().SaveEquippedItems(_currentEquipped);
    if (StoreProduct* card = Card(pageNumber, productId)) card->ToggleEquip(true);
    PlaySound(SoundSettings::SoundType::ButtonClick);
}

void StoreManager::ShowPreview(int pageNumber, int productId) {
    if (auto* preview = _storePreview.Get()) preview->ShowSkin(pageNumber, productId);
    PlaySound(SoundSettings::SoundType::ButtonClick);
}

int StoreManager::EquippedItem(int pageNumber) const {
    if (pageNumber < 0 || static_cast<std::size_t>(pageNumber) >= _currentEquipped.size()) return 0;
    return _currentEquipped[static_cast<std::size_t>(pageNumber)];
}

bool StoreManager::IsOwned(int pageNumber, int productId) const {
    if (pageNumber < 0 || static_cast<std::size_t>(pageNumber) >= _boughtItems.size()) return false;
    const auto& owned = _boughtItems[static_cast<std::size_t>(pageNumber)];
    return productId >= 0 && static_cast<std::size_t>(productId) < owned.size() &&
           owned[static_cast<std::size_t>(productId)] == 1;
}

// An empty reference comes back as a null entry, which keeps each position equal to the card's
// index on the page.
std::vector<StoreProduct*> StoreManager::Cards(int pageNumber) const {
    std::vector<StoreProduct*> cards;
    if (pageNumber < 0 || static_cast<std::size_t>(pageNumber) >= _productsList.size()) return cards;
    for (const auto& card : _productsList[static_cast<std::size_t>(pageNumber)]) cards.push_back(card.Get());
    return cards;
}

StoreProduct* StoreManager::Card(int pageNumber, int productId) const {
    if (pageNumber < 0 || static_cast<std::size_t>(pageNumber) >= _productsList.size()) return nullptr;
    const auto& cards = _productsList[static_cast<std::size_t>(pageNumber)];
    if (productId < 0 || static_cast<std::size_t>(productId) >= cards.size()) return nullptr;
    return cards[static_cast<std::size_t>(productId)].Get();
}

void StoreManager::PlaySound(SoundSettings::SoundType sound) const {
    SoundManager::OnPlaySound.Raise(_audioSource.Get(), sound, 0);
}

void StoreManager::Describe(engine::TypeBuilder<StoreManager>& b) {
    b.Name("game::StoreManager")
        .Field("_storePreview", &StoreManager::_storePreview)
        .Field("_productContainers", &StoreManager::_productContainers)
        .Field("_storeProductSettings", &StoreManager::_storeProductSettings)
        .Field("_audioSource", &StoreManager::_audioSource);
}

}  // namespace game
