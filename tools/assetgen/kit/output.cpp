/*
 * Turns models and pictures into encoded bytes and puts them in files below one folder, creating
 * missing subfolders first.
 */
#include "assetgen/kit/output.h"

#include <fstream>

#include "assetgen/kit/model.h"
#include "assetgen/kit/picture.h"

namespace assetgen {

void Output::Write(std::string_view resource, const Model& model) const {
  WriteBytes(resource, ".glb", EncodeGlb(model));
}

void Output::Write(std::string_view resource, const Picture& picture) const {
  WriteBytes(resource, ".png", EncodePng(picture));
}

void Output::WriteBytes(std::string_view resource, std::string_view extension,
                        std::string_view bytes) const {
  const std::filesystem::path path = PathOf(resource, extension);
  std::ofstream file(path, std::ios::binary);
  // The flush pushes buffered bytes out before the test, so a late write error throws too, as does
  // a failed open.
  if (!(file << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

// Appends the extension as text, so a dot already in the resource name stays.
std::filesystem::path Output::PathOf(std::string_view resource, std::string_view extension) const {
  std::filesystem::path path = _folder / resource;
  std::filesystem::create_directories(path.parent_path());
  return path += extension;
}

}  // namespace assetgen
