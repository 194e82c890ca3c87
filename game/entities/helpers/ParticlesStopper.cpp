/*
 * Waits out the delay in a coroutine, then pauses the effect if there is one.
 */
#include "game/entities/helpers/ParticlesStopper.h"

namespace game {

engine::Coroutine ParticlesStopper::PauseAfterDelay() {
    co_yield engine::WaitForSeconds{_delay};
    if (auto* particles = _particles.Get()) particles->Pause();
}

}  // namespace game
