// EventWithCallback.h — an event whose handlers are handed a callback to run when they are done.
#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace game {

using EventWithCallback = engine::Event<std::function<void()>>;

}  // namespace game
