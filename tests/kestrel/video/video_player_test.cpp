/*
 * Runs a video player beside an audio source on one scene object and counts its two events.
 * Prepare is given a path and is answered once frames are stepped, after which Play is called and
 * time is moved on past the end.
 */
#include "kestrel/video/video_player.h"

#include "kestrel/audio/audio_source.h"
#include "kestrel/io/files.h"
#include "kestrel/io/resources.h"
#include "kestrel/scene/scene_object.h"
#include "testing/engine_test.h"

namespace kestrel {
namespace {

class VideoPlayerTest : public EngineTest {
 protected:
  VideoPlayerTest() {
    _player.SetAudioSource(_sound);
    _player.OnPrepared.Add(this, [this] { ++_answers; });
    _player.OnEnded.Add(this, [this] { ++_ends; });
  }

  // These are references to what the scene owns. The order matters: the object must exist before
  // its components are added.
  SceneObject& _object = SceneObject::Create("Screen");
  VideoPlayer& _player = _object.Add<VideoPlayer>();
  AudioSource& _sound = _object.Add<AudioSource>();
  int _answers = 0;
  int _ends = 0;
};

TEST_F(VideoPlayerTest, PlaysPicturesAndSoundToTheEndAndKeepsTheLastPicture) {
  _player.Prepare(Resources::FindFile("Videos/Thornvale.mp4").value());
  StepFrames();
  ASSERT_TRUE(_player.IsPrepared());
  const std::shared_ptr<Texture> output = _player.Output();

  _player.Play();
  // The film lasts about 6 seconds: 5.8 stops just short of the end, and the 0.4 below passes it.
  StepSeconds(5.8f);
  EXPECT_EQ(_ends, 0);
  ASSERT_TRUE(_sound.IsPlaying());
  EXPECT_NEAR(_sound.Clip()->Seconds(), 6, 0.1f);
  EXPECT_GT(std::ranges::max(_sound.Clip()->Samples), 10000);

  StepSeconds(0.4f);
  EXPECT_EQ(_ends, 1);
  EXPECT_FALSE(_sound.IsPlaying());
  ASSERT_EQ(output->Width(), 960);
  const Rgba8 sky = output->Pixels().At(20, 10);
  EXPECT_GT(sky.b, sky.r + 20);
}

TEST_F(VideoPlayerTest, AMissingFileIsNotPreparedAndADamagedOneEndsAtOnce) {
  const TempFolder folder;
  _player.Prepare(folder.Path() / "film.mp4");
  StepFrames();
  // OnPrepared fires for a missing file too, so IsPrepared has to be asked for the outcome.
  EXPECT_EQ(_answers, 1);
  EXPECT_FALSE(_player.IsPrepared());

  ExpectError("film.mp4");
  WriteFile(folder.Path() / "film.mp4", "....ftyp and nothing of use");
  _player.Prepare(folder.Path() / "film.mp4");
  StepFrames();
  _player.Play();
  StepFrames();
  EXPECT_EQ(CountLogged("film.mp4"), 1);
  EXPECT_EQ(_ends, 1);
}

}  // namespace
}  // namespace kestrel
