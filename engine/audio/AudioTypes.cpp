/*
 * Makes the waveform enum, the clip and the source known to a type registry, so that authored data
 * can refer to them by name.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& registry) {
    // These strings are the spellings data files use, as in "_waveform": "Square".
    registry.Enum<AudioWaveform>("engine::AudioWaveform", {{"Sine", AudioWaveform::Sine},
                                                           {"Square", AudioWaveform::Square},
                                                           {"Triangle", AudioWaveform::Triangle},
                                                           {"Sawtooth", AudioWaveform::Sawtooth},
                                                           {"Noise", AudioWaveform::Noise}});
    registry.Register<AudioClip>();
    registry.Register<AudioSource>();
}

}  // namespace engine
