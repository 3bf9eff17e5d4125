/*
 * Serves shared resources out of one map, keyed by type and extensionless path, which holds both
 * objects added in code and ones loaded from disk. A load looks in the map first, then tries each
 * extension of the type in each folder in order, and keeps what it finds. Because extensions form
 * the outer loop, an earlier extension in a later folder beats a later extension in an earlier
 * folder.
 */
#include "kestrel/io/resources.h"

#include <algorithm>
#include <set>

#include "kestrel/io/files.h"
#include "kestrel/scene/engine.h"
#include "kestrel/support/error.h"

namespace kestrel {
namespace {

namespace fs = std::filesystem;

// The test is on the text alone, so a name such as "a..b" is refused too, while an empty path
// passes.
bool StaysInside(std::string_view path) {
  // The length is given because a plain literal would end at the null character and lose it.
  constexpr std::string_view kForbidden("\\\0", 2);
  return !path.starts_with('/') && path.find("..") == path.npos &&
         path.find_first_of(kForbidden) == path.npos;
}

}  // namespace

std::shared_ptr<TextAsset> TextAsset::LoadFile(const fs::path& file) {
  auto text = ReadFile(file);
  if (!text) {
    throw Error("It cannot be read.");
  }
  return std::make_shared<TextAsset>(file.stem().string(), std::move(*text));
}

Resources::Resources() : _folders(Engine::Current().Options().ResourceFolders) {
  if (_folders.empty()) {
    _folders = {ProgramFolder() / "data/authored", ProgramFolder() / "data/generated"};
  }
}

void Resources::AddText(const std::string& path, std::string text) {
  // The path carries no extension, so the whole last part is the name: "a/v1.2" gives "v1.2",
  // where stem() would cut it to "v1".
  Add(path, std::make_shared<TextAsset>(fs::path(path).filename().string(), std::move(text)));
}

std::optional<fs::path> Resources::FindFile(std::string_view path) {
  if (!StaysInside(path)) {
    return std::nullopt;
  }
  for (const auto& folder : Current()._folders) {
    std::error_code ignored;
    if (auto file = folder / path; fs::is_regular_file(file, ignored)) {
      return file;
    }
  }
  return std::nullopt;
}

void Resources::AddFolder(const fs::path& folder) {
  auto& folders = Current()._folders;
  // Resources already loaded stay in the map, so the new folder affects them only once they have
  // been unloaded.
  folders.insert(folders.begin(), folder);
}

void Resources::UnloadUnused() {
  const auto isUnused = [](const auto& entry) {
    // A count of one means that the map itself is the sole holder.
    return !entry.second.IsAdded && entry.second.Resource.use_count() == 1;
  };
  // One resource may have been the last holder of another.
  while (std::erase_if(Current()._entries, isUnused) > 0) {
  }
}

std::shared_ptr<void> Resources::Load(const Kind& kind, std::string_view path) {
  const std::pair key(kind.Type, std::string(path));
  if (const auto found = _entries.find(key); found != _entries.end()) {
    return found->second.Resource;
  }
  for (const char* extension : kind.Extensions) {
    if (const auto file = FindFile(key.second + extension)) {
      try {
        // The right side is evaluated before the map is touched, so a loader that throws leaves no
        // empty entry behind.
        return (_entries[key] = {kind.LoadFile(*file), false}).Resource;
      } catch (const std::exception& exception) {
        throw DamagedFile(file->string(), fmt::format("Error. {} cannot be loaded. {}",
                                                      file->string(), exception.what()));
      }
    }
  }
  return nullptr;
}

std::vector<std::string> Resources::List(const Kind& kind, std::string_view folder) const {
  if (!StaysInside(folder)) {
    return {};
  }
  // Joining with an empty part adds the closing slash, so "Jsons" does not match "JsonsOld/Main".
  // An empty folder gives an empty prefix, which matches everything.
  const std::string prefix = (fs::path(folder) / "").string();
  std::set<std::string> paths;
  for (const auto& [key, entry] : _entries) {
    if (key.first == kind.Type && key.second.starts_with(prefix)) {
      paths.insert(key.second);
    }
  }
  for (const auto& root : _folders) {
    std::error_code ignored;
    for (const auto& file : fs::recursive_directory_iterator(root / folder, ignored)) {
      const auto matches = [&](const char* each) { return file.path().extension() == each; };
      if (std::any_of(kind.Extensions.begin(), kind.Extensions.end(), matches)) {
        // Under the root "data/authored", the file "data/authored/Jsons/Main.json" becomes
        // "Jsons/Main". The set merges it with the same path from the map or another root.
        paths.insert(file.path().lexically_relative(root).replace_extension().string());
      }
    }
  }
  return {paths.begin(), paths.end()};
}

std::optional<fs::path> Resources::FileOf(const Kind& kind, std::string_view path) {
  for (const char* extension : kind.Extensions) {
    if (auto file = FindFile(std::string(path) + extension)) {
      return file;
    }
  }
  return std::nullopt;
}

// Named where it belongs: in the first folder that has the folder of `path`, with the first
// extension.
DamagedFile Resources::Missing(const Kind& kind, std::string_view path,
                               std::string_view message) const {
  fs::path file = std::string(path) + (kind.Extensions.empty() ? "" : kind.Extensions.front());
  for (const auto& folder : _folders) {
    std::error_code ignored;
    if (StaysInside(path) && fs::is_directory(folder / file.parent_path(), ignored)) {
      // The loop has to end here, since `file` now includes the folder. If no folder fits, the
      // error names the bare path.
      file = folder / file;
      break;
    }
  }
  return DamagedFile(file.string(), fmt::format("{} ({} is missing)", message, file.string()));
}

void Resources::ThrowNotFound(const Kind& kind, std::string_view path) {
  const std::string message = fmt::format("Error. Resource \"{}\" - not found.", path);
  if (kind.Extensions.empty()) {
    throw Error(message);
  }
  throw Current().Missing(kind, path, message);
}

}  // namespace kestrel
