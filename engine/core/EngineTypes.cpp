/*
 * Fills a type registry with the engine's built-in types, each under a fixed text name where one
 * is given here. Core objects, enums and data assets are listed directly; the rendering, physics,
 * animation, audio, tween and UI modules each add their own types through a function that takes
 * the same registry.
 */
#include "engine/core/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/data/GameEvent.h"
#include "engine/data/GameEventListener.h"
#include "engine/data/StringEvent.h"
#include "engine/data/Variable.h"
#include "engine/di/MonoInstaller.h"

namespace engine {

void RegisterTypes(TypeRegistry& registry) {
    registry.Register<GameObject>([](TypeBuilder<GameObject>& b) {
        // The command ties the text name to the member function, so renaming the method in C++
        // leaves the registered name as it is.
        b.Name("engine::GameObject").Command("SetActive", &GameObject::SetActive);
    });
    registry.Register<Transform>([](TypeBuilder<Transform>& b) { b.Name("engine::Transform"); });
    // Enums are given as pairs of text and value; a new enumerator has no text name until it is
    // added to its list.
    registry.Enum<AsyncOperationStatus>("engine::AsyncOperationStatus", {{"None", AsyncOperationStatus::None},
                                                                         {"Succeeded", AsyncOperationStatus::Succeeded},
                                                                         {"Failed", AsyncOperationStatus::Failed}});
    registry.Enum<LoadSceneMode>("engine::LoadSceneMode",
                                 {{"Single", LoadSceneMode::Single}, {"Additive", LoadSceneMode::Additive}});

    // Data-asset events and variables.
    registry.Register<GameEvent>();
    registry.Register<StringEvent>();
    registry.Register<GameEventListener>();
    // The four variable types follow one pattern: set the name, then let the type's own
    // DescribeFields add to the same builder. A further variable type needs both steps.
    registry.Register<IntVariable>([](TypeBuilder<IntVariable>& b) {
        b.Name("engine::IntVariable");
        IntVariable::DescribeFields(b);
    });
    registry.Register<FloatVariable>([](TypeBuilder<FloatVariable>& b) {
        b.Name("engine::FloatVariable");
        FloatVariable::DescribeFields(b);
    });
    registry.Register<BoolVariable>([](TypeBuilder<BoolVariable>& b) {
        b.Name("engine::BoolVariable");
        BoolVariable::DescribeFields(b);
    });
    registry.Register<StringVariable>([](TypeBuilder<StringVariable>& b) {
        b.Name("engine::StringVariable");
        StringVariable::DescribeFields(b);
    });

    // Takes no registry argument, unlike the registrations around it.
    TextAsset::RegisterKind();

    // Dependency injection.
    registry.Register<di::MonoInstaller>();

    // Scene data: cameras, physics, renderers, animation, timeline, particles, audio.
    RegisterRenderTypes(registry);
    // A new type of one of these modules belongs in that module's function, not in this list.
    RegisterPhysicsTypes(registry);
    RegisterAnimationTypes(registry);
    RegisterAudioTypes(registry);
    RegisterTweenTypes(registry);
    RegisterUiTypes(registry);
}

}  // namespace engine
