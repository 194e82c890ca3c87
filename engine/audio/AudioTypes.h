// AudioTypes.h — registers the audio clip and source.
#pragma once

namespace engine {
class TypeRegistry;
void RegisterAudioTypes(TypeRegistry& registry);
}  // namespace engine
