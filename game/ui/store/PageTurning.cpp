/*
 * Turns the store's pages and restyles their two buttons. Start sizes a tween slot per page and
 * gives each button image its own material copy; ChangePage then updates the preview, stops the
 * page tweens still running, and sends the old page out and the new one in. _currentPage changes
 * midway through that sequence, so the page and resize calls before it act on the old page and
 * those after it on the new one. Where a list is short or an entry empty, At returns null and that
 * part is skipped.
 */
#include "game/ui/store/PageTurning.h"

#include "engine/core/GameObject.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/tween/ValueTweens.h"
#include "game/handlers/SaveManager.h"
#include "game/modules/SoundManager.h"
#include "game/ui/store/StorePreview.h"

namespace game {

namespace {

constexpr float kTurnDuration = 0.4f;
constexpr const char* kProgress = "_Progress";

}  // namespace

template <class T>
T* PageTurning::At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

void PageTurning::Start() {
    // TurnPage indexes these by page number without checking their size, so they must match _pages
    // before the first turn.
    _fadeTweeners.assign(_pages.size(), {});
    _moveTweeners.assign(_pages.size(), {});
    Load();
}

void PageTurning::OnDestroy() {
    // The images only borrow the copies; let go of them before the copies go.
    for (const auto& image : _pageButtonImages)
        if (auto* i = image.Get()) i->SetMaterial(nullptr);
}

void PageTurning::Load() {
    for (std::size_t i = 0; i < _pageButtonImages.size(); ++i) {
        engine::Image* image = _pageButtonImages[i].Get();
        if (!image || !_buttonMaterial) {
            // An empty entry keeps the list in step with the buttons, so button 1 still finds its
            // own material when image 0 is missing.
            _buttonMaterials.push_back(nullptr);
            continue;
        }
        auto copy = std::make_unique<engine::Material>(*_buttonMaterial);
        // 0 is the active look and 1 the inactive one, the same values MovePageButton tweens to.
        // Each button needs its own copy because the two change in opposite directions.
        copy->SetFloat(kProgress, i == 0 ? 0.0f : 1.0f);
        image->SetMaterial(copy.get());
        _buttonMaterials.push_back(std::move(copy));
    }
}

engine::Material* PageTurning::ButtonMaterial(int button) const {
    if (button < 0 || static_cast<std::size_t>(button) >= _buttonMaterials.size()) return nullptr;
    return _buttonMaterials[static_cast<std::size_t>(button)].get();
}

void PageTurning::ChangePage(int pageNumber) {
    if (!_isButtonsActive || pageNumber == _currentPage) return;
    if (pageNumber < 0 || static_cast<std::size_t>(pageNumber) >= _pages.size()) return;

    const auto saved = SaveManager::Instance().GetEquippedItems();
    // The saved list is indexed by page; a missing or too short one falls back to item 0.
    const int equipped = saved && static_cast<std::size_t>(pageNumber) < saved->size()
                             ? (*saved)[static_cast<std::size_t>(pageNumber)]
                             : 0;
    if (auto* preview = _storePreview.Get()) {
        preview->SetPreviewType(pageNumber);
        preview->ShowSkin(pageNumber, equipped);
    }
    SoundManager::OnPlaySound.Raise(_audioSource.Get(), SoundSettings::SoundType::ButtonClick, 0);

    // A fade-out still running would switch its page off when it ends, even if that page has been
    // opened again in the meantime.
    for (auto* tweens : {&_fadeTweeners, &_moveTweeners})
        for (auto& tween : *tweens) tween.Kill();

    if (auto* button = At(_pageButtons, _currentPage))
        ResizePanel(*button, 1.0f - _activeButtonWidth, _buttonHeights[0]);
    MovePageButton(0, pageNumber, ButtonMaterial(0));
    TurnPage(false, _currentPage);
    _currentPage = pageNumber;
    if (auto* button = At(_pageButtons, _currentPage))
        ResizePanel(*button, _activeButtonWidth, _buttonHeights[1]);
    MovePageButton(1, pageNumber, ButtonMaterial(1));
    TurnPage(true, pageNumber);
}

float PageTurning::PanelWidth() const {
    const engine::RectTransform* panel = _pageButtonsPanel.Get();
    return panel ? panel->Rect().width : 0.0f;
}

void PageTurning::ResizePanel(engine::RectTransform& panel, float widthRatio, float height) {
    engine::tween::SizeDelta(panel, {PanelWidth() * widthRatio, height}, kTurnDuration);
}

// currentPage is the button to place here, not the page on show. With panel width 1000 and
// _activeButtonWidth 0.6, opening page 0 puts the buttons at x -200 and 300; at widths 600 and
// 400, with pivots in the middle, they meet at x 100 and fill the panel. Opening page 1 gives -300
// and 200, meeting at -100.
void PageTurning::MovePageButton(int currentPage, int activePage, engine::Material* material) {
    const bool isActive = currentPage == activePage;
    const float width = PanelWidth();
    const float share = activePage == 0 ? _activeButtonWidth : 1.0f - _activeButtonWidth;

    if (auto* button = At(_pageButtons, currentPage)) {
        float x = share * width * 0.5f;
        if (currentPage == 0) x -= width * 0.5f;
        // The index order differs by list: heights and y positions hold the active value at 1,
        // text offsets and colours at 0.
        const float y = _buttonPositionsY[isActive ? 1 : 0];
        engine::tween::LocalPosition(*button, {x, y, button->LocalPosition().z}, kTurnDuration);
    }
    if (auto* rect = At(_pageButtonTextRects, currentPage)) {
        const glm::vec2 end{rect->OffsetMax().x, _textTopOffsets[isActive ? 0 : 1]};
        engine::Ref<engine::RectTransform> target(rect);
        engine::tween::Value<glm::vec2>([target] { return target ? target->OffsetMax() : glm::vec2(0.0f); },
                                        [target](glm::vec2 v) {
                                            if (target) target->SetOffsetMax(v);
                                        },
                                        end, kTurnDuration)
            .WithTarget(*rect);
    }
    if (material) engine::tween::MaterialFloat(*material, kProgress, isActive ? 0.0f : 1.0f, kTurnDuration);
    if (auto* text = At(_pageButtonNameTexts, currentPage); text && _textColors.size() >= 2)
        engine::tween::Color(*text, _textColors[isActive ? 0 : 1], kTurnDuration);
}

// Opening puts the page back at the origin at once, undoing the offset of its last exit, and fades
// the background in. Closing moves the page by _fadingOffset while the background fades out, then
// switches the object off.
void PageTurning::TurnPage(bool isActive, int pageNumber) {
    engine::Transform* page = At(_pages, pageNumber);
    if (!page) return;
    const auto slot = static_cast<std::size_t>(pageNumber);
    engine::CanvasGroup* background = At(_pageBackgrounds, pageNumber);
    if (isActive) {
        page->GetGameObject().SetActive(true);
        page->SetLocalPosition(glm::vec3(0.0f));
        if (background)
            _fadeTweeners[slot] =
                engine::tween::Alpha(*background, 1.0f, kTurnDuration).WithEase(engine::tween::Ease::Linear);
        return;
    }
    _moveTweeners[slot] =
        engine::tween::LocalPosition(*page, page->LocalPosition() + _fadingOffset, kTurnDuration);
    // With no background there is no fade whose end could switch the page off, so it goes off at
    // once.
    if (!background) {
        page->GetGameObject().SetActive(false);
        return;
    }
    engine::Ref<engine::GameObject> pageObject(&page->GetGameObject());
    _fadeTweeners[slot] = engine::tween::Alpha(*background, 0.0f, kTurnDuration).OnComplete([pageObject] {
        if (pageObject) pageObject->SetActive(false);
    });
}

void PageTurning::Describe(engine::TypeBuilder<PageTurning>& b) {
    b.Name("game::PageTurning")
        .Field("_storePreview", &PageTurning::_storePreview)
        .Field("_buttonMaterial", &PageTurning::_buttonMaterial)
        .Field("_pageButtonsPanel", &PageTurning::_pageButtonsPanel)
        .Field("_textColors", &PageTurning::_textColors)
        .Field("_pages", &PageTurning::_pages)
        .Field("_pageButtonImages", &PageTurning::_pageButtonImages)
        .Field("_pageButtons", &PageTurning::_pageButtons)
        .Field("_pageButtonTextRects", &PageTurning::_pageButtonTextRects)
        .Field("_pageBackgrounds", &PageTurning::_pageBackgrounds)
        .Field("_pageButtonNameTexts", &PageTurning::_pageButtonNameTexts)
        .Field("_audioSource", &PageTurning::_audioSource)
        .Field("_fadingOffset", &PageTurning::_fadingOffset)
        .Command("OpenPage", &PageTurning::OpenPage);
}

}  // namespace game
