// The WAV reader: any bytes decode to samples in -1..1, or to nothing with a reason; never more samples than
// the bytes could hold.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::vector<float> samples;
    int channels = 0, rate = 0;
    std::string error;
    if (!engine::AudioClip::DecodeWav(bytes, samples, channels, rate, error)) {
        if (error.empty()) fuzz::Broken("a failure without a reason");
        if (!samples.empty()) fuzz::Broken("a failure with samples");
        return 0;
    }
    if (channels <= 0 || rate <= 0) fuzz::Broken("a clip without channels or rate");
    if (samples.size() > size) fuzz::Broken("more samples than bytes");
    if (samples.size() % static_cast<std::size_t>(channels) != 0) fuzz::Broken("a partial frame");
    for (float s : samples)
        if (!(s >= -1.0f && s <= 1.0f)) fuzz::Broken("a sample outside -1..1");
    return 0;
}
