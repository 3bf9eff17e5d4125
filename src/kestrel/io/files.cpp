/*
 * Reads and writes whole files as byte strings, and finds the running program's folder. A write
 * goes to a draft beside the target, which is then renamed over it.
 */
#include "kestrel/io/files.h"

#include <fstream>

#include "kestrel/support/error.h"

namespace kestrel {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code failure;
  const auto size = std::filesystem::file_size(file, failure);
  std::ifstream stream(file, std::ios::binary);
  if (failure || !stream) {
    return std::nullopt;
  }
  std::string bytes(size, '\0');
  // A file that shrank after it was measured ends here too.
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) {
    return std::nullopt;
  }
  return bytes;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code failure;
  std::filesystem::create_directories(file.parent_path(), failure);
  const auto draft = std::filesystem::path(file).concat(".part");
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a full disk shows in the stream's state before the rename can
  // replace the old file.
  stream.close();
  if (stream) {
    std::filesystem::rename(draft, file, failure);
  }
  if (!stream || failure) {
    throw Error("Error. {} cannot be written.", file.string());
  }
}

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace kestrel
