#pragma once

#include <filesystem>
#include <string_view>

namespace assetgen {

struct Model;
struct Picture;

// The folder that generated files go to. `resource` is a path without extension, "Props/Barrel".
// Safe to use from several threads; throws when a file cannot be written.
class Output {
 public:
  explicit Output(std::filesystem::path folder) : _folder(std::move(folder)) {}

  void Write(std::string_view resource, const Model& model) const;
  void Write(std::string_view resource, const Picture& picture) const;
  // `extension` starts with its dot.
  void WriteBytes(std::string_view resource, std::string_view extension,
                  std::string_view bytes) const;
  // Creates the file's folder; for libraries that write files themselves.
  std::filesystem::path PathOf(std::string_view resource, std::string_view extension) const;

 private:
  std::filesystem::path _folder;
};

}  // namespace assetgen
