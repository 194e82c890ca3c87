/*
 * Fills the type registry with the game's enums, data assets, modules, screens and world
 * components in one straight pass. An enum is passed with its name and a list of text and value
 * pairs, while a class is passed as a type alone and describes itself. Order carries meaning: an
 * enum goes in ahead of the class it is nested in when that class is registered too, and a base
 * goes in ahead of the types derived from it. The pass keeps no state of its own; its result is
 * what it leaves in the registry.
 */
#include "game/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/GameBootstrap.h"
#include "game/controllers/GameManager.h"
#include "game/controllers/LevelManager.h"
#include "game/controllers/SceneLoadController.h"
#include "game/controllers/ScreenLoadController.h"
#include "game/controllers/ScreenStateManager.h"
#include "game/controllers/TimelineController.h"
#include "game/entities/Alien.h"
#include "game/entities/AliensCounter.h"
#include "game/entities/DummyAnimation.h"
#include "game/entities/Human.h"
#include "game/entities/Humanoid.h"
#include "game/entities/HumanoidAnimationSynchronizer.h"
#include "game/entities/HumanoidAppearance.h"
#include "game/entities/helpers/CameraInitializer.h"
#include "game/entities/helpers/CharacterTutorialOutliner.h"
#include "game/entities/helpers/DoorTrigger.h"
#include "game/entities/helpers/GroupsToggler.h"
#include "game/entities/helpers/ObjectDeactivator.h"
#include "game/entities/helpers/ParticlesStopper.h"
#include "game/entities/helpers/PlayParticlesWithAnimator.h"
#include "game/entities/helpers/PlayerCamera.h"
#include "game/entities/helpers/SubBeam.h"
#include "game/data/EquipmentSettings.h"
#include "game/data/GameSettings.h"
#include "game/data/HumanoidPalette.h"
#include "game/data/ItemDatabase.h"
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
#include "game/player/Blaster.h"
#include "game/player/BlasterAnimationHandler.h"
#include "game/player/Equipment.h"
#include "game/player/PlayerEquipment.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/Scanner.h"
#include "game/player/ScannerRenderer.h"
#include "game/player/ScannerScreenRendering.h"
#include "game/scenario/LevelScenario.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/UIScreen.h"

#include "game/effects/CoinsEffectController.h"
#include "game/modules/PlaytimeStatistic.h"
#include "game/modules/SettingsModule.h"
#include "game/modules/StatisticNote.h"
#include "game/ui/CoinsCounter.h"
#include "game/ui/GameScreen.h"
#include "game/ui/LevelsProgressBar.h"
#include "game/ui/LoseScreen.h"
#include "game/ui/ProgressBarSegment.h"
#include "game/ui/ResultScreen.h"
#include "game/ui/TutorialMainScreen.h"
#include "game/ui/store/PageTurning.h"
#include "game/ui/store/StoreManager.h"
#include "game/ui/store/StorePreview.h"
#include "game/ui/store/StoreProduct.h"
#include "game/ui/store/StoreScreen.h"

namespace game {

// A new class needs its include above and a line here. Forgetting the line still compiles and
// links, but this pass then leaves the registry without an entry for the class. Put the line in
// the block it belongs to, below its base and below any enum its fields use.
void RegisterTypes(engine::TypeRegistry& registry) {
    // Settings assets.
    using SoundType = SoundSettings::SoundType;
    // The pairs are kept by hand, and the compiler does not notice one that is missing: a value
    // added to SoundType also needs a pair here to have a name. The text is separate from the
    // enumerator, so renaming the enumerator in C++ leaves the registered name as it was, while
    // editing the string changes the name that lookups must use.
    registry.Enum<SoundType>("game::SoundSettings::SoundType",
                             {{"ButtonClick", SoundType::ButtonClick}, {"BuyEquipment", SoundType::BuyEquipment},
                              {"Door", SoundType::Door}, {"Scanner", SoundType::Scanner}, {"Lose", SoundType::Lose},
                              {"Win", SoundType::Win}, {"Footsteps", SoundType::Footsteps},
                              {"Ambience", SoundType::Ambience}, {"Blasters", SoundType::Blasters}});
    using PriceType = StoreProductData::PriceType;
    // Goes in before StoreProductData, which declares the enum, so that a field of this type finds
    // its names already registered.
    registry.Enum<PriceType>("game::StoreProductData::PriceType",
                             {{"Default", PriceType::Default}, {"RV", PriceType::RV}, {"Coins", PriceType::Coins}});
    // No name or field list is passed from here on for classes: they come from each class's own
    // static Describe, as GameBootstrap and GameManager show. A field added to a class is
    // therefore a change in that class, not in this list.
    registry.Register<SoundSettings>();
    registry.Register<GameSettings>();
    registry.Register<EquipmentSettings>();
    registry.Register<StoreProductData>();
    registry.Register<StoreProductSettings>();
    registry.Register<SceneData>();

    // Modules.
    using TutorialStage = TutorialController::TutorialStage;
    // The qualified name includes the declaring class, which keeps this enum apart from another
    // one with the same short name in a different class.
    registry.Enum<TutorialStage>("game::TutorialController::TutorialStage",
                                 {{"FindTheAlien", TutorialStage::FindTheAlien},
                                  {"TakeBlaster", TutorialStage::TakeBlaster},
                                  {"ZapAlien", TutorialStage::ZapAlien}});
    // These three, with SceneLoadController and ScreenLoadController below, are the types
    // GameManager::Construct takes as parameters; GameBootstrap::Construct takes
    // SceneLoadController as well.
    registry.Register<CurrencyManager>();
    registry.Register<SoundManager>();
    registry.Register<TutorialController>();
    registry.Register<SceneLoadController>();
    using ScreenType = ScreenLoadController::ScreenType;
    // The values name screens to load, not classes. GameScreen, ResultScreen and LoseScreen also
    // have a class of the same name registered further down, while MainScreen has none in this
    // list. GameManager's flow passes such values to LoadScreen and SimpleUnloadScreen.
    registry.Enum<ScreenType>("game::ScreenLoadController::ScreenType",
                              {{"MainScreen", ScreenType::MainScreen}, {"GameScreen", ScreenType::GameScreen},
                               {"ResultScreen", ScreenType::ResultScreen}, {"LoseScreen", ScreenType::LoseScreen}});
    registry.Register<ScreenLoadController>();
    registry.Register<ScreenStateManager>();

    // The start object, the game's screens and its loading overlay.
    registry.Register<GameBootstrap>();
    registry.Register<UIScreen>();
    registry.Register<LoadingScreen>();

    // The game's screens: HUD and coin flight, main menu and progress bar, result and lose screens, the
    // store, the play-time overlay and the settings panel. After UIScreen, their base.
    using ProgressBarMode = ProgressBarSegment::ProgressBarMode;
    // The registered name is a plain string and does not depend on C++ scope: the enum is reached
    // here through ProgressBarSegment but registered under LevelsProgressBar, so a lookup by name
    // has to use the latter.
    registry.Enum<ProgressBarMode>("game::LevelsProgressBar::ProgressBarMode",
                                   {{"Inactive", ProgressBarMode::Inactive},
                                    {"Current", ProgressBarMode::Current},
                                    {"Completed", ProgressBarMode::Completed}});
    using ButtonState = StoreProduct::ButtonState;
    // Placed ahead of StoreProduct, the class it is nested in, for the same reason as the enums
    // above.
    registry.Enum<ButtonState>("game::StoreProduct::ButtonState",
                               {{"Equip", ButtonState::Equip}, {"Unequip", ButtonState::Unequip},
                                {"GetForRV", ButtonState::GetForRV}, {"BuyForCoins", ButtonState::BuyForCoins},
                                {"Locked", ButtonState::Locked}});
    registry.Register<CoinsCounter>();
    registry.Register<CoinsEffectController>();
    registry.Register<GameScreen>();
    registry.Register<TutorialMainScreen>();
    registry.Register<ProgressBarSegment>();
    registry.Register<LevelsProgressBar>();
    registry.Register<ResultScreen>();
    registry.Register<LoseScreen>();
    registry.Register<StoreProduct>();
    registry.Register<StorePreview>();
    registry.Register<StoreManager>();
    registry.Register<PageTurning>();
    registry.Register<StoreScreen>();
    registry.Register<StatisticNote>();
    registry.Register<PlaytimeStatistic>();
    registry.Register<SettingsModule>();

    // Level flow (its events) and the game's outside-world hooks.
    registry.Register<GameManager>();
    registry.Register<LevelManager>();
    registry.Register<TimelineController>();
    registry.Register<LevelScenario>();
    using AnalyticsType = UniversalAdsImplementation::AnalyticsType;
    // Only the enum is registered here; UniversalAdsImplementation, the class that declares it,
    // has no entry in this list.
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

    // The game world: humanoids, the player's equipment and the scene helpers. Bases come before their kinds.
    registry.Register<Humanoid>();
    // Another kind of humanoid belongs below the Humanoid line, next to this one.
    registry.Register<Human>();
    // The level flow finds aliens with a dynamic_cast to Alien, which rests on the C++ class and
    // not on this entry.
    registry.Register<Alien>();
    registry.Register<AliensCounter>();
    registry.Register<HumanoidAnimationSynchronizer>();
    // Its header lies in game/data, yet it is registered here beside HumanoidAppearance and not
    // with the settings assets at the top.
    registry.Register<HumanoidPalette>();
    registry.Register<HumanoidAppearance>();
    registry.Register<DummyAnimation>();
    registry.Register<Equipment>();
    registry.Register<Scanner>();
    registry.Register<ScannerScreenRendering>();
    registry.Register<ScannerRenderer>();
    registry.Register<Blaster>();
    registry.Register<BlasterAnimationHandler>();
    registry.Register<PlayerStateManager>();
    registry.Register<PlayerManager>();
    registry.Register<PlayerEquipment>();
    registry.Register<CharacterTutorialOutliner>();
    registry.Register<DoorTrigger>();
    registry.Register<GroupsToggler>();
    registry.Register<ObjectDeactivator>();
    registry.Register<ParticlesStopper>();
    registry.Register<PlayParticlesWithAnimator>();
    registry.Register<PlayerCamera>();
    registry.Register<CameraInitializer>();
    registry.Register<SubBeam>();
    // No include above is called Data.h, so this type arrives through another header; removing an
    // include that looks unused can break this line.
    registry.Register<Data>();
    registry.Register<ItemDatabase>();
}

}  // namespace game
