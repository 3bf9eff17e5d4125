// Makes the sounds, the music and the video. It is a program apart from the rest of the generator
// so that it does not run again whenever a model changes.

#include <iostream>

#include "assetgen/media/sounds/effects.h"
#include "assetgen/media/sounds/music.h"
#include "assetgen/media/sounds/wav_writer.h"
#include "assetgen/media/video/trailer.h"

namespace assetgen {
namespace {

void WriteMusic(const std::filesystem::path& file, const Stereo& music) {
  WriteWav(file, {music.Left, music.Right});
}

void Generate(const std::filesystem::path& folder) {
  for (const auto& effects : {WorldEffects(), WeaponEffects()}) {
    for (const Effect& effect : effects) {
      WriteWav(folder / (effect.Path + ".wav"), {effect.Sound});
    }
  }
  WriteMusic(folder / "Sounds/Lobby/LobbyMusic.wav", LobbyMusic());
  WriteMusic(folder / "Sounds/Game/GameMusic.wav", GameMusic());
  WriteMp4(folder / "Videos/Thornvale.mp4", ThornvaleTrailer());
}

}  // namespace
}  // namespace assetgen

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: assetgen_media OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    assetgen::Generate(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
