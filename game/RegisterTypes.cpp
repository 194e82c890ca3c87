#include "game/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/controllers/GameManager.h"
#include "game/controllers/LevelManager.h"
#include "game/controllers/TimelineController.h"
#include "game/data/EquipmentSettings.h"
#include "game/data/GameSettings.h"
#include "game/data/SceneData.h"
#include "game/data/SoundSettings.h"
#include "game/data/StoreProductData.h"
#include "game/data/StoreProductSettings.h"
#include "game/handlers/AdsDisplayManager.h"
#include "game/handlers/NetworkAccess.h"
#include "game/handlers/UniversalAdsImplementation.h"
#include "game/modules/CurrencyManager.h"
#include "game/modules/SoundManager.h"
#include "game/modules/TutorialController.h"

namespace game {

void RegisterTypes(engine::TypeRegistry& registry) {
    // Settings assets.
    using SoundType = SoundSettings::SoundType;
    registry.Enum<SoundType>("game::SoundSettings::SoundType",
                             {{"ButtonClick", SoundType::ButtonClick}, {"BuyEquipment", SoundType::BuyEquipment},
                              {"Door", SoundType::Door}, {"Scanner", SoundType::Scanner}, {"Lose", SoundType::Lose},
                              {"Win", SoundType::Win}, {"Footsteps", SoundType::Footsteps},
                              {"Ambience", SoundType::Ambience}, {"Blasters", SoundType::Blasters}});
    using PriceType = StoreProductData::PriceType;
    registry.Enum<PriceType>("game::StoreProductData::PriceType",
                             {{"Default", PriceType::Default}, {"RV", PriceType::RV}, {"Coins", PriceType::Coins}});
    registry.Register<SoundSettings>();
    registry.Register<GameSettings>();
    registry.Register<EquipmentSettings>();
    registry.Register<StoreProductData>();
    registry.Register<StoreProductSettings>();
    registry.Register<SceneData>();

    // Modules.
    using TutorialStage = TutorialController::TutorialStage;
    registry.Enum<TutorialStage>("game::TutorialController::TutorialStage",
                                 {{"FindTheAlien", TutorialStage::FindTheAlien},
                                  {"TakeBlaster", TutorialStage::TakeBlaster},
                                  {"ZapAlien", TutorialStage::ZapAlien}});
    registry.Register<CurrencyManager>();
    registry.Register<SoundManager>();
    registry.Register<TutorialController>();

    // Level flow (its events) and the game's outside-world hooks.
    registry.Register<GameManager>();
    registry.Register<LevelManager>();
    registry.Register<TimelineController>();
    using AnalyticsType = UniversalAdsImplementation::AnalyticsType;
    registry.Enum<AnalyticsType>("game::UniversalAdsImplementation::AnalyticsType",
                                 {{"LevelStart", AnalyticsType::LevelStart},
                                  {"LevelComplete", AnalyticsType::LevelComplete},
                                  {"LevelFailed", AnalyticsType::LevelFailed},
                                  {"RWButtonAppear", AnalyticsType::RWButtonAppear},
                                  {"TutorialStep", AnalyticsType::TutorialStep},
                                  {"TutorialComplete", AnalyticsType::TutorialComplete},
                                  {"SoftCurrencyTransition", AnalyticsType::SoftCurrencyTransition}});
    registry.Register<NetworkAccess>();
    registry.Register<AdsDisplayManager>();
}

}  // namespace game
