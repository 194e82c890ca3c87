// The sound card is fed exactly the real time that passes, from the engine's voices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "backends/sdl_gl/AudioFeeder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// A sound card that plays in step with the test's clock.
class MemorySink final : public backend::IAudioSink {
public:
    int SampleRate() const override { return 48000; }
    int Channels() const override { return 2; }
    std::size_t QueuedFrames() const override { return samples.size() / 2 - played; }
    void Queue(const float* data, std::size_t frames) override { samples.insert(samples.end(), data, data + frames * 2); }
    void Play(double seconds) { played = std::min(samples.size() / 2, played + static_cast<std::size_t>(seconds * 48000)); }

    // Frames with sound in them.
    std::size_t Audible() const {
        std::size_t n = 0;
        for (std::size_t f = 0; f < samples.size() / 2; ++f) n += std::abs(samples[f * 2]) > 1e-4f;
        return n;
    }
    std::vector<float> samples;
    std::size_t played = 0;
};

class AudioFeederTest : public ::testing::Test {
protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            h.Step();
            feeder.Feed(h.GetRuntime().GetModule<AudioSystem>(), engine::testing::Harness::kFrame);
            sink.Play(engine::testing::Harness::kFrame);
        }
    }
    engine::testing::Harness h;
    MemorySink sink;
    backend::AudioFeeder feeder{sink};
    std::unique_ptr<AudioClip> clip = AudioClip::Synthesise("Beep", AudioWaveform::Square, 440, 0.2f, 0.5f);
    AudioSource& source = h.Create("Speaker").AddComponent<AudioSource>();
};

TEST_F(AudioFeederTest, AOneShotIsHeardForItsLengthOnce) {
    source.SetPlayOnAwake(false);
    Run(3);
    EXPECT_EQ(sink.Audible(), 0u);
    source.PlayOneShot(clip.get());
    Run(30);
    // 0.2 s at 48 kHz, give or take the envelope's silent edges and one frame of timing.
    EXPECT_NEAR(static_cast<double>(sink.Audible()), 0.2 * 48000, 48000 / 60.0 + 500);
    // Fed as time passed: a short lead of silence plus half a second of frames.
    EXPECT_NEAR(static_cast<double>(sink.samples.size() / 2), 33 * 800 + 2400, 800);
}

TEST_F(AudioFeederTest, AMutedOrQuietSourceIsSilentOrQuieter) {
    source.SetPlayOnAwake(false);
    source.SetMute(true);
    source.PlayOneShot(clip.get());
    Run(20);  // past its end
    EXPECT_EQ(sink.Audible(), 0u);

    source.SetMute(false);
    source.SetVolume(0.25f);
    source.PlayOneShot(clip.get());
    Run(10);
    float peak = 0;
    for (float s : sink.samples) peak = std::max(peak, std::abs(s));
    EXPECT_NEAR(peak, 0.5f * 0.25f, 0.02f);
}

TEST_F(AudioFeederTest, AfterAStallTheLeadIsToppedUpWithSilence) {
    Run(1);
    const std::size_t before = sink.samples.size();
    sink.Play(1.0);  // the card drained everything
    feeder.Feed(h.GetRuntime().GetModule<AudioSystem>(), 1.0 / 60.0);
    EXPECT_EQ(sink.samples.size() - before, (2400u + 800u) * 2);
}

}  // namespace
