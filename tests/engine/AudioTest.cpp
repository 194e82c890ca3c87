/*
 * Plays a synthesised half-second clip through one audio source, moves time on with the harness,
 * and checks what the audio system then reports: its record of plays, its live voices and the
 * samples it mixes. The fixture makes a new harness, clip and source for each test, so play counts
 * start from nothing. The clip tests need no source: they examine synthesised samples directly, or
 * decode a WAV image assembled byte by byte with the Put helpers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// The expected numbers below come from this clip: 0.5 s long, at volume 0.8. A change to its
// length breaks the timing checks, and a change to its volume moves the limit in the mixing check.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        clip = AudioClip::Synthesise("Zap", AudioWaveform::Square, 880.0f, 0.5f, 0.8f);
        auto& o = h.Create("Blaster");
        source = &o.AddComponent<AudioSource>();
    }
    AudioSystem& Audio() { return h.GetRuntime().GetModule<AudioSystem>(); }

    engine::testing::Harness h;
    std::unique_ptr<AudioClip> clip;
    // Borrowed from the Blaster object, which holds the component; it must not be used once that
    // object is destroyed.
    AudioSource* source = nullptr;
};

// Low byte first, as WAV wants. The int parameter serves header fields and signed samples alike:
// -100 becomes 9C FF.
void Put16(std::vector<std::uint8_t>& b, int v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
// Also low byte first: 22050 is 0x5622 and is written as 22 56 00 00.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
// Copies exactly four characters and no terminator, so shorter names need padding, like the space
// in "fmt ".
void PutTag(std::vector<std::uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// A 16-bit stereo WAV with an extra chunk before the data, as editors write them.
std::vector<std::uint8_t> StereoWav(const std::vector<std::int16_t>& interleaved, int rate) {
    std::vector<std::uint8_t> b;
    PutTag(b, "RIFF");
    Put32(b, 0);  // size left wrong on purpose: readers must not trust it
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    // Format 1 is plain PCM; the next field is the channel count.
    Put16(b, 1);
    Put16(b, 2);
    Put32(b, static_cast<std::uint32_t>(rate));
    // Bytes per second: a frame is two channels of two bytes, so 22050 Hz gives 88200.
    Put32(b, static_cast<std::uint32_t>(rate * 4));
    Put16(b, 4);
    Put16(b, 16);
    PutTag(b, "LIST");
    // The stated size leaves out the padding byte. A reader that skips only 3 bytes lands on the
    // zero and does not find the "data" tag.
    Put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // odd size, padded
    PutTag(b, "data");
    // Counts bytes, not samples: six samples give 12.
    Put32(b, static_cast<std::uint32_t>(interleaved.size() * 2));
    for (std::int16_t s : interleaved) Put16(b, s);
    return b;
}

}  // namespace

TEST_F(AudioTest, OneShotIsRecordedAndPlaysForTheClipLength) {
    // Moves the clock off zero, so that the recorded time can be told from an unset one.
    h.RunFor(1.0f);
    // The record holds source volume times one-shot scale, 0.5 * 0.6 = 0.3; the clip's own 0.8 has
    // no part in it.
    source->SetVolume(0.5f);
    source->PlayOneShot(clip.get(), 0.6f);
    ASSERT_EQ(Audio().Played().size(), 1u);
    const AudioPlayRecord& r = Audio().Played()[0];
    EXPECT_EQ(r.clip, "Zap");
    EXPECT_NEAR(r.time, 1.0, 1e-3);
    EXPECT_FLOAT_EQ(r.volume, 0.3f);
    EXPECT_TRUE(r.oneShot);
    EXPECT_EQ(r.sourceName, "Blaster");
    EXPECT_EQ(r.source.Get(), source);
    EXPECT_EQ(Audio().PlayCount("Zap"), 1);

    EXPECT_TRUE(source->IsPlaying());
    // 0.45 s is still inside the 0.5 s clip; the further 0.1 s below goes past its end.
    h.RunFor(0.45f);
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_EQ(Audio().Voices().size(), 1u);
    // Voice positions count frames: 0.45 s is 19845 of them, and the tolerance of 50 is about a
    // millisecond.
    EXPECT_NEAR(Audio().Voices()[0].position, 0.45 * 44100, 50);
    h.RunFor(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Audio().Voices().empty());
}

// A long run plays a sound over and over; the record of plays keeps the latest, not every one.
TEST_F(AudioTest, TheRecordOfPlaysKeepsTheLatestOnly) {
    // The size is taken after every play, because the record may grow to twice KeptPlays between
    // trims and a check at the end alone would miss a higher peak.
    std::size_t most = 0;
    for (int i = 0; i < 5000; ++i) {
        // Only the last play has a scale of 0.25, which lets the final check recognise it.
        source->PlayOneShot(clip.get(), i == 4999 ? 0.25f : 1.0f);
        most = std::max(most, Audio().Played().size());
        if (i % 50 == 0) h.Step();  // the one-shots end
    }
    EXPECT_LE(most, 2 * engine::AudioSystem::KeptPlays);
    EXPECT_GE(Audio().Played().size(), engine::AudioSystem::KeptPlays);
    EXPECT_FLOAT_EQ(Audio().Played().back().volume, source->Volume() * 0.25f) << "the newest is last";
}

TEST_F(AudioTest, PitchAndTimeScaleAndLooping) {
    source->SetPitch(2.0f);
    source->PlayOneShot(clip.get());
    // With scaled time standing still, the one-shot can end only if voices advance by real time.
    Time::SetTimeScale(0.0f);  // sound runs in real time
    h.RunFor(0.2f);
    EXPECT_TRUE(source->IsPlaying());
    h.RunFor(0.1f);
    EXPECT_FALSE(source->IsPlaying());  // twice as fast: 0.25 s
    Time::SetTimeScale(1.0f);

    source->SetPitch(1.0f);
    source->SetClip(clip.get());
    source->SetLoop(true);
    source->Play();
    h.RunFor(2.1f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 0.1f, 0.02f);  // four times round, and a little
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // A paused clip must not move at all, hence the exact comparison further down.
    const float at = source->GetTime();
    h.RunFor(0.2f);
    EXPECT_EQ(source->GetTime(), at);
    source->UnPause();
    // A one-shot gets a voice of its own beside the looping clip, which makes two.
    source->PlayOneShot(clip.get());
    EXPECT_EQ(Audio().Voices().size(), 2u);
    source->Stop();  // the clip and the one-shots
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Audio().Voices().empty());
}

TEST_F(AudioTest, PlayRestartsTheClipAndDisabledSourcesDoNotPlay) {
    source->SetClip(clip.get());
    source->Play();
    h.RunFor(0.3f);
    source->Play();
    EXPECT_NEAR(source->GetTime(), 0.0f, 1e-6f);
    // The second Play reuses the clip's place instead of layering another voice, yet it counts as
    // a new play.
    EXPECT_EQ(Audio().Voices().size(), 1u);
    EXPECT_EQ(Audio().PlayCount("Zap"), 2);

    source->GetGameObject().SetActive(false);  // stops it
    EXPECT_TRUE(Audio().Voices().empty());
    // Both calls must be refused: the count stays at 2 and a warning is logged.
    source->Play();
    source->PlayOneShot(clip.get());
    EXPECT_EQ(Audio().PlayCount("Zap"), 2);
    EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "disabled audio source"));

    // Active again, so that the next refusal is due to the null clip and not to the disabled
    // source.
    source->GetGameObject().SetActive(true);
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "null AudioClip"));

    // A source destroyed while playing leaves no voice behind.
    source->PlayOneShot(clip.get());
    Destroy(&source->GetGameObject());
    h.Step(2);
    EXPECT_TRUE(Audio().Voices().empty());
}

TEST_F(AudioTest, PlayOnAwakeAndMixing) {
    // The clip is assigned before the batch ends and nothing here calls Play, so the source must
    // have started by itself.
    h.GetRuntime().BeginBatch();
    auto& o = h.Create("Ambience");
    auto& s = o.AddComponent<AudioSource>();
    s.SetClip(clip.get());
    h.GetRuntime().EndBatch();
    EXPECT_TRUE(s.IsPlaying());

    // 64 frames of two interleaved channels; out[0] and out[1] are the two sides of the first
    // frame.
    std::vector<float> out(2 * 64, 0.0f);
    Audio().Mix(out.data(), 64, 44100, 2);
    float peak = 0.0f;
    for (float v : out) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 0.8f + 1e-4f);
    EXPECT_EQ(out[0], out[1]);  // mono to both sides

    s.SetMute(true);
    // Clears the first mix, so that any sound found afterwards comes from the muted source.
    std::fill(out.begin(), out.end(), 0.0f);
    Audio().Mix(out.data(), 64, 44100, 2);
    for (float v : out) ASSERT_EQ(v, 0.0f);
    EXPECT_TRUE(s.IsPlaying());  // muted sources still play
}

TEST(AudioClipTest, SynthesisedClipsFollowTheirDescription) {
    auto tone = AudioClip::Synthesise("Tone", AudioWaveform::Sine, 441.0f, 0.1f, 0.5f);
    EXPECT_FALSE(tone->IsLoaded());
    EXPECT_FLOAT_EQ(tone->Length(), 0.1f);
    // 0.1 s at 44100 frames a second.
    EXPECT_EQ(tone->FrameCount(), 4410u);
    EXPECT_FALSE(tone->IsLoaded());  // the length needs no samples
    const auto& s = tone->Samples();
    ASSERT_EQ(s.size(), 4410u);
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::abs(v));
    // One period of 441 Hz is 100 frames, close enough spacing for some sample to fall near the
    // crest.
    EXPECT_NEAR(peak, 0.5f, 0.01f);
    EXPECT_NEAR(std::abs(s.back()), 0.0f, 1e-3f);  // released to silence
    EXPECT_NEAR(s.front(), 0.0f, 1e-3f);           // and attacked from it

    // Authored: the same description read from JSON makes the same sound.
    engine::testing::Harness h;
    const TypeInfo* type = TypeRegistry::Instance().Find("engine::AudioClip");
    ASSERT_NE(type, nullptr);
    AudioClip authored;
    PlainLoadContext ctx("Tone.json");
    TypeRegistry::Instance().ReadFields(
        *type, &authored, nlohmann::json::parse(R"({"_waveform": "Sine", "_frequency": 441, "_duration": 0.1, "_volume": 0.5})"),
        ctx);
    // Exact equality: the samples depend on the description alone, and the authored clip was given
    // no name.
    EXPECT_EQ(authored.Samples(), s);

    // Noise must be repeatable too, so two clips with one description match sample for sample.
    auto a = AudioClip::Synthesise("Noise", AudioWaveform::Noise, 0, 0.05f);
    auto b = AudioClip::Synthesise("Noise", AudioWaveform::Noise, 0, 0.05f);
    EXPECT_EQ(a->Samples(), b->Samples());

    // A sweep goes from one frequency to the other: count zero crossings in each half.
    auto sweep = AudioClip::Synthesise("Sweep", AudioWaveform::Square, 200.0f, 1.0f);
    sweep->SetFrequencyEnd(1000.0f);
    const auto& w = sweep->Samples();
    auto crossings = [&](std::size_t from, std::size_t to) {
        int n = 0;
        // Adds one for each sign change between neighbours; starting at from + 1 keeps w[i - 1]
        // inside the range.
        for (std::size_t i = from + 1; i < to; ++i) n += (w[i - 1] < 0) != (w[i] < 0);
        return n;
    };
    EXPECT_LT(crossings(0, w.size() / 2), crossings(w.size() / 2, w.size()));
}

TEST(AudioClipTest, ReadsWavFiles) {
    engine::testing::Harness h;
    // Three stereo frames that include both ends of the 16-bit range. Decoding divides by 32768,
    // so 16384 gives 0.5 and -32768 gives -1.
    const std::vector<std::int16_t> pcm = {0, 16384, -32768, 32767, 100, -100};
    const auto bytes = StereoWav(pcm, 22050);
    std::vector<float> samples;
    int channels = 0, rate = 0;
    std::string error;
    ASSERT_TRUE(AudioClip::DecodeWav(bytes, samples, channels, rate, error)) << error;
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(rate, 22050);
    ASSERT_EQ(samples.size(), 6u);
    EXPECT_FLOAT_EQ(samples[1], 0.5f);
    EXPECT_FLOAT_EQ(samples[2], -1.0f);

    const auto file = h.DataFolder() / "door.wav";
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before the clip reads it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    AudioClip clip;
    clip.SetName("door");
    clip.SetWavPath(file.string());
    EXPECT_EQ(clip.Channels(), 2);
    EXPECT_EQ(clip.FrameCount(), 3u);
    EXPECT_FLOAT_EQ(clip.Length(), 3.0f / 22050.0f);

    AudioClip missing;
    missing.SetName("missing");
    missing.SetWavPath((h.DataFolder() / "nope.wav").string());
    // A file that cannot be opened gives an empty clip and a logged error, not an exception.
    EXPECT_EQ(missing.FrameCount(), 0u);
    EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "cannot open"));

    // One input stops after the first tag; the other has every chunk but a sample rate of zero and
    // no samples.
    for (std::vector<std::uint8_t> bad : {std::vector<std::uint8_t>{'R', 'I', 'F', 'F'}, StereoWav({}, 0)}) {
        EXPECT_FALSE(AudioClip::DecodeWav(bad, samples, channels, rate, error));
        EXPECT_FALSE(error.empty());
    }
}
