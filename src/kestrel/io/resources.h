#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kestrel/scene/service.h"
#include "kestrel/support/error.h"

namespace kestrel {

// The whole of a text or JSON file.
struct TextAsset {
  static constexpr std::array kExtensions{".json", ".txt"};
  static std::shared_ptr<TextAsset> LoadFile(const std::filesystem::path& file);

  // The file's name without its extension.
  std::string Name;
  std::string Text;
};

// The current engine's built-in resources: the files shipped beside the program, and objects added
// in code. A path has no extension ("Jsons/MainConfig"), and one that would leave the resources
// finds nothing. Each resource is loaded once and shared.
//
// A type that comes from files has `kExtensions` and `LoadFile`, as TextAsset does.
class Resources final : public Service<Resources> {
 public:
  Resources();

  // Null when there is none. A corrupt file throws an error that names it.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Current().Load(KindOf<T>(), path));
  }

  // Throws when there is none: a DamagedFile for a type that comes from files, since such a
  // resource is a packaged file.
  template <class T>
  static std::shared_ptr<T> Require(std::string_view path) {
    auto resource = Load<T>(path);
    if (!resource) {
      ThrowNotFound(KindOf<T>(), path);
    }
    return resource;
  }

  // The error for a packaged file that is not there: `message`, and the place where it belongs.
  template <class T>
  static DamagedFile Missing(std::string_view path, std::string_view message) {
    return Current().Missing(KindOf<T>(), path, message);
  }
  // The error for a packaged file that is there but cannot be read: `fault`, and the file. A
  // resource added in code is named by its path.
  template <class T>
  static DamagedFile Damaged(std::string_view path, std::string_view fault) {
    const std::string file = FileOf(KindOf<T>(), path).value_or(std::string(path));
    return DamagedFile(file, fmt::format("{} (in {})", fault, file));
  }

  // The paths of every T in a folder and below it, sorted.
  template <class T>
  static std::vector<std::string> List(std::string_view folder) {
    return Current().List(KindOf<T>(), folder);
  }

  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> all;
    for (const auto& path : List<T>(folder)) {
      all.push_back(Require<T>(path));
    }
    return all;
  }

  // Takes precedence over a file of the same path, and is never unloaded.
  template <class T>
  static void Add(const std::string& path, std::shared_ptr<T> resource) {
    Current()._entries[{kTypeKey<T>, path}] = {std::move(resource), true};
  }
  static void AddText(const std::string& path, std::string text);

  // A packaged file, by its path with the extension.
  static std::optional<std::filesystem::path> FindFile(std::string_view path);
  // Files in this folder then take precedence over the shipped ones.
  static void AddFolder(const std::filesystem::path& folder);
  // Forgets what was loaded from files and is held by nobody else.
  static void UnloadUnused();

 private:
  struct Kind {
    TypeKey Type;
    std::span<const char* const> Extensions;
    std::shared_ptr<void> (*LoadFile)(const std::filesystem::path&) = nullptr;
  };

  struct Entry {
    std::shared_ptr<void> Resource;
    bool IsAdded;
  };

  template <class T>
  static Kind KindOf() {
    static_assert(sizeof(T) > 0, "include the resource's header");
    if constexpr (requires { T::kExtensions; }) {
      return {kTypeKey<T>, T::kExtensions,
              [](const std::filesystem::path& file) -> std::shared_ptr<void> {
                return T::LoadFile(file);
              }};
    } else {
      return {kTypeKey<T>};
    }
  }

  std::shared_ptr<void> Load(const Kind& kind, std::string_view path);
  std::vector<std::string> List(const Kind& kind, std::string_view folder) const;
  static std::optional<std::filesystem::path> FileOf(const Kind& kind, std::string_view path);
  DamagedFile Missing(const Kind& kind, std::string_view path, std::string_view message) const;
  [[noreturn]] static void ThrowNotFound(const Kind& kind, std::string_view path);

  std::vector<std::filesystem::path> _folders;
  std::map<std::pair<TypeKey, std::string>, Entry> _entries;
};

}  // namespace kestrel
