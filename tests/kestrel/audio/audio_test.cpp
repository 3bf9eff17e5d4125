/*
 * Checks that sounds last as long as they should with or without a card, that a listener hears
 * them from the proper side and loudness, and that the shipped files are well made. Without a
 * card, game time alone decides when a source stops. The tests that listen install a loopback card
 * and record what it mixes, as pairs of left and right samples.
 */
#include "kestrel/audio/audio.h"

#include "kestrel/audio/audio_source.h"
#include "kestrel/io/files.h"
#include "kestrel/io/resources.h"
#include "kestrel/render/camera.h"
#include "kestrel/scene/scenes.h"
#include "testing/engine_test.h"

namespace kestrel {
namespace {

class AudioTest : public EngineTest {
 protected:
  // A second of a steady tone.
  static AudioSource& AddSource() {
    auto clip = std::make_shared<AudioClip>(AudioClip{.SampleRate = 8000});
    for (int i = 0; i < clip->SampleRate; ++i) {
      // A period is 20 samples, which at 8000 a second makes 400 Hz, at about half of full volume.
      clip->Samples.push_back(static_cast<int16_t>(16000 * std::sin(i * kPi / 10)));
    }
    auto& source = SceneObject::Create("Source").Add<AudioSource>();
    source.SetClip(clip);
    return source;
  }
};

TEST_F(AudioTest, WithoutASoundCardASourceStillPlaysByGameTime) {
  AudioSource& source = AddSource();
  // At double pitch the clip's second takes half a second, so it plays at 0.4 and is over at 0.6.
  source.SetPitch(2);
  source.Play();
  StepSeconds(0.4f);
  EXPECT_TRUE(source.IsPlaying());
  StepSeconds(0.2f);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoop(true);
  source.Play();
  StepSeconds(2.2f);
  // After 2.2 seconds the fifth pass is under way; it is allowed to finish, and no sixth begins.
  source.SetLoop(false);
  StepFrames();
  EXPECT_TRUE(source.IsPlaying());
  StepSeconds(0.5f);
  EXPECT_FALSE(source.IsPlaying());

  AudioSource::PlayClipAt(source.Clip(), {});
  StepSeconds(1.2f);
  // The object made for the single sound has removed itself, and just the first source is left.
  EXPECT_EQ(Scenes::Current().Roots().size(), 1u);
}

TEST_F(AudioTest, ASoundInTheWorldIsHeardFromItsSideAndFadesWithDistance) {
  auto opened = SoundCard::OpenLoopback();
  ASSERT_TRUE(opened);
  // The reference is taken before ownership moves to Audio; the card itself stays where it is.
  SoundCard& card = *opened;
  Audio::Install(std::move(opened));
  SceneObject& ears = SceneObject::Create("Camera");
  ears.Add<Camera>();
  // Facing along x, the camera has negative z on its right.
  ears.SetEulerAngles({0, 90, 0});
  AudioSource& source = AddSource();
  source.SetSpatialBlend(1);
  source.SetDistances(5, 100);
  source.SetLoop(true);
  source.Play();

  const auto heardFrom = [&](const Vec3& position) {
    source.Object().SetPosition(position);
    StepFrames();
    // This recording is dropped, so the peak is taken from sound made after the move.
    card.Record(0.1f);
    Vec2 peak;
    for (const Vec2& sample : card.Record(0.1f)) {
      peak = glm::max(peak, sample);
    }
    return peak;
  };
  const Vec2 onTheRight = heardFrom({0, 0, -5});
  EXPECT_GT(onTheRight.y, 2 * onTheRight.x);
  EXPECT_LT(heardFrom({0, 0, -120}).y, 0.001f);
  // Loudness falls as 5 divided by the distance: at 20 it is a quarter of what it is at 5, and now
  // on the left. Beyond 100 there is silence.
  EXPECT_NEAR(heardFrom({0, 0, 20}).x, onTheRight.y / 4, 0.01f);
  source.Object().Destroy();
  StepFrames();
  card.Record(0.1f);
  // The last sample is checked, once the sound has had time to die away.
  EXPECT_LT(Length(card.Record(0.1f).back()), 0.001f);
}

TEST_F(AudioTest, AClipReadFromAFileIsHeardThoughItHoldsNoSamples) {
  auto opened = SoundCard::OpenLoopback();
  ASSERT_TRUE(opened);
  SoundCard& card = *opened;
  Audio::Install(std::move(opened));
  SceneObject::Create("Camera").Add<Camera>();
  const auto clip = Resources::Require<AudioClip>("Sounds/Common/click");
  EXPECT_TRUE(clip->Samples.empty());
  EXPECT_GT(clip->Seconds(), 0.01f);
  auto& source = SceneObject::Create("Source").Add<AudioSource>();
  source.SetClip(clip);
  source.Play();
  StepFrames();
  float loudest = 0;
  for (const Vec2& sample : card.Record(clip->Seconds())) {
    loudest = std::max(loudest, sample.x);
  }
  EXPECT_GT(loudest, 0.1f);
  EXPECT_TRUE(clip->Samples.empty()) << "only the card keeps them";
}

TEST_F(AudioTest, ADamagedFileIsNamed) {
  const TempFolder folder;
  // It begins like a sound file but has no contents, so reading fails, and the error must say
  // where.
  WriteFile(folder.Path() / "noise.wav", "RIFF and nothing more");
  EXPECT_THROWS_TEXT(AudioClip::LoadFile(folder.Path() / "noise.wav"), "noise.wav");
}

// A sound that plays once begins and ends in silence, so one check covers it and a loop's seam.
TEST_F(AudioTest, NoShippedSoundClipsOrClicksAtItsEnds) {
  const auto clips = Resources::LoadAll<AudioClip>("Sounds");
  // With no clips found the loop below would pass without checking anything.
  ASSERT_GT(clips.size(), 25u);
  for (const auto& clip : clips) {
    const std::vector<int16_t> samples = clip->ReadSamples();
    ASSERT_EQ(samples.size(), clip->SampleCount()) << clip->Name;
    EXPECT_TRUE(clip->Samples.empty()) << "read again when played";
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The signs turn both into int, so that even the lowest 16-bit value can be negated and
    // std::max gets one type.
    EXPECT_LT(std::max(-lowest, +highest), 31000) << clip->Name;
    EXPECT_GT(std::max(-lowest, +highest), 8000) << clip->Name;
    int steepest = 0;
    for (size_t i = samples.size() - 200; i < samples.size(); ++i) {
      // Compared with the sample one whole frame earlier, so a channel is measured against itself.
      steepest = std::max(steepest, std::abs(samples[i] - samples[i - clip->Channels]));
    }
    const int seam = std::abs(samples.front() - samples[samples.size() - clip->Channels]);
    // The jump from the last frame to the first may exceed the steepest step near the end by less
    // than 100; a larger one would be heard as a click.
    EXPECT_LT(seam, steepest + 100) << clip->Name;
  }
}

}  // namespace
}  // namespace kestrel
