// Makes the sounds, the music and the video. It is a program apart from the rest of the generator
// so that it does not run again whenever a model changes.

#include <SDL_image.h>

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

// The film's last picture, as a PNG file.
void WritePoster(const std::filesystem::path& file, const Film& film) {
  std::vector<uint8_t> pixels = film.Picture(film.Seconds);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), film.Width, film.Height, 32, 4 * film.Width,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  std::filesystem::create_directories(file.parent_path());
  if (!picture || IMG_SavePNG(picture.get(), file.c_str()) != 0) {
    throw std::runtime_error("Cannot write " + file.string());
  }
}

void Generate(const std::filesystem::path& folder) {
  for (const auto& effects : {WorldEffects(), WeaponEffects()}) {
    for (const Effect& effect : effects) {
      WriteWav(folder / (effect.Path + ".wav"), {effect.Sound});
    }
  }
  WriteMusic(folder / "Sounds/Lobby/LobbyMusic.wav", LobbyMusic());
  WriteMusic(folder / "Sounds/Game/GameMusic.wav", GameMusic());
  const Film trailer = ThornvaleTrailer();
  WriteMp4(folder / "Videos/Thornvale.mp4", trailer);
  WritePoster(folder / "Hosted/thornvale-poster", trailer);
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
