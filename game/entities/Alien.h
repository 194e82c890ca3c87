// Alien.h — an alien in human skin: zapping it pays its reward and counts it; when the level is lost
// the survivors drop their disguise and aim at the player.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/entities/Humanoid.h"

namespace game {

class Alien final : public Humanoid {
public:
    // The alien's transform, as it is zapped; the coin effect starts there.
    static inline engine::Event<engine::Transform&> OnAlienKilled{"Alien::OnAlienKilled"};

    void TakeDamage() override;
    // Called by the level flow on every living alien when the level fails.
    void TakeAimAtPlayer();

    static void Describe(engine::TypeBuilder<Alien>& b);

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> _blasterObject;
    std::vector<engine::Ref<engine::GameObject>> _inanimateObjects;
    float _zapDuration = 2.0f;  // authored, never read
};

}  // namespace game
