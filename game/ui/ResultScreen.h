// ResultScreen.h — after a won level: counts the level, adds item-opening progress and offers the item being
// opened. Coins items of the store open one at a time, in a fixed order (page 0 and page 1 taking turns); the
// item fills up as a 3D model with a percentage, then the screen offers more progress for a rewarded video
// or, once the item is open, the item for a video or for its coin price. Declining, or a claim and a short
// wait, ends the level. After the last item the box stands for everything that follows; it cannot be bought.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/data/GameSettings.h"
#include "game/data/StoreProductData.h"
#include "game/data/StoreProductSettings.h"
#include "game/ui/UIScreen.h"

namespace game {

class CurrencyManager;

class ResultScreen final : public UIScreen {
public:
    using UIScreen::Initialize;
    // Method injection.
    void Initialize(CurrencyManager& currencyManager) { _currencyManager = &currencyManager; }

    // Buttons: more progress (progress view), the item for a video or for coins (opened-item view), and
    // declining (both views).
    void GetFreeProgress();
    void GetFreeItem();
    void TryToBuyItem();
    void NoThanks();

    // The store's Coins items in opening order: the item at position j has opening number j.
    std::vector<StoreProductData> DefineStoreOpenableItems() const;
    int OpeningItemIndex() const { return _openingItemIndex; }
    bool IsBoxShown() const;

    static void Describe(engine::TypeBuilder<ResultScreen>& b);

protected:
    void Awake() override;
    void Start() override;

private:
    void ShareModelMaterial(const engine::MeshRenderer& model, const engine::Material* shared);
    void CompleteLevel();
    bool AddProgress(bool firstTime);
    void StartItemOpeningAnimation(float itemOpeningProgress, bool isItemOpened, bool firstTime);
    engine::Coroutine SwitchResultContainer(bool finalView, bool firstTime, float delay);
    engine::Coroutine CloseWithDelay();
    void GetItem();
    void ToggleInternetRequiredButtons(bool isConnected);
    // The openable item the screen shows (its position clamped to the list); null when the list is empty.
    const StoreProductData* ShownItem() const;
    glm::vec2 ShownModelHeights() const;
    void SetFilling(float value);
    void SetContainerActive(int index, bool active);

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<GameSettings> _gameSettings;
    std::vector<engine::Ref<StoreProductSettings>> _storeProductsSettings;
    engine::Ref<engine::Transform> _model;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Text> _itemPriceText;
    std::vector<engine::Ref<engine::MeshRenderer>> _modelRenderer;    // one per openable item, then the box
    std::vector<glm::vec2> _modelMinMaxHeights;                       // "_FillingValue" at 0 % and at 100 %
    std::vector<engine::Ref<engine::CanvasGroup>> _resultContainers;  // [0] progress view, [1] opened item
    std::vector<engine::Ref<engine::CanvasGroup>> _internetRequiredButtons;
    engine::Ref<engine::GameObject> _buyForCoinsButton;  // hidden while the box is shown
    bool _isTapped = false;
    int _openingItemIndex = 0;
    float _animationDelay = 0.8f;
    float _animationDuration = 1.0f;
    float _afterPercentageDelay = 0.5f;
    float _itemProgress = 0.0f;  // percent
    engine::Ref<engine::Material> _modelMaterial;
    CurrencyManager* _currencyManager = nullptr;  // a module: lives for the process
    std::vector<StoreProductData> _storeProductsData;
    // From a progress step until its view is shown: the offers wait for the view they belong to.
    bool _isSwitching = false;
};

}  // namespace game
