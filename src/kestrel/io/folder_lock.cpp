/*
 * The constructor takes an exclusive flock on a file in the folder, and the destructor gives it up
 * by closing the descriptor.
 */
#include "kestrel/io/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "kestrel/support/error.h"

namespace kestrel {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  if (folder.empty()) {
    return;
  }
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (!std::filesystem::is_directory(folder, ignored) || access(folder.c_str(), W_OK) != 0) {
    throw Error("Error. The data folder {} cannot be written.", folder.string());
  }
  const std::filesystem::path file = folder / FileName;
  // O_CLOEXEC keeps a program started from this one from inheriting the descriptor, and the lock
  // with it.
  _file = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (_file < 0) {
    throw Error("Error. The data folder {} cannot be written.", folder.string());
  }
  // Per open file, so a second engine in this process is kept out as well.
  if (flock(_file, LOCK_EX | LOCK_NB) != 0) {
    // Read before close(), which may change errno.
    const bool isHeld = errno == EWOULDBLOCK;
    close(_file);
    if (isHeld) {
      throw Error("Error. The data folder {} is in use by another game.", folder.string());
    }
    throw Error("Error. The data folder {} cannot be locked.", folder.string());
  }
}

FolderLock::~FolderLock() {
  // Still -1 when the path was empty and nothing was locked.
  if (_file >= 0) {
    close(_file);
  }
}

}  // namespace kestrel
