#pragma once

#include <filesystem>

namespace kestrel {

// Keeps other processes out of a folder while it lives: the profile, wallet and skins are held in
// memory and written whole, so two games on one folder would undo each other's writes. The lock
// is the operating system's, on a file in the folder, and goes with the process however it ends.
class FolderLock {
 public:
  // Nothing for an empty path. Creates the folder; throws, naming it, when it cannot be written or
  // another process holds it.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  static constexpr const char* FileName = "in-use.lock";

 private:
  int _file = -1;
};

}  // namespace kestrel
