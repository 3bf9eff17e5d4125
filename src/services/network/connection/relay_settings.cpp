/*
 * Loads the relay's settings from a JSON resource and converts each value with a reader for its
 * kind. The readers throw a plain Error that knows only the value; LoadFrom adds the path. The
 * caller gets either a completely read structure or an exception.
 */
#include "services/network/connection/relay_settings.h"

#include "kestrel/io/resources.h"
#include "kestrel/support/error.h"
#include "kestrel/support/json.h"
#include "kestrel/support/math.h"
#include "kestrel/support/text.h"

namespace ringfall::services {
namespace {

// A value that is not a string, such as null, becomes an empty text instead of an error.
std::string ReadText(const Json& value) {
  return value.IsString() ? value.AsString() : "";
}

// Takes a number with or without quotes: 3.5 and "3.5" give the same result.
float ReadNumber(const Json& value) {
  const auto number = value.IsString() ? ParseFloat(value.AsString()) : value.AsFloat();
  if (!number) {
    throw Error("Error. {} is not a number.", value.Dump());
  }
  return *number;
}

// The text must be an enumerator's name, such as "WARNING"; its number is not looked up.
template <NamedEnum E>
E ReadName(const Json& value) {
  const std::optional<E> named = EnumFromName<E>(value.AsString());
  if (!named) {
    throw Error("Error. {} is not a value of {}.", value.Dump(), TypeName<E>());
  }
  return *named;
}

RelaySettings ReadSettings(const Json& json) {
  RelaySettings settings;
  settings.AppId = ReadText(json["appId"]);
  settings.Version = ReadText(json["version"]);
  settings.DebugLevel = ReadName<ERelayDebugLevel>(json["debugLevel"]);
  settings.RelayLogLevel = ReadName<ERelayLogLevel>(json["relayLogLevel"]);
  settings.TimeOut = ReadNumber(json["timeOut"]);
  settings.DefaultRegion = ReadName<CloudRegionCode>(json["defaultRegion"]);
  settings.DisconnectTimeout = RoundToInt(ReadNumber(json["disconnectTimeout"]));
  return settings;
}

}  // namespace

RelaySettings RelaySettings::LoadFrom(std::string_view assetPath) {
  const auto asset = Resources::Load<TextAsset>(assetPath);
  if (!asset) {
    throw Resources::Missing<TextAsset>(
        assetPath, fmt::format("Error. RelayConfig in assetPath: {} - not found!", assetPath));
  }
  // Covers both broken JSON and a value that a reader refuses, so either is reported as damage to
  // this resource.
  try {
    return ReadSettings(Json::Parse(asset->Text));
  } catch (const Error& error) {
    throw Resources::Damaged<TextAsset>(assetPath, error.what());
  }
}

}  // namespace ringfall::services
