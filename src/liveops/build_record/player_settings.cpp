/*
 * Reads the build's record from a packaged file and hands it to those who ask. Load starts a
 * coroutine; callers that come before it is done wait in a list, and later ones are answered from
 * the kept record.
 */
#include "liveops/build_record/player_settings.h"

#include "core/lifecycle/kestrel_api.h"
#include "kestrel/io/files.h"
#include "kestrel/io/resources.h"
#include "kestrel/support/log.h"

namespace ringfall::liveops {
namespace {

std::optional<PlayerSettingsData> ReadRecord(std::string_view fileName) {
  try {
    const auto file = Resources::FindFile(fileName);
    const auto text = file ? ReadFile(*file) : std::nullopt;
    if (!text) {
      // Thrown so that a missing file ends in the handler below, logged like an error from
      // parsing.
      throw Error("It is missing or unreadable.");
    }
    return JsonMapper::Current().FromText<PlayerSettingsData>(*text);
  } catch (const Error& error) {
    Log::Error("Error. Cannot read {}. {}", fileName, error.what());
    return std::nullopt;
  }
}

}  // namespace

void PlayerSettingsDataProvider::Load() {
  _api->StartCoroutineDelegate(Read());
}

void PlayerSettingsDataProvider::GetPlayerSettings(Delegate<const PlayerSettingsData&> onLoaded) {
  if (_record) {
    onLoaded(*_record);
  } else {
    _waiting.push_back(std::move(onLoaded));
  }
}

Routine PlayerSettingsDataProvider::Read() {
  co_await NextFrame();
  if (const auto record = ReadRecord(FileName)) {
    // Set before the callbacks run, so one that asks again is answered at once.
    _record = record;
    // The list is emptied first, so the loop runs over its own copy and each caller is told once.
    for (const auto& onLoaded : std::exchange(_waiting, {})) {
      onLoaded(*record);
    }
  }
}

}  // namespace ringfall::liveops
