// PageTurning.h — the store's two page buttons: a tap on the other page's button widens it, slides both
// buttons, fades the old page out and the new one in (every tween 0.4 s), and puts the page's equipped item
// on the preview. A new turn cuts the running one short and starts from where it stands.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class StorePreview;

class PageTurning final : public engine::Behaviour {
public:
    enum class Pages { Blaster = 0, Scanner = 1 };

    // Bound to each page button.
    void OpenPage(int pageNumber) { ChangePage(pageNumber); }

    int CurrentPage() const { return _currentPage; }
    // The page button's own material (made on the first frame).
    engine::Material* ButtonMaterial(int button) const;

    static void Describe(engine::TypeBuilder<PageTurning>& b);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Load();
    void ChangePage(int pageNumber);
    void ResizePanel(engine::RectTransform& panel, float widthRatio, float height);
    void MovePageButton(int currentPage, int activePage, engine::Material* material);
    void TurnPage(bool isActive, int pageNumber);
    float PanelWidth() const;
    template <class T>
    static T* At(const std::vector<engine::Ref<T>>& list, int index);

    engine::Ref<StorePreview> _storePreview;
    engine::Ref<engine::Material> _buttonMaterial;
    engine::Ref<engine::RectTransform> _pageButtonsPanel;
    std::vector<glm::vec4> _textColors;  // [0] active button's name, [1] inactive
    std::vector<engine::Ref<engine::Transform>> _pages;
    std::vector<engine::Ref<engine::Image>> _pageButtonImages;
    std::vector<engine::Ref<engine::RectTransform>> _pageButtons;
    std::vector<engine::Ref<engine::RectTransform>> _pageButtonTextRects;
    std::vector<engine::Ref<engine::CanvasGroup>> _pageBackgrounds;
    std::vector<engine::Ref<engine::Text>> _pageButtonNameTexts;
    engine::Ref<engine::AudioSource> _audioSource;
    bool _isButtonsActive = true;
    int _currentPage = 0;
    float _activeButtonWidth = 0.6f;
    std::vector<float> _buttonHeights{101, 161};   // inactive, active
    std::vector<float> _buttonPositionsY{-29, 0};  // inactive, active
    std::vector<float> _textTopOffsets{-30, -8};   // active, inactive
    glm::vec3 _fadingOffset{100, -200, 0};
    std::vector<engine::tween::Tween> _fadeTweeners;
    std::vector<engine::tween::Tween> _moveTweeners;
    std::vector<std::unique_ptr<engine::Material>> _buttonMaterials;  // one copy per button image
};

}  // namespace game
