#pragma once

#include "core/providers/resource_provider.h"
#include "kestrel/support/json_mapper.h"

namespace ringfall::core {

// The text of a built-in table. Throws the usual messages when it is missing or empty.
std::string LoadTableText(const IKestrelResourceProvider& resources, std::string_view jsonPath);

// A built-in table, read through the JSON mapper: what a data provider's LoadData needs. By
// default a member named twice replaces the first; `parse` can refuse that instead.
template <class Table>
Table LoadTable(const IKestrelResourceProvider& resources, std::string_view jsonPath,
                Json (*parse)(std::string_view) = &Json::Parse) {
  const std::string text = LoadTableText(resources, jsonPath);
  try {
    return JsonMapper::Current().Read<Table>(parse(text));
  } catch (const Error& error) {
    throw Error("{} (in {})", error.what(), jsonPath);
  }
}

// Teaches the current engine's mapper the game's conversions: numbers from texts, floats as texts,
// and textures, materials and templates from their resource paths.
void ConfigureJsonMapper();

}  // namespace ringfall::core
