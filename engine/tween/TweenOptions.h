// TweenOptions.h — small option types shared by the tween library.
#pragma once

namespace engine::tween {

// How a tween with more than one loop starts each new loop.
enum class LoopType {
    Restart,      // jump back to the start value
    Yoyo,         // run backwards, then forwards again
    Incremental,  // continue from the end, adding the change again (values only; sequences restart)
};

// How Euler rotation tweens choose their way round.
enum class RotateMode {
    Shortest,  // each angle takes the short way, never more than half a turn
    FullTurn,  // the angles are taken literally: 0 to 720 turns twice
};

enum class Axis { X, Y, Z };

}  // namespace engine::tween
