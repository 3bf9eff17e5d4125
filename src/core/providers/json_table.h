#pragma once

#include "core/providers/resource_provider.h"
#include "kestrel/support/json_mapper.h"

namespace ringfall::core {

// The text of a built-in table. Throws the usual messages when it is missing or empty, as a
// DamagedFile.
std::string LoadTableText(const IKestrelResourceProvider& resources, std::string_view jsonPath);
// The error for a built-in table that cannot be read, naming its file.
DamagedFile DamagedTable(std::string_view jsonPath, std::string_view fault);

// A built-in table, read through the JSON mapper: what a data provider's LoadData needs. A table
// that does not read as one is a DamagedFile. By default a member named twice replaces the first;
// `parse` can refuse that instead.
template <class Table>
Table LoadTable(const IKestrelResourceProvider& resources, std::string_view jsonPath,
                Json (*parse)(std::string_view) = &Json::Parse) {
  const std::string text = LoadTableText(resources, jsonPath);
  try {
    return JsonMapper::Current().Read<Table>(parse(text));
  } catch (const DamagedFile&) {
    throw;
  } catch (const Error& error) {
    throw DamagedTable(jsonPath, error.what());
  }
}

// Teaches the current engine's mapper the game's conversions: numbers from texts, floats as texts,
// and textures, materials and templates from their resource paths.
void ConfigureJsonMapper();

}  // namespace ringfall::core
