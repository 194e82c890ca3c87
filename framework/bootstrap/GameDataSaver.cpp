/*
 * Loads the currency and then the shop with its previous skin; each asset is checked just before
 * its use, so a missing currency ends Awake before the shop is looked at.
 */
#include "framework/bootstrap/GameDataSaver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace framework {

void GameDataSaver::Awake() {
    Currency* currency = _currency.Get();
    if (!currency) {
        engine::Debug::LogError("[GameDataSaver] '" + GetGameObject().Name() + "' has no _currency");
        return;
    }
    currency->Load();
    ShopData* shop = _shopdata.Get();
    if (!shop) {
        engine::Debug::LogError("[GameDataSaver] '" + GetGameObject().Name() + "' has no _shopdata");
        return;
    }
    shop->Load();
    shop->LoadPreviousSkin();
}

}  // namespace framework
