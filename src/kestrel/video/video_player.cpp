/*
 * Adds up game time and reads pictures until the decoder has caught up with it. Prepare only
 * leaves a request for the next Update, while Play opens the file and reads its whole sound at
 * once.
 */
#include "kestrel/video/video_player.h"

#include "kestrel/audio/audio_source.h"
#include "kestrel/support/log.h"

namespace kestrel {

void VideoPlayer::Prepare(std::filesystem::path file) {
  Stop();
  _file = std::move(file);
  _isPrepared = false;
  _isPreparing = true;
}

void VideoPlayer::Play() {
  if (_isPrepared) {
    Stop();
    _isPlaying = true;
    _seconds = 0;
    // If opening throws, there is no decoder, so the next Update stops and raises OnEnded.
    Guarded([this] { Open(); });
  }
}

void VideoPlayer::Stop() {
  if (std::exchange(_isPlaying, false) && _audioSource) {
    _audioSource->SetClip(nullptr);
  }
  _decoder.reset();
}

void VideoPlayer::Update(float deltaTime) {
  if (std::exchange(_isPreparing, false)) {
    _isPrepared = CanOpenVideo(_file);
    OnPrepared();
  } else if (_isPlaying) {
    _seconds += deltaTime;
    if (!ShowDuePictures()) {
      Stop();
      OnEnded();
    }
  }
}

void VideoPlayer::Open() {
  _decoder = OpenVideo(_file);
  if (_audioSource) {
    auto clip = std::make_shared<AudioClip>();
    clip->Name = _file.stem().string();
    _decoder->ReadSound(*clip);
    _audioSource->SetClip(clip);
    _audioSource->Play();
  }
}

bool VideoPlayer::ShowDuePictures() {
  // After a long frame several pictures may be due; the last one read stays.
  while (_decoder && _decoder->NextPictureTime() <= _seconds) {
    if (!_decoder->ReadPicture(_output->Edit())) {
      return false;
    }
  }
  return _decoder != nullptr;
}

}  // namespace kestrel
