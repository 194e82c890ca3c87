// StoreManager.h — what the store owns and equips. On its first frame it collects each page's cards, gives
// them their records (Coins items not yet opened by the result screen stay locked) and marks what is owned
// and equipped from the saved progress, which it writes back as the player buys and equips.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/data/SoundSettings.h"
#include "game/data/StoreProductSettings.h"

namespace game {

class StorePreview;
class StoreProduct;

class StoreManager final : public engine::Behaviour {
public:
    // Called by the cards.
    void BuyItem(int pageNumber, int productId);
    void EquipItem(int pageNumber, int productId);
    void ShowPreview(int pageNumber, int productId);

    int EquippedItem(int pageNumber) const;
    bool IsOwned(int pageNumber, int productId) const;
    // The cards of a page, in hierarchy order (empty before the first frame).
    std::vector<StoreProduct*> Cards(int pageNumber) const;

    static void Describe(engine::TypeBuilder<StoreManager>& b);

protected:
    void Start() override;

private:
    void InitializePages();
    void InitializeProducts();
    void LoadSavedData();
    StoreProduct* Card(int pageNumber, int productId) const;
    void PlaySound(SoundSettings::SoundType sound) const;

    engine::Ref<StorePreview> _storePreview;
    std::vector<engine::Ref<engine::Transform>> _productContainers;
    std::vector<engine::Ref<StoreProductSettings>> _storeProductSettings;
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<int> _currentEquipped{0, 0};
    std::vector<std::vector<int>> _boughtItems;
    std::vector<std::vector<engine::Ref<StoreProduct>>> _productsList;
};

}  // namespace game
