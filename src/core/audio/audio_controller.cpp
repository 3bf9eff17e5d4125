/*
 * Serves a scene's music and sounds through one controller. The two Initialize methods load clips
 * or templates from two folders, key them by clip name and hand them to the pools, which play the
 * sounds. Music plays on a single source made here by Initialize2DAudio, so that call has to come
 * before PlayMusic. The sounds volume lives here too: the pools read it through a getter, and
 * changes are also pushed to them.
 */
#include "core/audio/audio_controller.h"

#include "core/audio/audio_pools.h"
#include "core/providers/resource_provider.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::core {
namespace {

class SimpleAudioController final : public IAudioController, public Listener {
 public:
  using Inject = Needs<IKestrelResourceProvider, IAudioController2D, IAudioController3D>;
  SimpleAudioController(std::shared_ptr<IKestrelResourceProvider> resourceProvider,
                        std::shared_ptr<IAudioController2D> pool2D,
                        std::shared_ptr<IAudioController3D> pool3D)
      : _resourceProvider(std::move(resourceProvider)),
        _pool2D(std::move(pool2D)),
        _pool3D(std::move(pool3D)) {}

  float MusicVolume() const override { return _musicVolume; }
  float SoundsVolume() const override { return _soundsVolume; }
  // Read from the source itself, so it is zero until Initialize2DAudio has made one.
  float CurrentMusicVolume() const override { return _music ? _music->Volume() : 0; }
  std::shared_ptr<IAudioController2D> AudioController2D() const override { return _pool2D; }
  std::shared_ptr<IAudioController3D> AudioController3D() const override { return _pool3D; }

  void Initialize2DAudio(std::string_view soundsPath, int audioSourcesCount,
                         std::string_view commonSoundsPath) override {
    // The common folder comes second, so its clip overwrites an earlier one of the same name.
    for (const auto folder : {soundsPath, commonSoundsPath}) {
      for (const auto& clip : _resourceProvider->LoadAssets<AudioClip>(folder)) {
        _audioClips[clip->Name] = clip;
      }
    }
    _pool2D->Initialization(VolumeGetter(), _audioClips, audioSourcesCount);
    _music = SceneObject::Create("Audio music source").Add<AudioSource>();
  }

  void Initialize3DAudio(std::string_view soundsPath, int startSourcesCount,
                         std::string_view commonSoundsPath) override {
    SoundTemplates templates;
    for (const auto folder : {soundsPath, commonSoundsPath}) {
      for (const auto& sound : _resourceProvider->LoadAssets<SoundTemplate>(folder)) {
        // The sound is filed under its clip's name, not under the template's path. The template is
        // copied into the map before Clip is set, which leaves the loaded asset as it was.
        const auto clip = Resources::Require<AudioClip>(sound->ClipPath);
        (templates[clip->Name] = *sound).Clip = clip;
      }
    }
    _pool3D->Initialization(VolumeGetter(), std::move(templates), startSourcesCount);
  }

  void SetMusicVolume(float volume) override {
    _musicVolume = volume;
    // Before the source exists the volume is only stored; PlayMusic applies it later.
    if (_music) {
      _music->SetVolume(_musicVolume * _trackVolume);
    }
  }

  void SetSoundsVolume(float volume) override {
    _soundsVolume = volume;
    // The pools adjust only the sources that are handed out. A free source takes the new volume
    // through the getter when it is next prepared.
    _pool2D->SetSoundsVolume(volume);
    _pool3D->SetSoundsVolume(volume);
  }

  void PlayMusic(std::string_view musicName, float volume, bool loop) override {
    const auto clip = _audioClips.find(musicName);
    // An early return leaves the present track playing, with its volume unchanged.
    if (!_music || clip == _audioClips.end()) {
      return;
    }
    // Kept so that SetMusicVolume can scale the track again: a track at 0.5 under a music volume
    // of 0.8 plays at 0.4.
    _trackVolume = volume;
    _music->SetClip(clip->second);
    _music->SetVolume(_musicVolume * volume);
    _music->SetLoop(loop);
    _music->Play();
  }

  void StopMusic() override {
    if (_music) {
      _music->Stop();
    }
  }

  void StopAllSounds() override {
    _pool2D->StopAllSounds();
    _pool3D->StopAllSounds();
  }

  void Dispose() override {
    _pool2D->Dispose();
    _pool3D->Dispose();
  }

 private:
  std::function<float()> VolumeGetter() {
    // The pools are shared and may outlive this controller, so the getter holds a handle, not a
    // bare pointer, and gives 0 once the controller is gone.
    return [self = Handle(this)] { return self ? self->_soundsVolume : 0; };
  }

  std::shared_ptr<IKestrelResourceProvider> _resourceProvider;
  std::shared_ptr<IAudioController2D> _pool2D;
  std::shared_ptr<IAudioController3D> _pool3D;
  AudioClips _audioClips;
  Handle<AudioSource> _music;
  // Both volumes start at zero, so music and pooled sounds are prepared silent until the setters
  // are called.
  float _musicVolume = 0;
  float _soundsVolume = 0;
  float _trackVolume = 0;
};

}  // namespace

void BindAudio(Container& container) {
  container.Bind<IAudioController2D, AudioController2D>();
  container.Bind<IAudioController3D, AudioController3D>();
  container.Bind<IAudioController, SimpleAudioController>();
}

}  // namespace ringfall::core
