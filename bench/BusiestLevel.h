// BusiestLevel.h — "Level_10", twenty humanoids and five aliens, in play: everyone runs back and forth, and a
// finger held on the screen circles so the scanner follows it, its screen's mask and what the mask reveals
// are drawn, and its indicator and trigger run every physics step. The level frame benchmarks share it.
#pragma once

#include <cmath>

#include "engine/input/InputSimulator.h"
#include "engine/tween/TransformTweens.h"
#include "tests/game/fixtures/levels/GameSession.h"

namespace benchgame {

class BusiestLevel {
public:
    explicit BusiestLevel(engine::Runtime& runtime)
        : _runtime(runtime), _game(runtime, {.levelsCompleted = 9, .tutorialStage = 3}) {}

    // Plays up to the scanner held in the crowd; null when it got there, else what went wrong.
    const char* Start() {
        if (!_game.WaitForLevel("Level_10")) return "Level_10 did not load";
        if (!_game.StartPlay()) return "the tap to start did not reach the menu";
        if (!_game.WaitForControl()) return "no control";
        for (game::Humanoid* h : leveltest::FindAll<game::Humanoid>()) {
            h->ChangeAnimation("Base Layer.Running");
            engine::Transform& t = h->GetTransform();
            engine::tween::Position(t, t.Position() + glm::vec3(1.5f, 0, 0), 1.0f)
                .WithLoops(-1, engine::tween::LoopType::Yoyo);
        }
        engine::InputSimulator::Press(Finger());
        _game.RunFor(0.5f);
        return nullptr;
    }

    // Moves the finger on along its circle; the caller steps the frame.
    void MoveFinger() {
        _angle += 0.05;
        engine::InputSimulator::Move(Finger());
    }

    leveltest::GameSession& Game() { return _game; }

private:
    // On a circle round the lower middle of the screen (540, 900 and 200 pixels on a 1080 x 1920 one).
    glm::vec2 Finger() const {
        const glm::vec2 size(_runtime.GetScreen().width, _runtime.GetScreen().height);
        const glm::vec2 centre = size * glm::vec2(0.5f, 0.46875f);
        const float radius = size.x * (200.0f / 1080.0f);
        return centre + radius * glm::vec2(std::cos(_angle), std::sin(_angle));
    }

    engine::Runtime& _runtime;
    leveltest::GameSession _game;
    double _angle = 0;
};

}  // namespace benchgame
