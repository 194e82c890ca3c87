/*
 * Numbers objects from 1 and marks their life token dead on destruction.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
int g_nextInstanceId = 0;
}

Object::Object() : _life(std::make_shared<detail::LifeToken>()), _instanceId(++g_nextInstanceId) {}

Object::~Object() { MarkDead(); }

}  // namespace engine
