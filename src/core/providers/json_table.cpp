#include "core/providers/json_table.h"

#include "kestrel/render/material.h"
#include "kestrel/render/texture.h"
#include "kestrel/scene/template.h"

namespace ringfall::core {
namespace {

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
    throw Error("Error. Json: {} - not found in resources.", jsonPath);
  }
  if (asset->Text.empty()) {
    throw DamagedTable(jsonPath, "Error. Json file is empty.");
  }
  return asset->Text;
}

DamagedFile DamagedTable(std::string_view jsonPath, std::string_view fault) {
  const std::string path(jsonPath);
  std::string file = path;  // A table added in code has no file.
  for (const char* extension : TextAsset::kExtensions) {
    if (const auto found = Resources::FindFile(path + extension); found && file == path) {
      file = found->string();
    }
  }
  return DamagedFile(file, fmt::format("{} (in {})", fault, file));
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
