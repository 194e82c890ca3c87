// FXManager.h — plays short effects (flying coins on the UI, engine particle effects) from pools of ready
// instances, one pool per FxEnum member.
//
// One manager at a time is registered and reached through Instance(); a later one destroys its own object
// when created. On its first frame the manager fills each pool from the settings. A spawn takes the
// oldest pooled instance (or makes one when the pool is empty), places it between two transforms, plays it
// and, after the effect's duration in real time, stops it and puts it back. That return is tied to the
// instance: an instance destroyed with its scene simply never comes back.
#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiParticleEmitter.h"
#include "framework/fx/FxEnum.h"
#include "framework/fx/FxSettings.h"
#include "framework/fx/Particle.h"
#include "framework/fx/PoolSystem.h"

namespace framework {

class FXManager final : public PoolSystem<Particle> {
public:
    static constexpr std::string_view NoneFxEnum = "None";

    // The registered manager; null, with the error "No FxManager Instance was created in scene", when there
    // is none.
    static FXManager* Instance();

    // At a world position. Nothing in the framework calls it.
    void SpawnFX(FxEnum fxEnum, glm::vec3 position);
    // From one transform to another; either may be null. None spawns nothing; a kind without a settings
    // entry logs an error naming it and spawns nothing.
    void SpawnFX(FxEnum fxEnum, engine::Transform* fromPosition, engine::Transform* toPosition);

    // A pooled or new instance of the kind, set not to play by itself; null when it cannot be made.
    Particle* Spawn(FxEnum fxEnum);
    void SetupFX(Particle& particle, engine::Transform* fromTransform, engine::Transform* toTransform);
    void SetupCanvasParticle(engine::UiParticleEmitter& particle, engine::Transform* fromTransform,
                             engine::Transform* toTransform);
    void SetupEngineParticle(engine::ParticleSystem& particle, engine::Transform* fromTransform);
    // Plays it; after its duration (real time) stops it, runs `animationEnd` and returns it to its pool.
    void PlayFX(Particle& usedFx, FxEnum fxEnum, std::function<void()> animationEnd);

    static void Describe(engine::TypeBuilder<FXManager>& b);

protected:
    void Awake() override;
    void Start() override;

private:
    static void SetInstance(FXManager& newcomer);
    // The kind's settings entry; null, logged, when it has none.
    const FxData* SettingsFor(FxEnum fxEnum) const;
    Particle* MakeInstance(const FxData& data);

    static inline engine::Ref<FXManager> _instance;

    engine::Ref<FxSettings> _fxSettings;
    engine::Ref<engine::Canvas> _uiPooL;
    // Each template's own rotation, which a pooled instance gets back when it is spawned again.
    std::unordered_map<const engine::Template*, glm::quat> _templateRotations;
};

}  // namespace framework
