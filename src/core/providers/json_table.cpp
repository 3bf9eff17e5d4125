/*
 * Reads the text of built-in tables and sets up the JSON mapper that LoadTable uses to turn it
 * into data. ConfigureJsonMapper has to run before a table is read that relies on its conversions,
 * such as a number written as text.
 */
#include "core/providers/json_table.h"

#include "kestrel/render/material.h"
#include "kestrel/render/texture.h"
#include "kestrel/scene/template.h"

namespace ringfall::core {
namespace {

// The parser's return type decides which number type the importer serves. A text that does not
// parse throws an Error, which LoadTable turns into a DamagedFile naming the table.
template <class Number>
void ImportNumberFromText(std::optional<Number> (*parse)(std::string_view)) {
  JsonMapper::Current().AddImporter<Number>(EJsonKind::String, [parse](const Json& json) {
    const auto number = parse(json.AsString());
    if (!number) {
      throw Error("Error. {} is not a number.", json.Dump());
    }
    return *number;
  });
}

// A path without a resource gives a null pointer and no error.
template <class Resource>
void ImportResourceFromPath() {
  JsonMapper::Current().AddImporter<std::shared_ptr<Resource>>(
      EJsonKind::String,
      [](const Json& json) { return Resources::Load<Resource>(json.AsString()); });
}

}  // namespace

std::string LoadTableText(const IKestrelResourceProvider& resources, std::string_view jsonPath) {
  const auto asset = resources.LoadAsset<TextAsset>(jsonPath);
  if (!asset) {
    throw Resources::Missing<TextAsset>(
        jsonPath, fmt::format("Error. Json: {} - not found in resources.", jsonPath));
  }
  if (asset->Text.empty()) {
    throw DamagedTable(jsonPath, "Error. Json file is empty.");
  }
  return asset->Text;
}

DamagedFile DamagedTable(std::string_view jsonPath, std::string_view fault) {
  return Resources::Damaged<TextAsset>(jsonPath, fault);
}

void ConfigureJsonMapper() {
  ImportNumberFromText(ParseInt);
  ImportNumberFromText(ParseFloat);
  ImportResourceFromPath<Texture>();
  ImportResourceFromPath<Material>();
  ImportResourceFromPath<Template>();
  JsonMapper::Current().AddExporter<float>(FormatFloat);
}

}  // namespace ringfall::core
