// StoreProduct.h — one product card of the store: its pictures, crowns, price and the one button of its
// current state (equip, take off, watch a video, buy, locked).
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/StoreProductData.h"

namespace game {

class CurrencyManager;
class StoreManager;

class StoreProduct final : public engine::Behaviour {
public:
    // Indexes into _buttons.
    enum class ButtonState { Equip, Unequip, GetForRV, BuyForCoins, Locked };

    // Method injection.
    void Initialize(CurrencyManager& currencyManager) { _currencyManager = &currencyManager; }
    // Called by the store for the card's record of its page.
    void Initialize(StoreManager& storeManager, const StoreProductData& data, int pageNumber);

    // Button commands.
    void ShowPreview();
    void Equip();
    void Unequip();
    void ShowRV();
    void BuyForCoins();

    // Tints the card's (white) icon in its model's colour.
    void SetIconColor(glm::vec4 color);

    void SetLocked() { ChangeButtonState(ButtonState::Locked); }
    void ToggleEquip(bool isEquipped);

    bool IsEquipped() const { return _isEquipped; }
    ButtonState CurrentButtonState() const { return _currentButtonState; }
    int PageNumber() const { return _pageNumber; }
    int ProductId() const { return _productId; }

    static void Describe(engine::TypeBuilder<StoreProduct>& b);

private:
    void SetIcons(const StoreProductData& data);
    void SetCrowns(int count);
    void UpdateRVProgress();
    void ChangeButtonState(ButtonState state);
    void ToggleInternetRequiredButtons(bool isConnected);
    void SetButtonActive(ButtonState state, bool active);

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _background;
    std::vector<engine::Ref<engine::GameObject>> _crowns;
    std::vector<engine::Ref<engine::GameObject>> _buttons;  // by ButtonState
    std::vector<engine::Ref<engine::CanvasGroup>> _internetRequiredButtons;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Text> _rvProgressText;
    bool _isEquipped = false;
    int _pageNumber = 0;
    int _productId = 0;
    int _price = 0;
    engine::Ref<StoreManager> _storeManager;
    CurrencyManager* _currencyManager = nullptr;  // a module: lives for the process
    ButtonState _currentButtonState = ButtonState::Equip;
    StoreProductData::PriceType _priceType = StoreProductData::PriceType::Default;
    // Crowns shown per price type: Default, RV, Coins.
    static constexpr std::array<int, 3> _crownsCount{0, 3, 1};
};

}  // namespace game
