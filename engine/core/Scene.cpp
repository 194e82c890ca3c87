/*
 * Defines the scene's destructor where GameObject is complete, so the owned roots can be deleted.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() = default;

}  // namespace engine
