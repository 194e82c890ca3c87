/*
 * Runs an effect in three stages: Spawn takes an instance from the pool or makes one, SetupFX
 * places it according to its concrete type, and PlayFX starts it and schedules its stop and
 * return. Pools are keyed by the effect's name from ToString, and filling, taking and returning
 * must use the same key. Awake registers the manager, and Start fills the pools only if that
 * registration held.
 */
#include "framework/fx/FXManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/fx/CanvasParticleFX.h"
#include "framework/fx/EngineParticleFX.h"

namespace framework {

namespace {
bool IsUiElement(const engine::Transform& transform) {
    return dynamic_cast<const engine::RectTransform*>(&transform) != nullptr;
}

// The root canvas decides, so an element on a canvas nested below an overlay canvas counts as
// overlay too.
bool OnOverlayCanvas(const engine::Transform& transform) {
    const auto* canvas = transform.GetGameObject().GetComponentInParent<engine::Canvas>();
    return canvas && canvas->RootCanvas().GetRenderMode() == engine::RenderMode::ScreenSpaceOverlay;
}
}  // namespace

void FXManager::Describe(engine::TypeBuilder<FXManager>& b) {
    b.Name("framework::FXManager").Field("_fxSettings", &FXManager::_fxSettings).Field("_uiPooL", &FXManager::_uiPooL);
}

FXManager* FXManager::Instance() {
    FXManager* manager = _instance.Get();
    if (!manager) engine::Debug::LogError("No FxManager Instance was created in scene");
    return manager;
}

void FXManager::SetInstance(FXManager& newcomer) {
    // A manager that is already registered may register again without being destroyed.
    if (FXManager* current = _instance.Get(); current && current != &newcomer) {
        engine::Destroy(newcomer.GetGameObject());
        return;
    }
    _instance = &newcomer;
}

void FXManager::Awake() { SetInstance(*this); }

void FXManager::Start() {
    // A newcomer turned away in Awake must not build instances for pools that Instance never leads
    // to.
    if (_instance.Get() != this || !_fxSettings) return;
    const auto& datas = _fxSettings->fxDatas;
    for (std::size_t i = 0; i < datas.size(); ++i) {
        // Entry 0 belongs to enum value 1, entry 1 to value 2 and so on, the reverse of the index
        // taken in SettingsFor.
        const std::string& key = ToString(static_cast<FxEnum>(i + 1));
        for (int n = 0; n < datas[i].pooledByDefaultCount; ++n) {
            Particle* instance = MakeInstance(datas[i]);
            // The next round would use the same settings entry, so giving up here avoids repeating
            // the same error for each instance.
            if (!instance) break;
            instance->SetPlayOnAwake(false);
            instance->Stop();
            ReturnInstanceToPool(key, *instance);
        }
    }
}

const FxData* FXManager::SettingsFor(FxEnum fxEnum) const {
    // For value 0 the unsigned subtraction wraps to a huge index, which the range test below
    // refuses. With three entries, values 1 to 3 give indexes 0 to 2, and value 4 is refused.
    const auto index = static_cast<std::size_t>(fxEnum) - 1;
    if (!_fxSettings || static_cast<int>(fxEnum) < 1 || index >= _fxSettings->fxDatas.size()) {
        engine::Debug::LogError("[FXManager] No effect settings for " + ToString(fxEnum) + ": nothing is spawned");
        return nullptr;
    }
    return &_fxSettings->fxDatas[index];
}

Particle* FXManager::MakeInstance(const FxData& data) {
    const engine::Template* source = data.fxTemplate.Get();
    if (!source) {
        engine::Debug::LogError("[FXManager] An effect settings entry has no template");
        return nullptr;
    }
    Particle* instance = CreateInstance(*source);
    if (!instance) {
        engine::Debug::LogError("[FXManager] The template " + source->AssetPath() + " has no effect on its root");
        return nullptr;
    }
    // Read before the instance is placed or played, so this is the template's own rotation;
    // emplace keeps the first one stored for a template.
    _templateRotations.emplace(source, instance->GetTransform().Rotation());
    return instance;
}

Particle* FXManager::Spawn(FxEnum fxEnum) {
    const FxData* data = SettingsFor(fxEnum);
    if (!data) return nullptr;
    Particle* instance = GetIntanceFromPool(ToString(fxEnum));
    if (!instance) {
        instance = MakeInstance(*data);
        if (!instance) return nullptr;
    } else if (auto it = _templateRotations.find(data->fxTemplate.Get()); it != _templateRotations.end()) {
        // Needed for reused instances alone, as a new one still has its template's rotation.
        instance->GetTransform().SetRotation(it->second);
    }
    instance->SetPlayOnAwake(false);
    return instance;
}

void FXManager::SpawnFX(FxEnum fxEnum, engine::Transform* fromPosition, engine::Transform* toPosition) {
    if (ToString(fxEnum) == NoneFxEnum) return;
    Particle* instance = Spawn(fxEnum);
    if (!instance) return;
    SetupFX(*instance, fromPosition, toPosition);
    PlayFX(*instance, fxEnum, {});
}

void FXManager::SpawnFX(FxEnum fxEnum, glm::vec3 position) {
    if (ToString(fxEnum) == NoneFxEnum) return;
    Particle* instance = Spawn(fxEnum);
    if (!instance) return;
    SetupFX(*instance, nullptr, nullptr);
    // Set after SetupFX, which may move a canvas effect to another parent and so could disturb a
    // position set earlier.
    instance->GetTransform().SetPosition(position);
    PlayFX(*instance, fxEnum, {});
}

// A Particle of neither kind, or one whose emitter or system is not set, is left where it is.
void FXManager::SetupFX(Particle& particle, engine::Transform* fromTransform, engine::Transform* toTransform) {
    if (auto* canvasFx = dynamic_cast<CanvasParticleFX*>(&particle)) {
        if (engine::UiParticleEmitter* emitter = canvasFx->ParticleFX())
            SetupCanvasParticle(*emitter, fromTransform, toTransform);
    } else if (auto* engineFx = dynamic_cast<EngineParticleFX*>(&particle)) {
        if (engine::ParticleSystem* system = engineFx->EngineParticle()) SetupEngineParticle(*system, fromTransform);
    }
}

void FXManager::SetupCanvasParticle(engine::UiParticleEmitter& particle, engine::Transform* fromTransform,
                                    engine::Transform* toTransform) {
    if (engine::Canvas* pool = _uiPooL.Get()) {
        particle.GetTransform().SetParent(&pool->GetTransform());
        particle.SetCanvasRect(&pool->GetRectTransform());
    }
    if (fromTransform) {
        if (particle.UsesEmitterConstraint()) particle.SetEmitterConstraint(fromTransform);
        particle.PlaceAtScreenPoint(engine::UiParticleEmitter::ScreenPointOf(*fromTransform));
    }
    if (!toTransform) return;
    // Both conditions must hold for local simulation: a target that is no UI element, or one on a
    // canvas of another render mode, gets world space.
    const bool overlayUi = IsUiElement(*toTransform) && OnOverlayCanvas(*toTransform);
    particle.SetSimulationSpace(overlayUi ? engine::UiParticleSpace::Local : engine::UiParticleSpace::World);
    if (particle.UsesAttractor()) particle.SetAttractor(toTransform);
}

void FXManager::SetupEngineParticle(engine::ParticleSystem& particle, engine::Transform* fromTransform) {
    if (!fromTransform) return;
    glm::vec3 position = fromTransform->Position();
    // A UI element's position is taken as a screen point and converted to the world; without a
    // main camera it is used unchanged.
    if (IsUiElement(*fromTransform))
        if (const engine::Camera* camera = engine::Camera::Main()) position = camera->ScreenToWorldPoint(position);
    particle.GetTransform().SetPosition(position);
}

void FXManager::PlayFX(Particle& usedFx, FxEnum fxEnum, std::function<void()> animationEnd) {
    usedFx.Play();
    // The delayed call keeps Refs, because the manager or the instance may be destroyed before the
    // duration has passed.
    engine::Ref<FXManager> manager(this);
    engine::Ref<Particle> instance(usedFx);
    engine::tween::CallAfter(
        usedFx.Duration(),
        [manager, instance, fxEnum, animationEnd = std::move(animationEnd)] {
            Particle* fx = instance.Get();
            if (!fx) return;
            // The order matters: the callback sees a stopped effect that is not yet in the pool,
            // so a spawn made inside the callback cannot take this instance.
            fx->Stop();
            if (animationEnd) animationEnd();
            // If the manager is gone, the instance stays stopped and is not pooled.
            if (FXManager* owner = manager.Get()) owner->ReturnInstanceToPool(ToString(fxEnum), *fx);
        },
        /*unscaled=*/true)
        .WithTarget(usedFx);
}

}  // namespace framework
