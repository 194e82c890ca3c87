/*
 * Holds a sound as interleaved float samples that are synthesised from fields, decoded from a WAV
 * file or handed in ready-made. The first two are made lazily: const getters go through
 * EnsureLoaded, which fills the cached samples, channel count and rate and keeps them until
 * Unload. A synthesised clip answers its length, frame count, channels and rate from its fields
 * alone, without making samples. A set `_wavPath` takes precedence over the waveform fields.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include <glm/gtc/constants.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

namespace engine {

void AudioClip::Describe(TypeBuilder<AudioClip>& b) {
    b.Name("engine::AudioClip")
        .Field("_waveform", &AudioClip::_waveform)
        .Field("_frequency", &AudioClip::_frequency)
        .Field("_frequencyEnd", &AudioClip::_frequencyEnd)
        .Field("_duration", &AudioClip::_duration)
        .Field("_volume", &AudioClip::_volume)
        .Field("_attack", &AudioClip::_attack)
        .Field("_decay", &AudioClip::_decay)
        .Field("_sustain", &AudioClip::_sustain)
        .Field("_release", &AudioClip::_release)
        .Field("_sampleRate", &AudioClip::_sampleRate)
        .Field("_seed", &AudioClip::_seed)
        .Field("_wavPath", &AudioClip::_wavPath);
}

std::unique_ptr<AudioClip> AudioClip::Synthesise(std::string name, AudioWaveform waveform, float frequency,
                                                 float duration, float volume) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    clip->_waveform = waveform;
    clip->_frequency = frequency;
    clip->_duration = duration;
    clip->_volume = volume;
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int channels,
                                                  int sampleRate) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    // Together these flags protect the given samples: `_loaded` stops EnsureLoaded from replacing
    // them, and `_fromSamples` stops Unload from dropping data that could not be rebuilt.
    clip->_fromSamples = true;
    clip->_loaded = true;
    // At least 1, because FrameCount divides by the channels and Length by the rate.
    clip->_channels = std::max(1, channels);
    clip->_rate = std::max(1, sampleRate);
    clip->_samples = std::move(samples);
    return clip;
}

void AudioClip::SetEnvelope(float attack, float decay, float sustain, float release) {
    _attack = attack;
    _decay = decay;
    _sustain = sustain;
    _release = release;
    // The envelope is baked into the samples, so cached ones are stale and must be made again on
    // next use.
    Unload();
}

void AudioClip::Unload() {
    if (_fromSamples) return;
    _loaded = false;
    // Samples hands out a reference to this vector, so pointers into it do not survive an Unload.
    _samples.clear();
    _samples.shrink_to_fit();
}

float AudioClip::Length() const {
    if (!_fromSamples && _wavPath.empty()) return std::max(0.0f, _duration);
    EnsureLoaded();
    return static_cast<float>(FrameCount()) / static_cast<float>(_rate);
}

// Synthesise sizes its buffer with this, so the synthesised case is worked out from the fields:
// 0.5 s at 44100 gives 22050 frames.
std::size_t AudioClip::FrameCount() const {
    if (!_fromSamples && _wavPath.empty())
        return static_cast<std::size_t>(std::lround(std::max(0.0f, _duration) * static_cast<float>(std::max(1, _sampleRate))));
    EnsureLoaded();
    return _samples.size() / static_cast<std::size_t>(_channels);
}

int AudioClip::Channels() const {
    if (!_fromSamples && _wavPath.empty()) return 1;
    EnsureLoaded();
    return _channels;
}

int AudioClip::Frequency() const {
    if (!_fromSamples && _wavPath.empty()) return std::max(1, _sampleRate);
    EnsureLoaded();
    return _rate;
}

const std::vector<float>& AudioClip::Samples() const {
    EnsureLoaded();
    return _samples;
}

void AudioClip::EnsureLoaded() const {
    if (_loaded) return;
    // Set before the work, so a WAV that cannot be read is logged once and stays empty instead of
    // being tried on every access. Unload permits another try.
    _loaded = true;
    if (_wavPath.empty())
        Synthesise();
    else
        ReadWav();
}

float AudioClip::Envelope(float t) const {
    const float end = std::max(0.0f, _duration);
    float level;
    if (_attack > 0.0f && t < _attack)
        level = t / _attack;
    else if (_decay > 0.0f && t < _attack + _decay)
        level = 1.0f + (_sustain - 1.0f) * (t - _attack) / _decay;
    else
        level = _sustain;
    // The release ends the sound at its duration, so a clip never clicks off.
    if (_release > 0.0f && t > end - _release) level *= std::max(0.0f, (end - t) / _release);
    return level;
}

void AudioClip::Synthesise() const {
    _channels = 1;
    _rate = std::max(1, _sampleRate);
    const std::size_t frames = FrameCount();
    _samples.assign(frames, 0.0f);
    const float f0 = _frequency;
    // An end frequency of zero or less means no sweep.
    const float f1 = _frequencyEnd > 0.0f ? _frequencyEnd : _frequency;
    const float dt = 1.0f / static_cast<float>(_rate);
    double phase = 0.0;  // in cycles
    // The same seed gives the same noise. The + 1 gives seed 0 a nonzero state, since xorshift
    // never leaves zero.
    std::uint32_t noise = static_cast<std::uint32_t>(_seed) * 2654435761u + 1u;
    for (std::size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) * dt;
        const float progress = frames > 1 ? static_cast<float>(i) / static_cast<float>(frames - 1) : 0.0f;
        const float frac = static_cast<float>(phase - std::floor(phase));
        float wave = 0.0f;
        switch (_waveform) {
            case AudioWaveform::Sine: wave = std::sin(glm::two_pi<float>() * frac); break;
            case AudioWaveform::Square: wave = frac < 0.5f ? 1.0f : -1.0f; break;
            // Runs from -1 at frac 0 up to 1 at 0.5 and back down.
            case AudioWaveform::Triangle: wave = 1.0f - 4.0f * std::abs(frac - 0.5f); break;
            case AudioWaveform::Sawtooth: wave = 2.0f * frac - 1.0f; break;
            case AudioWaveform::Noise:
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                // Maps the unsigned 32-bit range onto -1 to 1.
                wave = static_cast<float>(noise) / 2147483648.0f - 1.0f;
                break;
        }
        _samples[i] = std::clamp(wave * _volume * Envelope(t), -1.0f, 1.0f);
        // Adding up the phase step by step keeps the wave continuous while the frequency moves. A
        // sweep from 440 to 880 advances at 660 cycles per second halfway through.
        phase += static_cast<double>(f0 + (f1 - f0) * progress) * dt;
    }
}

std::filesystem::path AudioClip::WavFile() const {
    std::filesystem::path p(_wavPath);
    if (p.is_absolute()) return p;
    return AssetDatabase::ShippedFolder() / p;
}

void AudioClip::ReadWav() const {
    _samples.clear();
    // Defaults for a failed read: the clip is then empty with length 0, and the divisions by
    // channels and rate still work.
    _channels = 1;
    _rate = 44100;
    const std::filesystem::path file = WavFile();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("AudioClip '" + Name() + "': cannot open " + file.string());
        return;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    // Locals, so a failed decode leaves the defaults above in place.
    int channels = 1, rate = 44100;
    if (!DecodeWav(bytes, _samples, channels, rate, error)) {
        Debug::LogError("AudioClip '" + Name() + "': " + file.string() + ": " + error);
        _samples.clear();
        return;
    }
    _channels = channels;
    _rate = rate;
}

namespace {
// WAV numbers are little-endian; building them from bytes works on any host and at any alignment.
std::uint32_t U32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

// Walks the RIFF chunks, remembering the format and where the data lies, and converts only after
// the walk, so the two chunks may come in either order. On false, `error` says why and the other
// outputs may be partly set.
bool AudioClip::DecodeWav(const std::vector<std::uint8_t>& bytes, std::vector<float>& samples, int& channels,
                          int& sampleRate, std::string& error) {
    samples.clear();
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    int format = 0, bits = 0;
    channels = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::size_t size = U32(chunk + 4);
        const std::size_t body = at + 8;
        const std::size_t available = std::min(size, bytes.size() - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            sampleRate = static_cast<int>(U32(chunk + 12));
            bits = U16(chunk + 22);
            // The sub-format's first two bytes sit at offset 24 of the chunk body, hence the 26
            // bytes required.
            if (format == 0xFFFE && available >= 26) format = U16(chunk + 32);  // extensible: the sub-format
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = available;  // a truncated file keeps what it has
        }
        // Chunks are padded to an even size: a body of 5 bytes at 20 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    if (channels <= 0 || sampleRate <= 0 || (format != 1 && format != 3)) {
        error = "unsupported or missing format (only PCM and float)";
        return false;
    }
    if (!data) {
        error = "no data chunk";
        return false;
    }
    const int bytesPer = bits / 8;
    if ((format == 1 && (bits != 8 && bits != 16 && bits != 24 && bits != 32)) || (format == 3 && bits != 32)) {
        error = "unsupported sample size " + std::to_string(bits);
        return false;
    }
    const std::size_t frameBytes = static_cast<std::size_t>(bytesPer) * static_cast<std::size_t>(channels);
    // Whole frames only: 10 bytes of 16-bit stereo hold two 4-byte frames, giving 4 samples, and
    // the last 2 bytes are dropped.
    const std::size_t count = (dataSize / frameBytes) * static_cast<std::size_t>(channels);
    samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = data + i * static_cast<std::size_t>(bytesPer);
        float v = 0.0f;
        if (format == 3) {
            std::uint32_t u = U32(p);
            std::memcpy(&v, &u, sizeof v);
        } else if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128, unlike the wider signed ones.
            v = (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        } else if (bits == 16) {
            v = static_cast<float>(static_cast<std::int16_t>(U16(p))) / 32768.0f;
        } else if (bits == 24) {
            // The three bytes go to the top of the word so that shifting back down extends the
            // sign: 00 00 80 becomes -8388608, which scales to -1.
            const std::int32_t s = static_cast<std::int32_t>((p[0] << 8) | (p[1] << 16) | (std::uint32_t(p[2]) << 24)) >> 8;
            v = static_cast<float>(s) / 8388608.0f;
        } else {
            v = static_cast<float>(static_cast<std::int32_t>(U32(p))) / 2147483648.0f;
        }
        // Float files can hold infinities, NaN or values beyond full scale.
        samples[i] = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
    }
    return true;
}

}  // namespace engine
