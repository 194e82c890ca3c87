/*
 * Drives one card by keeping a single button of _buttons active, the one for its current state.
 * The store's Initialize sets price, pictures and the first button, and the store may then lock
 * the card or mark it as owned through ToggleEquip. Taps go back to StoreManager with the card's
 * page and product number, and the manager calls ToggleEquip in return. Coins and watched videos
 * are settled here, before BuyItem is called.
 */
#include "game/ui/store/StoreProduct.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/di/Injection.h"
#include "game/handlers/NetworkAccess.h"
#include "game/handlers/SaveManager.h"
#include "game/handlers/UniversalAdsImplementation.h"
#include "game/modules/CurrencyManager.h"
#include "game/ui/store/StoreManager.h"

namespace game {

namespace {

bool IsConnected() {
    const NetworkAccess* probe = NetworkAccess::Instance();
    return probe && probe->IsConnectedToInternet();  // no probe in the scene reads as offline
}

}  // namespace

void StoreProduct::Initialize(StoreManager& storeManager, const StoreProductData& data, int pageNumber) {
    _storeManager = &storeManager;
    _priceType = data.priceType();
    _price = data.price();
    _pageNumber = pageNumber;
    _productId = data.id();
    if (auto* text = _priceText.Get()) text->SetText(std::to_string(_price));

    SetIcons(data);
    // The price type's value picks the count, so an RV item shows 3 crowns, a Coins item 1 and a
    // Default item none. The order of _crownsCount must follow the PriceType enum.
    SetCrowns(_crownsCount[static_cast<std::size_t>(_priceType)]);
    if (_priceType == StoreProductData::PriceType::RV) {
        ChangeButtonState(ButtonState::GetForRV);
        UpdateRVProgress();
    } else if (_priceType == StoreProductData::PriceType::Coins) {
        ChangeButtonState(ButtonState::BuyForCoins);
    }
    // The connection is read once, here, for the look of the buttons; ShowRV asks again at the
    // moment of the tap.
    ToggleInternetRequiredButtons(IsConnected());
}

void StoreProduct::ShowPreview() {
    if (auto* manager = _storeManager.Get()) manager->ShowPreview(_pageNumber, _productId);
}

void StoreProduct::Equip() {
    if (auto* manager = _storeManager.Get()) manager->EquipItem(_pageNumber, _productId);
    ShowPreview();
}

void StoreProduct::Unequip() {
    // The page's first item is always owned, so taking an item off equips that one.
    if (auto* manager = _storeManager.Get()) manager->EquipItem(_pageNumber, 0);
    ShowPreview();
}

void StoreProduct::ShowRV() {
    if (!IsConnected()) return;
    // The callback may run after the card is gone, so it holds a Ref and checks it instead of
    // capturing this.
    engine::Ref<StoreProduct> self(this);
    UniversalAdsImplementation::ShowRw(
        "store_skin",
        [self] {
            StoreProduct* card = self.Get();
            if (!card) return;
            SaveManager& save = SaveManager::Instance();
            // The new count is saved before it is compared, so each video counts even if the
            // player leaves. With a price of 3, the first two videos show 1/3 and 2/3, and the
            // third goes on to BuyItem.
            const int watched = save.GetRVProgress(card->_pageNumber, card->_productId) + 1;
            save.SaveRVProgress(watched, card->_pageNumber, card->_productId);
            if (watched < card->_price) {
                card->UpdateRVProgress();
                return;
            }
            if (auto* manager = card->_storeManager.Get())
                manager->BuyItem(card->_pageNumber, card->_productId);
            card->ShowPreview();
        },
        [] { engine::Debug::Log("RV preview failed"); });
}

void StoreProduct::BuyForCoins() {
    if (!_currencyManager) return;
    // Payment comes first: when SpendCoins refuses, the card stays as it was and nothing is
    // bought.
    if (!_currencyManager->SpendCoins(_price, "buy_skin_" + std::to_string(_productId))) return;
    if (auto* manager = _storeManager.Get()) manager->BuyItem(_pageNumber, _productId);
    ShowPreview();
}

// Either value shows an owned item's button, replacing buy, video or locked, so it is meant for
// owned items only.
void StoreProduct::ToggleEquip(bool isEquipped) {
    _isEquipped = isEquipped;
    ChangeButtonState(isEquipped ? ButtonState::Unequip : ButtonState::Equip);
}

void StoreProduct::SetIcons(const StoreProductData& data) {
    if (auto* icon = _icon.Get()) icon->SetSprite(data.icon());
    if (auto* background = _background.Get()) background->SetSprite(data.background());
}

void StoreProduct::SetIconColor(glm::vec4 color) {
    if (auto* icon = _icon.Get()) icon->SetColor(color);
}

void StoreProduct::SetCrowns(int count) {
    // Crowns are only switched on, so the scene has to start with them off. A count above the
    // number of crowns lights those there are.
    for (std::size_t i = 0; i < _crowns.size() && static_cast<int>(i) < count; ++i)
        if (auto* crown = _crowns[i].Get()) crown->SetActive(true);
}

void StoreProduct::UpdateRVProgress() {
    if (auto* text = _rvProgressText.Get())
        text->SetText(std::to_string(SaveManager::Instance().GetRVProgress(_pageNumber, _productId)) + "/" +
                      std::to_string(_price));
}

// The old button goes off before the new one comes on. When both states are the same, the reverse
// order would leave the card with no button.
void StoreProduct::ChangeButtonState(ButtonState state) {
    SetButtonActive(_currentButtonState, false);
    _currentButtonState = state;
    SetButtonActive(_currentButtonState, true);
}

void StoreProduct::SetButtonActive(ButtonState state, bool active) {
    const auto index = static_cast<std::size_t>(state);
    if (index < _buttons.size())
        if (auto* button = _buttons[index].Get()) button->SetActive(active);
}

// Offline only dims the groups to 0.65; they are not disabled here, and the refusal of a tap lies
// in ShowRV.
void StoreProduct::ToggleInternetRequiredButtons(bool isConnected) {
    for (const auto& group : _internetRequiredButtons)
        if (auto* g = group.Get()) g->SetAlpha(isConnected ? 1.0f : 0.65f);
}

// Initialize has two overloads, so the cast at the end picks the CurrencyManager one for
// injection; the store calls the other itself. The command names are what scene buttons can be
// bound to.
void StoreProduct::Describe(engine::TypeBuilder<StoreProduct>& b) {
    b.Name("game::StoreProduct")
        .Field("_icon", &StoreProduct::_icon)
        .Field("_background", &StoreProduct::_background)
        .Field("_crowns", &StoreProduct::_crowns)
        .Field("_buttons", &StoreProduct::_buttons)
        .Field("_internetRequiredButtons", &StoreProduct::_internetRequiredButtons)
        .Field("_priceText", &StoreProduct::_priceText)
        .Field("_rvProgressText", &StoreProduct::_rvProgressText)
        .Command("ShowPreview", &StoreProduct::ShowPreview)
        .Command("Equip", &StoreProduct::Equip)
        .Command("Unequip", &StoreProduct::Unequip)
        .Command("ShowRV", &StoreProduct::ShowRV)
        .Command("BuyForCoins", &StoreProduct::BuyForCoins)
        .Static<engine::di::InjectSig>(
            engine::di::kInjectName, engine::di::Method<static_cast<void (StoreProduct::*)(CurrencyManager&)>(
                                         &StoreProduct::Initialize)>());
}

}  // namespace game
