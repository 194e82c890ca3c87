// StorePreview.h — the store's 3D preview: one stand per page and, on it, the model of the item last chosen.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class StorePreview final : public engine::Behaviour {
public:
    // Shows the stand of page `type` (0 blasters, 1 scanners) instead of the current one.
    void SetPreviewType(int type);
    // Shows the item's model on its page's stand in place of the one shown before; the stand stays as it is.
    void ShowSkin(int pageNumber, int productId);

    // The main colour of the item's model (its body's material), so its card can wear it; none when the
    // page has no such model.
    std::optional<glm::vec4> ModelColor(int pageNumber, int productId) const;

    int CurrentPreviewType() const { return _currentPreviewType; }
    int CurrentItem(int pageNumber) const;

    static void Describe(engine::TypeBuilder<StorePreview>& b) {
        b.Name("game::StorePreview")
            .Field("_equipmentContainers", &StorePreview::_equipmentContainers)
            .Field("_previewBlasters", &StorePreview::_previewBlasters)
            .Field("_previewScanners", &StorePreview::_previewScanners);
    }

private:
    void HideItem(int pageNumber);
    // Page 0 shows blasters, any other page scanners.
    const std::vector<engine::Ref<engine::GameObject>>& Models(int pageNumber) const;

    std::vector<engine::Ref<engine::GameObject>> _equipmentContainers;
    std::vector<engine::Ref<engine::GameObject>> _previewBlasters;
    std::vector<engine::Ref<engine::GameObject>> _previewScanners;
    std::array<int, 2> _currentItem{0, 0};
    int _currentPreviewType = 0;
};

}  // namespace game
