// Human.h — an innocent bystander: hitting one fails the level; every shot frightens the others into flight.
#pragma once

#include "game/entities/Humanoid.h"

namespace game {

class Human final : public Humanoid {
public:
    void TakeDamage() override;

    // Command: lets a human that was authored calm get frightened from now on.
    void EnableScareability();
    // Heard on every shot that hits a humanoid, with the hit object's transform.
    void GetScared(engine::Transform& targetTransform);
    // Called by the fright clip: the flight along the run points.
    void StartRunning();

    bool IsScared() const { return _scared; }

    static void Describe(engine::TypeBuilder<Human>& b);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> _runPointsContainer;
    bool _canGetScared = true;
    bool _scared = false;
    int _shockDuration = 2000;  // milliseconds until the lose screen
};

}  // namespace game
