#pragma once

#include "kestrel/scene/routine.h"
#include "kestrel/support/container.h"
#include "kestrel/support/delegate.h"
#include "kestrel/support/disposable.h"
#include "kestrel/support/json_mapper.h"

namespace ringfall::core {
class IKestrelAPI;
}

namespace ringfall::liveops {

// What the packaged build says about itself.
struct PlayerSettingsData {
  int VersionCodeKey = 0;
  std::string CompanyName;
  std::string PackageName;  // On the platform's store.
  std::string ProductName;
  std::string VersionNameKey;
  KESTREL_JSON(VersionCodeKey, CompanyName, PackageName, ProductName, VersionNameKey);
};

// Disposal forgets those who wait.
class IPlayerSettingsDataProvider : public virtual IDisposable {
 public:
  // The record arrives in a later frame. One that cannot be read is logged, and never arrives.
  virtual void Load() = 0;
  // Answers at once, or when the record arrives.
  virtual void GetPlayerSettings(Delegate<const PlayerSettingsData&> onLoaded) = 0;
};

class PlayerSettingsDataProvider final : public IPlayerSettingsDataProvider, public Listener {
 public:
  static constexpr std::string_view FileName = "PlayerSettings.json";

  using Inject = Needs<core::IKestrelAPI>;
  explicit PlayerSettingsDataProvider(std::shared_ptr<core::IKestrelAPI> api)
      : _api(std::move(api)) {}

  void Load() override;
  void GetPlayerSettings(Delegate<const PlayerSettingsData&> onLoaded) override;
  void Dispose() override { _waiting.clear(); }

 private:
  Routine Read();

  std::shared_ptr<core::IKestrelAPI> _api;
  std::optional<PlayerSettingsData> _record;
  std::vector<Delegate<const PlayerSettingsData&>> _waiting;
};

}  // namespace ringfall::liveops
