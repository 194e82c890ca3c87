// AliensCounter.h — the HUD's row of alien icons, one per alien of the level, with a cross laid over one
// icon per zapped alien, in zapping order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class AliensCounter final : public engine::Behaviour {
public:
    // Heard on SceneLoadController::OnSetActiveScene: one icon per living alien. The name is not used.
    void Initialize(const std::string& sceneName);
    // Heard on DamageableRegistry::WhenAlienDefeated; aliens destroyed with their scene add no cross.
    void HandleAlienDefeated(bool destroy);

    int AliensZapped() const { return _aliensZapped; }

    static void Describe(engine::TypeBuilder<AliensCounter>& b) {
        b.Name("game::AliensCounter")
            .Field("_alienIcons", &AliensCounter::_alienIcons)
            .Field("_crosses", &AliensCounter::_crosses)
            .Command("Initialize", &AliensCounter::Initialize);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::GameObject>> _alienIcons;
    std::vector<engine::Ref<engine::CanvasGroup>> _crosses;
    int _aliensZapped = 0;
};

}  // namespace game
