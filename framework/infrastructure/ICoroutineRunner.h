// ICoroutineRunner.h — the service that runs timed sequences for objects that are not behaviours.
#pragma once

#include "engine/core/Coroutine.h"

namespace framework {

class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;
    virtual engine::CoroutineHandle StartCoroutine(engine::Coroutine sequence) = 0;
    // Stops the running sequence that is this very sequence; one that is not running stops nothing.
    virtual void StopCoroutine(const engine::Coroutine& sequence) = 0;
    virtual void StopCoroutine(engine::CoroutineHandle handle) = 0;
};

}  // namespace framework
