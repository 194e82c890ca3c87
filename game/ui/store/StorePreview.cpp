/*
 * Switches prepared scene objects on and off so that each page's stand carries the chosen model.
 * The stand and the models change independently: _currentPreviewType remembers the stand,
 * _currentItem the model of each page, and both are needed to hide the old object before showing
 * the next.
 */
#include "game/ui/store/StorePreview.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {

// An index outside the list or an empty reference is ignored, so callers pass page and product
// numbers unchecked.
void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, int index, bool active) {
    if (index < 0 || static_cast<std::size_t>(index) >= objects.size()) return;
    if (auto* object = objects[static_cast<std::size_t>(index)].Get()) object->SetActive(active);
}

}  // namespace

void StorePreview::SetPreviewType(int type) {
    SetActive(_equipmentContainers, _currentPreviewType, false);
    _currentPreviewType = type;
    SetActive(_equipmentContainers, _currentPreviewType, true);
}

// HideItem reads the old number from _currentItem, so it has to run before the new one is stored.
// Choosing the same item again hides it and shows it once more.
void StorePreview::ShowSkin(int pageNumber, int productId) {
    HideItem(pageNumber);
    SetActive(Models(pageNumber), productId, true);
    _currentItem[pageNumber == 0 ? 0 : 1] = productId;
}

int StorePreview::CurrentItem(int pageNumber) const {
    return _currentItem[pageNumber == 0 ? 0 : 1];
}

void StorePreview::HideItem(int pageNumber) {
    SetActive(Models(pageNumber), CurrentItem(pageNumber), false);
}

std::optional<glm::vec4> StorePreview::ModelColor(int pageNumber, int productId) const {
    const auto& models = Models(pageNumber);
    if (productId < 0 || static_cast<std::size_t>(productId) >= models.size()) return std::nullopt;
    const engine::GameObject* model = models[static_cast<std::size_t>(productId)].Get();
    if (!model) return std::nullopt;
    // The first part is the model's body: its material is the item's colour.
    for (const engine::MeshRenderer* part : model->GetComponentsInChildren<engine::MeshRenderer>(true))
        if (const engine::Material* material = part->sharedMaterial()) return material->Color();
    return std::nullopt;
}

const std::vector<engine::Ref<engine::GameObject>>& StorePreview::Models(int pageNumber) const {
    return pageNumber == 0 ? _previewBlasters : _previewScanners;
}

}  // namespace game
