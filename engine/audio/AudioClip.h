// AudioClip.h — a sound: either synthesised from a short description (waveform, frequency with an optional
// sweep, duration, ADSR volume envelope) or read from a WAV file. Samples are made on first use and kept.
//
//   { "type": "engine::AudioClip", "_waveform": "Square", "_frequency": 880, "_frequencyEnd": 220,
//     "_duration": 0.25, "_volume": 0.6, "_attack": 0.005, "_release": 0.1 }
//   { "type": "engine::AudioClip", "_wavPath": "Sounds/door.wav" }   (relative to the assets folder)
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

enum class AudioWaveform { Sine, Square, Triangle, Sawtooth, Noise };

class AudioClip final : public DataAsset {
public:
    // A synthesised clip made in code.
    static std::unique_ptr<AudioClip> Synthesise(std::string name, AudioWaveform waveform, float frequency,
                                                 float duration, float volume = 1.0f);
    // A clip of ready samples (interleaved, -1..1).
    static std::unique_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int channels,
                                                  int sampleRate);
    // Reads 8, 16, 24 or 32-bit PCM or 32-bit float WAV data; an empty clip (and `error` set) when it cannot.
    static bool DecodeWav(const std::vector<std::uint8_t>& bytes, std::vector<float>& samples, int& channels,
                          int& sampleRate, std::string& error);

    // Seconds, frames (samples per channel), channels and sample rate; a WAV clip reads its file for these.
    float Length() const;
    std::size_t FrameCount() const;
    int Channels() const;
    int Frequency() const;
    // Interleaved samples, made or read on first use.
    const std::vector<float>& Samples() const;
    bool IsLoaded() const { return _loaded; }
    // Drops the samples; they are made again when next needed.
    void Unload();

    AudioWaveform Waveform() const { return _waveform; }
    void SetWaveform(AudioWaveform w) { _waveform = w; Unload(); }
    float WaveFrequency() const { return _frequency; }
    void SetWaveFrequency(float hz) { _frequency = hz; Unload(); }
    void SetFrequencyEnd(float hz) { _frequencyEnd = hz; Unload(); }
    void SetDuration(float seconds) { _duration = seconds; Unload(); }
    void SetVolume(float v) { _volume = v; Unload(); }
    void SetEnvelope(float attack, float decay, float sustain, float release);
    const std::string& WavPath() const { return _wavPath; }
    void SetWavPath(std::string path) { _wavPath = std::move(path); Unload(); }

    static void Describe(TypeBuilder<AudioClip>& b);

private:
    void EnsureLoaded() const;
    void Synthesise() const;
    void ReadWav() const;
    float Envelope(float t) const;
    std::filesystem::path WavFile() const;

    AudioWaveform _waveform = AudioWaveform::Sine;
    float _frequency = 440.0f;
    float _frequencyEnd = 0.0f;  // 0: no sweep
    float _duration = 0.2f;
    float _volume = 1.0f;
    float _attack = 0.005f;
    float _decay = 0.0f;
    float _sustain = 1.0f;  // level after the decay, 0..1
    float _release = 0.02f;
    int _sampleRate = 44100;
    int _seed = 1;  // noise is the same every time
    std::string _wavPath;

    mutable bool _loaded = false;
    mutable bool _fromSamples = false;
    mutable std::vector<float> _samples;
    mutable int _channels = 1;
    mutable int _rate = 44100;
};

}  // namespace engine
