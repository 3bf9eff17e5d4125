#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "kestrel/support/type_name.h"

namespace kestrel {

// Nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
// Creates the folders, and replaces the file in one step. Throws, naming the file, on failure.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
std::filesystem::path ProgramFolder();

}  // namespace kestrel
