// AnimationTypes.h — registers the animator, its controller records, and the timeline.
#pragma once

namespace engine {
class TypeRegistry;
void RegisterAnimationTypes(TypeRegistry& registry);
}  // namespace engine
