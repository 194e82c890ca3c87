/*
 * Runs the win screen from level count to level end. Awake counts the level; Start picks the
 * model, step size and item list, then AddProgress saves the step and starts the fill animation.
 * When the percentage count ends, SwitchResultContainer shows the fitting view and clears
 * _isSwitching, which blocks the offers until then. A claimed offer with nothing more to show
 * leaves through NoThanks after a wait, as declining does at once. The saved index moves on early,
 * while _openingItemIndex keeps naming the item on show.
 */
#include "game/ui/ResultScreen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/Injection.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/tween/ValueTweens.h"
#include "game/controllers/GameManager.h"
#include "game/handlers/NetworkAccess.h"
#include "game/handlers/SaveManager.h"
#include "game/handlers/UniversalAdsImplementation.h"
#include "game/modules/CurrencyManager.h"
#include "game/modules/SoundManager.h"

namespace game {

namespace {

constexpr const char* kFillingValue = "_FillingValue";
constexpr int kProgressView = 0;
constexpr int kOpenedItemView = 1;
// Progress is a float added up over levels and saved in between. A total of 0.99 already counts as
// open, so rounding in, say, five steps of 0.2 can't leave an item one level short.
constexpr float kOpenedThreshold = 0.99f;

bool IsConnected() {
    const NetworkAccess* probe = NetworkAccess::Instance();
    return probe && probe->IsConnectedToInternet();  // no probe in the scene reads as offline
}

// The shortest text that reads back as the same float ("0.2", not "0.200000003").
std::string FloatText(float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

std::string Percent(float value) {
    return std::to_string(std::lround(value)) + "%";
}

// Makes a saved list long enough to index up to size - 1. It only grows: {1, 1} with size 4
// becomes {1, 1, 0, 0}, and no save at all gives zeros.
std::vector<int> Fitted(std::optional<std::vector<int>> saved, std::size_t size) {
    std::vector<int> values = saved.value_or(std::vector<int>{});
    if (values.size() < size) values.resize(size, 0);
    return values;
}

}  // namespace

void ResultScreen::Awake() {
    // Counted before anything reads the count on its first frame (the screen's own progress bar does).
    CompleteLevel();
}

void ResultScreen::Start() {
    UIScreen::Start();
    if (auto* model = _model.Get()) {
        model->SetLocalScale(glm::vec3(0.0f));
        engine::tween::Scale(*model, 1.0f, 0.5f);
    }

    const int saved = SaveManager::Instance().GetOpeningItemIndex();
    // The last renderer is the box. With five renderers box is 4: a saved 2 shows model 2, while 4
    // and above show model 4 and use the box's step size. An empty list gives 0, which keeps the
    // clamp's bounds in order.
    const int box = std::max(0, static_cast<int>(_modelRenderer.size()) - 1);
    _openingItemIndex = std::clamp(saved, 0, box);
    if (const GameSettings* settings = _gameSettings.Get())
        _itemProgress =
            saved >= box ? settings->boxOpeningProgressPerLevel() : settings->itemOpeningProgressPerLevel();

    if (static_cast<std::size_t>(_openingItemIndex) < _modelRenderer.size())
        if (engine::MeshRenderer* renderer =
                _modelRenderer[static_cast<std::size_t>(_openingItemIndex)].Get()) {
            renderer->GetGameObject().SetActive(true);
            // Read before material(), which hands out this renderer's own instance;
            // ShareModelMaterial needs the authored material to find the other parts that use it.
            const engine::Material* authored = renderer->sharedMaterial();
            _modelMaterial = renderer->material();
            ShareModelMaterial(*renderer, authored);
        }
    if (auto* buy = _buyForCoinsButton.Get(); buy && IsBoxShown()) buy->SetActive(false);

    // Must come before AddProgress, which takes the price from this list and also relies on the
    // index, step and material set above.
    _storeProductsData = DefineStoreOpenableItems();
    AddProgress(true);
    ToggleInternetRequiredButtons(IsConnected());
    SoundManager::OnPlaySound.Raise(_audioSource.Get(), SoundSettings::SoundType::Win, 0);
    UniversalAdsImplementation::ShowAdOnLevelEnd("");
}

void ResultScreen::ShareModelMaterial(const engine::MeshRenderer& model, const engine::Material* shared) {
    // The parts of a model made of one material fill as one: they draw with the model's own instance.
    engine::Material* instance = _modelMaterial.Get();
    if (!instance || !shared) return;
    for (engine::MeshRenderer* part : model.GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        if (part != &model && part->sharedMaterial() == shared) part->SetSharedMaterial(instance);
}

std::vector<StoreProductData> ResultScreen::DefineStoreOpenableItems() const {
    auto coinItems = [this](std::size_t page) {
        std::vector<StoreProductData> items;
        if (page < _storeProductsSettings.size())
            if (const StoreProductSettings* settings = _storeProductsSettings[page].Get())
                for (const StoreProductData& item : settings->products())
                    if (item.priceType() == StoreProductData::PriceType::Coins) items.push_back(item);
        return items;
    };
    // Page 0's items keep the even opening numbers; page 1's slot in between them.
    std::vector<StoreProductData> openable = coinItems(0);
    const std::vector<StoreProductData> scanners = coinItems(1);
    for (std::size_t k = 0; k < scanners.size(); ++k) {
        // Each insert shifts the rest back by one, so the next slot is two further on: A B C with
        // x y becomes A x B C, then A x B y C. Once page 0 runs out, the min turns the insert into
        // an append.
        const std::size_t position = std::min(2 * k + 1, openable.size());
        openable.insert(openable.begin() + static_cast<std::ptrdiff_t>(position), scanners[k]);
    }
    return openable;
}

// The size is cast to int before the subtraction, as an unsigned 0 - 1 would wrap. With no
// renderers the box counts as shown.
bool ResultScreen::IsBoxShown() const {
    return _openingItemIndex >= static_cast<int>(_modelRenderer.size()) - 1;
}

// Points into _storeProductsData, so it holds only until that list is assigned again. While the
// box is shown the clamp returns the last openable item: with four items, index 4 gives item 3.
const StoreProductData* ResultScreen::ShownItem() const {
    if (_storeProductsData.empty()) return nullptr;
    const int last = static_cast<int>(_storeProductsData.size()) - 1;
    return &_storeProductsData[static_cast<std::size_t>(std::clamp(_openingItemIndex, 0, last))];
}

void ResultScreen::CompleteLevel() {
    SaveManager& save = SaveManager::Instance();
    save.SaveLevelsCompleted(save.GetLevelsCompleted() + 1);
}

// Adds one step to the saved progress and tells whether that opens the item. With a step of 20
// percent, 0.8 reaches 1.0 and opens it; 0.4 reaches 0.6, which StartItemOpeningAnimation saves.
bool ResultScreen::AddProgress(bool firstTime) {
    SaveManager& save = SaveManager::Instance();
    const float progress = save.GetItemOpeningProgress();
    const float step = _itemProgress / 100.0f;
    const bool opened = progress + step >= kOpenedThreshold;
    engine::Debug::Log("# " + FloatText(progress));
    engine::Debug::Log(FloatText(progress + step));
    engine::Debug::Log(opened ? "True" : "False");

    if (opened) {
        // Only the saved index advances. _openingItemIndex stays, because the price, GetItem and
        // the opened view still need the item just filled; the next Start reads the new index.
        save.SaveOpeningItemIndex(_openingItemIndex + 1);
        save.SaveItemOpeningProgress(0.0f);
        if (auto* price = _itemPriceText.Get())
            if (const StoreProductData* item = ShownItem()) price->SetText(std::to_string(item->price()));
    }
    StartItemOpeningAnimation(progress, opened, firstTime);
    return opened;
}

glm::vec2 ResultScreen::ShownModelHeights() const {
    if (_openingItemIndex < 0 || static_cast<std::size_t>(_openingItemIndex) >= _modelMinMaxHeights.size())
        return {0.0f, 1.0f};
    return _modelMinMaxHeights[static_cast<std::size_t>(_openingItemIndex)];
}

void ResultScreen::SetFilling(float value) {
    if (auto* material = _modelMaterial.Get()) material->SetFloat(kFillingValue, value);
}

// Fill and text run side by side. For heights (1, 3), progress 0.4 and a step of 20 percent, the
// fill goes from 1.8 to 2.2 while the text counts from 40% to 60%. Only the first run waits
// _animationDelay.
void ResultScreen::StartItemOpeningAnimation(float itemOpeningProgress, bool isItemOpened, bool firstTime) {
    _isSwitching = true;
    const glm::vec2 heights = ShownModelHeights();
    const float low = heights.x, high = heights.y;
    const float step = _itemProgress / 100.0f;
    SetFilling(low + std::clamp(itemOpeningProgress, 0.0f, 1.0f) * (high - low));
    if (auto* text = _progressText.Get()) text->SetText(Percent(itemOpeningProgress * 100.0f));

    const float delay = firstTime ? _animationDelay : 0.0f;
    if (auto* material = _modelMaterial.Get())
        engine::tween::MaterialFloat(*material, kFillingValue,
                                     low + (high - low) * std::clamp(itemOpeningProgress + step, 0.0f, 1.0f),
                                     _animationDuration)
            .WithDelay(delay)
            .WithEase(engine::tween::Ease::Linear);

    engine::Ref<ResultScreen> self(this);
    const float from = itemOpeningProgress * 100.0f;
    // WithTarget(*this) lets UIScreen::OnDestroy kill the count. The switch of views hangs on this
    // tween, not on the material's, so it comes even when there is no material.
    engine::tween::Value<float>(from, from + _itemProgress, _animationDuration,
                                [self](float percent) {
                                    if (self)
                                        if (auto* text = self->_progressText.Get())
                                            text->SetText(Percent(percent));
                                })
        .WithTarget(*this)
        .WithDelay(delay)
        .WithEase(engine::tween::Ease::Linear)
        .OnComplete([self, isItemOpened, firstTime] {
            if (!self) return;
            self->StartCoroutine(self->SwitchResultContainer(
                isItemOpened, firstTime, isItemOpened ? self->_afterPercentageDelay : 0.0f));
        });

    // Saved as the animation starts, so leaving midway loses nothing. An opened item is left out:
    // AddProgress has already stored 0 and this would overwrite it.
    if (!isItemOpened) SaveManager::Instance().SaveItemOpeningProgress(itemOpeningProgress + step);
}

// Brings up the opened item, or the progress offer on the first run. After a free step that opens
// nothing, neither flag is set and no view returns, since GetFreeProgress is closing the screen.
engine::Coroutine ResultScreen::SwitchResultContainer(bool finalView, bool firstTime, float delay) {
    co_yield engine::WaitForSeconds{delay};
    if (finalView)
        if (auto* text = _progressText.Get()) {
            engine::Ref<engine::GameObject> label(&text->GetGameObject());
            engine::tween::Scale(text->GetTransform(), 0.0f, 0.5f).OnComplete([label] {
                if (label) label->SetActive(false);
            });
        }
    for (int i = 0; i < static_cast<int>(_resultContainers.size()); ++i) SetContainerActive(i, false);

    if (finalView || firstTime) {
        const int view = finalView ? kOpenedItemView : kProgressView;
        if (static_cast<std::size_t>(view) < _resultContainers.size())
            if (engine::CanvasGroup* container = _resultContainers[static_cast<std::size_t>(view)].Get()) {
                // Alpha drops to 0 before the object is switched on, so the view can't flash at
                // its old alpha before the fade.
                container->SetAlpha(0.0f);
                container->GetGameObject().SetActive(true);
                engine::tween::Alpha(*container, 1.0f, 0.5f);
            }
        UniversalAdsImplementation::SendAnalytics(UniversalAdsImplementation::AnalyticsType::RWButtonAppear,
                                                  finalView ? "result_free_item" : "result_free_progress");
    }
    _isSwitching = false;
}

void ResultScreen::SetContainerActive(int index, bool active) {
    if (index < 0 || static_cast<std::size_t>(index) >= _resultContainers.size()) return;
    if (engine::CanvasGroup* container = _resultContainers[static_cast<std::size_t>(index)].Get())
        container->GetGameObject().SetActive(active);
}

// The reward comes in a callback, possibly after the screen is gone, hence self. A step that opens
// the item keeps the screen up for the opened-item view; otherwise the screen closes after the
// wait.
void ResultScreen::GetFreeProgress() {
    if (_isSwitching || !IsConnected()) return;
    engine::Ref<ResultScreen> self(this);
    UniversalAdsImplementation::ShowRw(
        "result_free_progress",
        [self] {
            if (!self) return;
            if (!self->AddProgress(false)) {
                self->SetContainerActive(kProgressView, false);
                self->StartCoroutine(self->CloseWithDelay());
            }
            SoundManager::OnPlaySound.Raise(self->_audioSource.Get(), SoundSettings::SoundType::ButtonClick,
                                            0);
        },
        [] { engine::Debug::Log("RV preview failed"); });
}

void ResultScreen::GetFreeItem() {
    if (_isSwitching || !IsConnected()) return;
    engine::Ref<ResultScreen> self(this);
    UniversalAdsImplementation::ShowRw(
        "result_free_item",
        [self] {
            if (!self) return;
            // For the box, ShownItem would return the last openable item, and GetItem would grant
            // and equip that one again.
            if (!self->IsBoxShown()) self->GetItem();
            self->SetContainerActive(kOpenedItemView, false);
            self->StartCoroutine(self->CloseWithDelay());
            SoundManager::OnPlaySound.Raise(self->_audioSource.Get(), SoundSettings::SoundType::ButtonClick,
                                            0);
        },
        [] { engine::Debug::Log("RV preview failed"); });
}

void ResultScreen::TryToBuyItem() {
    // The box is everything already opened: it is not for sale.
    if (_isSwitching || IsBoxShown() || !_currencyManager) return;
    const StoreProductData* item = ShownItem();
    // SpendCoins is called last, so no coins go when an earlier check has refused the purchase.
    if (!item || !_currencyManager->SpendCoins(item->price(), "result_free_item")) return;
    GetItem();
    SetContainerActive(kOpenedItemView, false);
    StartCoroutine(CloseWithDelay());
}

// Marks the shown item as bought and equips it. Bought flags are one list per page, indexed by
// product id; equipped ids are a single list indexed by page.
void ResultScreen::GetItem() {
    const StoreProductData* item = ShownItem();
    if (!item) return;
    const int page = _openingItemIndex % 2;
    SaveManager& save = SaveManager::Instance();

    std::size_t pageSize = 0;
    if (static_cast<std::size_t>(page) < _storeProductsSettings.size())
        if (const StoreProductSettings* settings =
                _storeProductsSettings[static_cast<std::size_t>(page)].Get())
            pageSize = settings->products().size();
    // The list must reach the item's id even where ids run past the product count: six products
    // and id 8 give size 9.
    std::vector<int> owned =
        Fitted(save.GetBoughtItems(page), std::max(pageSize, static_cast<std::size_t>(item->id()) + 1));
    owned[static_cast<std::size_t>(item->id())] = 1;
    save.SaveBoughtItems(owned, page);

    // At least two slots, so that page, 0 or 1, fits even with fewer settings pages.
    std::vector<int> equipped =
        Fitted(save.GetEquippedItems(), std::max<std::size_t>(_storeProductsSettings.size(), 2));
    equipped[static_cast<std::size_t>(page)] = item->id();
    save.SaveEquippedItems(equipped);
}

// The single way out of the screen: _isTapped makes sure OnLevelEnd is raised once. On an inactive
// screen the call does nothing and leaves _isTapped unset.
void ResultScreen::NoThanks() {
    if (!_isActive || _isTapped) return;
    _isTapped = true;
    UniversalAdsImplementation::ShowAdOnLevelEnd("win_no_thanks");
    GameManager::OnLevelEnd.Raise();
}

// A free step runs without a start delay, so the wait covers its whole animation plus half a
// second: 1.5 s with the default duration. If NoThanks was tapped meanwhile, the call here does
// nothing.
engine::Coroutine ResultScreen::CloseWithDelay() {
    co_yield engine::WaitForSeconds{_animationDuration + 0.5f};
    NoThanks();
}

// Only dims the buttons. GetFreeProgress and GetFreeItem check the connection again on each tap,
// so a change after Start still counts.
void ResultScreen::ToggleInternetRequiredButtons(bool isConnected) {
    for (const auto& group : _internetRequiredButtons)
        if (auto* g = group.Get()) g->SetAlpha(isConnected ? 1.0f : 0.65f);
}

void ResultScreen::Describe(engine::TypeBuilder<ResultScreen>& b) {
    b.Name("game::ResultScreen")
        .Base<UIScreen>()
        .Field("_audioSource", &ResultScreen::_audioSource)
        .Field("_gameSettings", &ResultScreen::_gameSettings)
        .Field("_storeProductsSettings", &ResultScreen::_storeProductsSettings)
        .Field("_model", &ResultScreen::_model)
        .Field("_progressText", &ResultScreen::_progressText)
        .Field("_itemPriceText", &ResultScreen::_itemPriceText)
        .Field("_modelRenderer", &ResultScreen::_modelRenderer)
        .Field("_modelMinMaxHeights", &ResultScreen::_modelMinMaxHeights)
        .Field("_resultContainers", &ResultScreen::_resultContainers)
        .Field("_internetRequiredButtons", &ResultScreen::_internetRequiredButtons)
        .Field("_buyForCoinsButton", &ResultScreen::_buyForCoinsButton)
        .Field("_animationDelay", &ResultScreen::_animationDelay)
        .Field("_animationDuration", &ResultScreen::_animationDuration)
        .Field("_afterPercentageDelay", &ResultScreen::_afterPercentageDelay)
        .Command("GetFreeProgress", &ResultScreen::GetFreeProgress)
        .Command("GetFreeItem", &ResultScreen::GetFreeItem)
        .Command("TryToBuyItem", &ResultScreen::TryToBuyItem)
        .Command("NoThanks", &ResultScreen::NoThanks)
        .Static<engine::di::InjectSig>(
            engine::di::kInjectName, engine::di::Method<static_cast<void (ResultScreen::*)(CurrencyManager&)>(
                                         &ResultScreen::Initialize)>());
}

}  // namespace game
