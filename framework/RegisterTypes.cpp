/*
 * Enters the framework's types into the type registry in one fixed sequence, grouped by feature
 * from dependency injection to the start components. Most lines hand one class to Register; a few
 * helper functions take the same registry and add enums or settings types at their place in the
 * sequence. Nothing is created or started here. The sequence is itself data: a fresh search lists
 * types in the order they were registered, and a base has to come before its subclasses because
 * they copy its fields. Append or move a line with both effects in mind.
 */
#include "framework/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/bootstrap/GameBootstrapper.h"
#include "framework/bootstrap/GameDataSaver.h"
#include "framework/currency/AddCoinOnClick.h"
#include "framework/currency/BindCurrencyAttractor.h"
#include "framework/currency/BindCurrencyIcon.h"
#include "framework/currency/BindCurrencyText.h"
#include "framework/currency/Currency.h"
#include "framework/currency/CurrencyFXSpawner.h"
#include "framework/currency/ParticleFXData.h"
#include "framework/currency/RightToLeft.h"
#include "framework/fx/CanvasParticleFX.h"
#include "framework/fx/EngineParticleFX.h"
#include "framework/fx/FXManager.h"
#include "framework/fx/FxSettings.h"
#include "framework/infrastructure/BootInstaller.h"
#include "framework/infrastructure/CoroutineRunner.h"
#include "framework/infrastructure/ModuleSearcher.h"
#include "framework/infrastructure/SceneInstaller.h"
#include "framework/infrastructure/SearchableItemInfo.h"
#include "framework/infrastructure/ServiceSearcher.h"
#include "framework/level_module/LevelController.h"
#include "framework/level_module/LevelDataSettings.h"
#include "framework/level_module/LoadingScreen.h"
#include "framework/level_module/SceneEnums.h"
#include "framework/level_module/SceneLoadManager.h"
#include "framework/state_machine/ExitableState.h"
#include "framework/state_machine/IntPayloadState.h"
#include "framework/state_machine/IntStateListener.h"
#include "framework/state_machine/MonoStateListener.h"
#include "framework/state_machine/ScriptableState.h"
#include "framework/state_machine/StateMachine.h"
#include "framework/state_machine/StateMachineService.h"
#include "framework/state_machine/StateTransitionHolder.h"
#include "framework/state_machine/UpdatableState.h"
#include "framework/popups/PopupContainer.h"
#include "framework/popups/PopupEvents.h"
#include "framework/popups/PopupInitializer.h"
#include "framework/popups/SamplePopups.h"
#include "framework/shop/CategoriesInstance.h"
#include "framework/shop/ShopData.h"
#include "framework/shop/ShopSaverData.h"
#include "framework/roulette/BaseRoulette.h"
#include "framework/roulette/CurvedRoulette.h"
#include "framework/roulette/DemoManager.h"
#include "framework/roulette/RouletteManager.h"
#include "framework/roulette/SimpleRoulette.h"
#include "framework/screens/FrameworkDemoRunner.h"
#include "framework/screens/GameScreen.h"
#include "framework/screens/LoseScreen.h"
#include "framework/screens/MainScreen.h"
#include "framework/screens/ShopScreen.h"
#include "framework/screens/WinScreen.h"
#include "framework/shop/ui/ShopBottomBarView.h"
#include "framework/shop/ui/ShopItemView.h"
#include "framework/shop/ui/ShopTopBarView.h"
#include "framework/shop/ui/ShopView.h"
#include "framework/shop/Skin.h"
#include "framework/shop_preview/AnimControllerSample.h"
#include "framework/shop_preview/BodyListener.h"
#include "framework/shop_preview/DemoPreview.h"
#include "framework/shop_preview/HatListener.h"
#include "framework/shop_preview/MaterialForSkin.h"
#include "framework/shop_preview/MaterialListener.h"
#include "framework/shop_preview/ParentSkinnedMeshRendererHandler.h"
#include "framework/shop_preview/ParentTransformHandler.h"
#include "framework/shop_preview/PrefabSkin.h"
#include "framework/shop_preview/RotateSample.h"
#include "framework/tutorial/CutoutMaskUI.h"
#include "framework/tutorial/Pointer.h"
#include "framework/tutorial/PointerAnimations.h"
#include "framework/tutorial/Stage.h"
#include "framework/tutorial/Tutorial.h"
#include "framework/tutorial/TutorialDemoRunner.h"
#include "framework/tutorial/TutorialManager.h"
#include "framework/tutorial/TutorialPopup.h"
#include "framework/tutorial/TutorialPopupData.h"
#include "framework/tutorial/TutorialUtils.h"
#include "framework/tutorial/UnmaskController.h"
#include "framework/tween_components/TweenAnimation.h"
#include "framework/tween_components/TweenSequence.h"
#include "framework/ui/AppearAllItemsAnim.h"
#include "framework/ui/AutoPlayAnimItem.h"
#include "framework/ui/BaseScreen.h"
#include "framework/ui/RewardShineAnimation.h"
#include "framework/ui/TweenAnimationPlayer.h"
#include "framework/ui/UIButton.h"
#include "framework/ui/items/CoinContainer.h"
#include "framework/ui/items/LevelNumberIndicator.h"
#include "framework/ui/items/SafeArea.h"
#include "framework/ui/items/ScaleAnimation.h"
#include "framework/ui/items/SettingsButton.h"
#include "framework/ui/items/ShopButtonView.h"
#include "framework/ui/items/ShopRewardButton.h"
#include "framework/ui/items/Star.h"
#include "framework/ui/items/StarContainer.h"
#include "framework/utils/AssetReference.h"
#include "framework/utils/CanvasScalerCustom.h"

namespace framework {

// A framework class that derives from an engine type relies on that type's entry too, so the
// engine's own registration has to run before this function for such a class to get its inherited
// fields.
void RegisterTypes(engine::TypeRegistry& registry) {
    // Start-up and dependency injection. Registration order is the order a fresh search lists the types in.
    registry.Register<SearchableItemInfo>();
    // These lines come first, so a search that lists types as registered meets the search and
    // installer classes before the services and modules they are grouped with here.
    registry.Register<ServiceInfo>();
    registry.Register<ModuleInfo>();
    registry.Register<ServiceSearcher>();
    registry.Register<ModuleSearcher>();
    registry.Register<BootInstaller>();
    registry.Register<SceneInstaller>();

    // The state machine: its states, transitions and listeners.
    using StateNames = StateTransitionHolder::StateNames;
    // The alias only shortens the C++ side; the registered name is the full nested one in the
    // string, and it does not follow a rename of the alias or the enum. Each state is paired with
    // its spelling, for example "MenuState" with StateNames::MenuState, and a further state needs
    // a pair here before data can refer to it by name.
    registry.Enum<StateNames>("framework::StateTransitionHolder::StateNames",
                              {{"BootstrapState", StateNames::BootstrapState},
                               {"LoadingState", StateNames::LoadingState},
                               {"MenuState", StateNames::MenuState},
                               {"GameState", StateNames::GameState},
                               {"StoreState", StateNames::StoreState},
                               {"ResultState", StateNames::ResultState}});
    // When adding a state, put it below the class it names as its base. Entered above it, the new
    // state would find no fields to copy and would lack the inherited ones.
    registry.Register<ExitableState>();
    registry.Register<ScriptableState>();
    registry.Register<UpdatableState>();
    registry.Register<IntPayloadState>();
    registry.Register<StateTransition>();
    registry.Register<StateTransitionHolder>();
    registry.Register<MonoStateListener>();
    registry.Register<IntStateListener>();

    // Services, in the order of the shipped service list.
    registry.Register<StateMachine>();
    // The four calls of this group fix the listing order: StateMachine, StateMachineService,
    // LoadingScreen, CoroutineRunner. A new service placed between two of them shifts those after
    // it, so the result of a fresh search would no longer line up with the shipped list.
    registry.Register<StateMachineService>();
    registry.Register<LevelModule::LoadingScreen>();
    registry.Register<CoroutineRunner>();

    // Scene loading and levels; the modules in the order of the shipped module list.
    RegisterSceneEnums(registry);
    // The scene enums are already in the registry at this point, entered by the helper just above.
    registry.Register<LevelData>();
    registry.Register<LevelDataSettings>();
    // SceneLoadManager stays ahead of LevelController, matching the shipped module list; swapping
    // the two swaps them in a fresh search as well.
    registry.Register<SceneLoadManager>();
    registry.Register<LevelController>();

    // Asset helpers.
    registry.Register<AssetReference>();
    // AssetLabelReference is a separate type from AssetReference and needs its own entry, although
    // both are available through one header.
    registry.Register<AssetLabelReference>();
    registry.Register<CanvasScalerCustom>();

    // Pooled effects and the currency.
    RegisterFxEnum(registry);
    // The effect enum goes in through its helper before the effect types, so a new effect name
    // belongs in that helper, not in this list.
    registry.Register<Particle>();
    registry.Register<CanvasParticleFX>();
    registry.Register<EngineParticleFX>();
    registry.Register<FxData>();
    registry.Register<FxSettings>();
    registry.Register<FXManager>();
    registry.Register<PositionData>();
    registry.Register<CurrencyData>();
    registry.Register<ParticleFXData>();
    registry.Register<Currency>();
    // Kept above the spawner and the Bind components. If a class further down names this one as
    // its base, it depends on this position for its inherited fields.
    registry.Register<ScriptableCurrencyListener>();
    registry.Register<CurrencyFXSpawner>();
    registry.Register<BindCurrencyIcon>();
    registry.Register<BindCurrencyText>();
    registry.Register<BindCurrencyAttractor>();
    registry.Register<AddCoinOnClick>();
    registry.Register<RightToLeft>();

    // Tween components, the base screen and its companions.
    RegisterTweenSettingsTypes(registry);
    // The tween settings types are entered by the helper before the components that play tweens.
    registry.Register<TweenAnimation>();
    registry.Register<TweenSequence>();
    // BaseScreen is entered well before the screens near the end of the function. A screen that
    // derives from it can therefore copy its fields; moving this call below them would take that
    // away.
    registry.Register<BaseScreen>();
    registry.Register<AppearAllItemsAnim>();
    registry.Register<AutoPlayAnimItem>();
    registry.Register<TweenAnimationPlayer>();
    registry.Register<RewardShineAnimation>();
    registry.Register<UIButton>();

    // The shop's catalogue and save file.
    registry.Register<Skin>();
    registry.Register<CategoriesInstance>();
    registry.Register<ItemData>();
    // A nested record is not covered by the call for its outer class, so it gets its own line,
    // placed just before that class. The same pattern holds for ShopSaverData::SaveModel,
    // SettingsButton::Data, PopupContainer::Data and BaseRoulette::RouletteElement.
    registry.Register<ShopData::Categories>();
    registry.Register<ShopData>();
    registry.Register<ShopSaverData::SaveModel>();
    registry.Register<ShopSaverData>();

    // UI items.
    registry.Register<LevelNumberIndicator>();
    registry.Register<CoinContainer>();
    registry.Register<ScaleAnimation>();
    registry.Register<SettingsButton::Data>();
    registry.Register<SettingsButton>();
    registry.Register<ShopButtonView>();
    registry.Register<ShopRewardButton>();
    registry.Register<Star>();
    registry.Register<StarContainer>();
    registry.Register<SafeArea>();

    // The shop's views.
    registry.Register<TopBarItem>();
    registry.Register<ShopTopBarView>();
    registry.Register<ShopItemView>();
    registry.Register<ShopBottomBarView>();
    registry.Register<ShopView>();

    // Popups.
    registry.Register<PopupContainer::Data>();
    registry.Register<PopupContainer>();
    registry.Register<PopupInitializer>();
    // The data type precedes the event type, and both precede the popup classes. Keep a new
    // popup's own types together in that order.
    registry.Register<OtherPopupWithParamsData>();
    registry.Register<OtherPopupWithParamsEvent>();
    registry.Register<SettingsPopup>();
    registry.Register<OtherPopup>();
    registry.Register<OtherPopupWithParams>();

    // The tutorial module: pointer, animations, popup, cut-out, stages and the manager.
    RegisterRelativePosition(registry);
    registry.Register<TutorialPopupData>();
    registry.Register<TutorialPopupEvent>();
    registry.Register<TutorialPopup>();
    registry.Register<Pointer>();
    // Stands before the concrete pointer animations that follow, from MoToAnimation to Delay. A
    // new animation that builds on this class belongs below it, for the sake of the copied fields.
    registry.Register<ScriptablePointerAnimation>();
    registry.Register<MoToAnimation>();
    registry.Register<ClickAnimation>();
    registry.Register<HoldAnimation>();
    registry.Register<ReleaseAnimation>();
    registry.Register<Delay>();
    registry.Register<CutoutMaskUI>();
    registry.Register<UnmaskController>();
    // The stage's events and actions are entered before Stage, then Tutorial, then
    // TutorialManager, so the list runs from the parts to the whole.
    registry.Register<StageEvents>();
    registry.Register<PointerStageAction>();
    registry.Register<PopupStageAction>();
    registry.Register<Stage>();
    registry.Register<Tutorial>();
    registry.Register<TutorialManager>();
    registry.Register<TutorialDemoRunner>();

    // The bonus wheel.
    registry.Register<BaseRoulette::RouletteElement>();
    registry.Register<Arrow>();
    // BaseRoulette has to stay above any wheel that names it as its base, or that wheel's entry is
    // made without the shared fields. A new kind of wheel goes after this line.
    registry.Register<BaseRoulette>();
    registry.Register<CurvedRoulette>();
    registry.Register<SimpleRoulette>();
    registry.Register<RouletteManager>();
    registry.Register<DemoManager>();

    // The framework's screens.
    registry.Register<Screens::GameScreen>();
    registry.Register<Screens::LoseScreen>();
    registry.Register<MainScreen>();
    registry.Register<ShopScreen>();
    registry.Register<WinScreen>();
    registry.Register<FrameworkDemoRunner>();

    // The shop preview: skins shown on a character.
    registry.Register<PrefabSkin>();
    // The preview's skin types come before the handlers and listeners; a listener that derives
    // from a handler needs that handler's line above its own.
    registry.Register<MaterialForSkin>();
    registry.Register<ParentTransformHandler>();
    registry.Register<ParentSkinnedMeshRendererHandler>();
    registry.Register<BodyListener>();
    registry.Register<HatListener>();
    registry.Register<MaterialListener>();
    registry.Register<AnimControllerSample>();
    registry.Register<DemoPreview>();
    registry.Register<RotateSample>();

    // The framework's start components.
    registry.Register<GameBootstrapper>();
    // Last in the sequence, so a listing in registration order meets it after everything else
    // entered here.
    registry.Register<GameDataSaver>();
}

}  // namespace framework
