// ProgressBarSegment.h — one level of the progress bar's group: ahead (inactive look), reached (active look
// with the current or the completed mark), and the pops played as the bar's fill passes it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class ProgressBarSegment final : public engine::Behaviour {
public:
    enum class ProgressBarMode { Inactive = 0, Current = 1, Completed = 2 };

    // Switches the parts of the mode's look on (the template starts with all of them off).
    void SwitchMode(ProgressBarMode mode);
    // The pop of a completed level; an instant one makes every later pop of this segment instant too.
    void RunAnimation(bool isInstant);
    // The pop of the current level, with its particles.
    void RunCurrentLevelAnimation();

    static void Describe(engine::TypeBuilder<ProgressBarSegment>& b);

protected:
    void OnDestroy() override;

private:
    void HideInactiveLook(float duration);

    engine::Ref<engine::GameObject> _inactiveContainer;
    engine::Ref<engine::CanvasGroup> _activeContainer;
    engine::Ref<engine::GameObject> _completedIcon;
    engine::Ref<engine::GameObject> _currentIcon;
    engine::Ref<engine::ParticleSystem> _currentLevelParticles;
    float _animationDuration = 0.15f;
};

}  // namespace game
