#include "services/plugins/settings/product_settings.h"

#include "kestrel/io/files.h"
#include "kestrel/io/resources.h"
#include "kestrel/scene/engine.h"
#include "kestrel/support/json.h"

namespace ringfall::services {
namespace {

constexpr std::string_view kShipped = "Settings/Product";
constexpr std::string_view kOverride = "settings.json";

}  // namespace

ProductSettings::ProductSettings() {
  try {
    Apply(Resources::Require<TextAsset>(kShipped)->Text, kShipped);
  } catch (const DamagedFile&) {
    throw;
  } catch (const Error& error) {
    throw Resources::Damaged<TextAsset>(kShipped, error.what());
  }
  if (const auto& folder = Engine::Current().Options().DataFolder; !folder.empty()) {
    const std::filesystem::path file = folder / kOverride;
    Apply(ReadFile(file).value_or("{}"), file.string());
  }
}

std::string ProductSettings::FileUrl(std::string_view fileId) const {
  return fmt::format("{}/uc?id={}&export=download", FileHostOrDefault(), fileId);
}

std::string ProductSettings::TimeUrl() const {
  return TimeEndpoint.empty() ? FileHostOrDefault() + "/time" : TimeEndpoint;
}

std::string ProductSettings::FileHostOrDefault() const {
  return FileHost.empty() ? "http://" + NameServer : FileHost;
}

// Not through the JSON mapper, whose errors quote the text.
void ProductSettings::Apply(std::string_view text, std::string_view source) {
  const std::optional<Json> json = Json::TryParse(text);
  if (!json || !json->IsObject()) {
    throw Error("Error. The settings in {} are not a JSON object.", source);
  }
  const auto find = [&](std::string_view name, EJsonKind kind) {
    const std::optional<Json> value = json->Find(name);
    if (value && value->Kind() != kind) {
      throw Error("Error. The setting {} in {} is no {}.", name, source, kind);
    }
    return value;
  };
  const std::pair<std::string_view, std::string&> texts[] = {
      {"SigningConstant", SigningConstant},
      {"KestrelAdsKeyAndroid", KestrelAdsKeyAndroid},
      {"AnalyticsApiKey", AnalyticsApiKey},
      {"SecurityDataPassword", SecurityDataPassword},
      {"SecurityDataSalt", SecurityDataSalt},
      {"FileHostConfigOfferwallID", FileHostConfigOfferwallID},
      {"FileHostConfigABTestsID", FileHostConfigABTestsID},
      {"NameServer", NameServer},
      {"FileHost", FileHost},
      {"TimeEndpoint", TimeEndpoint},
  };
  for (const auto& [name, field] : texts) {
    if (const auto value = find(name, EJsonKind::String)) {
      field = value->AsString();
    }
  }
  if (const auto value = find("SecurityDataSaltHash", EJsonKind::Integer)) {
    SecurityDataSaltHash = value->AsInt();
  }
}

}  // namespace ringfall::services
