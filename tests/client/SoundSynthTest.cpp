/*
 * Checks synthesised clips and music as plain vectors of float samples, 44100 to a second. Every
 * test calls the synth directly and judges the samples by length, peak, end values or exact
 * equality. The pitch test feeds one clip back through the static resampler and compares the
 * results with each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SoundSynth.h"

namespace tw {
namespace {

constexpr int kRate = 44100;

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(SoundSynthTest, EveryClipIsShortAudibleAndInRange) {
    const SoundSynth synth(kRate);
    for (int i = 0; i < kSoundClipCount; ++i) {
        const std::vector<float> clip = synth.Clip(static_cast<SoundClip>(i));
        // 0.03 s is 1323 samples at this rate and 1.5 s is 66150.
        const float seconds = static_cast<float>(clip.size()) / kRate;
        EXPECT_GT(seconds, 0.03f) << "clip " << i;
        EXPECT_LT(seconds, 1.5f) << "clip " << i;
        // Peak cannot find a NaN, since std::max keeps the old peak when the comparison is false,
        // so finiteness has its own check.
        EXPECT_TRUE(std::all_of(clip.begin(), clip.end(), [](float s) { return std::isfinite(s); })) << i;
        EXPECT_GT(Peak(clip), 0.5f) << "clip " << i;
        EXPECT_LE(Peak(clip), 1.0f) << "clip " << i;
        EXPECT_LT(std::abs(clip.front()), 0.05f) << "clip " << i << " starts with a click";
        EXPECT_LT(std::abs(clip.back()), 0.05f) << "clip " << i << " ends with a click";
    }
}

TEST(SoundSynthTest, ClipsAreTheSameOnEveryRun) {
    // Two separate synths must agree sample for sample, so noise seeded differently on each run
    // would fail here.
    EXPECT_EQ(SoundSynth(kRate).Clip(SoundClip::Explosion), SoundSynth(kRate).Clip(SoundClip::Explosion));
    EXPECT_EQ(SoundSynth(kRate).Music(1), SoundSynth(kRate).Music(1));
}

TEST(SoundSynthTest, MusicLoopsAreDistinctAndSeveralSecondsLong) {
    const SoundSynth synth(kRate);
    const std::vector<float> busy = synth.Music(0);
    const std::vector<float> calm = synth.Music(1);
    EXPECT_GT(busy.size(), static_cast<std::size_t>(5 * kRate));
    EXPECT_GT(calm.size(), static_cast<std::size_t>(5 * kRate));
    EXPECT_NE(busy.size(), calm.size());
    EXPECT_GT(Peak(busy), 0.3f);
    EXPECT_LE(Peak(calm), 1.0f);
}

TEST(SoundSynthTest, PitchChangesLengthAndNegativePlaysBackwards) {
    const std::vector<float> servo = SoundSynth(kRate).Clip(SoundClip::Servo);
    const std::vector<float> slow = SoundSynth::AtPitch(servo, 0.6f);
    // At pitch 0.6 a clip lasts 1 / 0.6, about 1.67 times as long; two samples are allowed for
    // rounding.
    EXPECT_NEAR(static_cast<float>(slow.size()), static_cast<float>(servo.size()) / 0.6f, 2.0f);
    std::vector<float> backwards = SoundSynth::AtPitch(servo, -0.6f);
    std::reverse(backwards.begin(), backwards.end());
    EXPECT_EQ(backwards, slow);
    EXPECT_TRUE(SoundSynth::AtPitch(servo, 0.0f).empty());
}

}  // namespace
}  // namespace tw
