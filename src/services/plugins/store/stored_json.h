#pragma once

#include "kestrel/support/json_mapper.h"
#include "kestrel/support/log.h"
#include "services/plugins/store/player_prefs_secure.h"
#include "services/plugins/store/stored_remainder.h"

namespace ringfall::services {

namespace detail {

// Reads what can be read of `json` into `value`, one member or item at a time, and returns the
// names of those that cannot be read; each of those leaves `value` as it was.
template <class T>
std::vector<std::string> ReadParts(const Json& json, T& value, StoredRemainder& unread) {
  const JsonMapper& mapper = JsonMapper::Current();
  std::vector<std::string> failed;
  if constexpr (kestrel::detail::kIs<T, std::vector>) {
    for (std::size_t index = 0; const Json& item : json.Items()) {
      try {
        value.push_back(mapper.Read<typename T::value_type>(item));
      } catch (const std::exception&) {
        unread.KeepItem(item);
        failed.push_back(fmt::format("item {}", index));
      }
      ++index;
    }
  } else {
    for (const auto& [name, member] : json.Members()) {
      T part = value;
      try {
        mapper.ReadInto(Json::Object({{name, member}}), part);
        value = std::move(part);
      } catch (const std::exception&) {
        failed.push_back(name);
      }
    }
  }
  return failed;
}

// Whether a T can be read in parts from `json`: a record or a map from an object, a list from an
// array.
template <class T>
bool IsReadInParts(const Json& json) {
  if constexpr (kestrel::detail::kIs<T, std::vector>) {
    return json.IsArray();
  } else {
    return (kestrel::detail::JsonRecord<T> || kestrel::detail::kIs<T, OrderedMap>)&&json.IsObject();
  }
}

// Keeps the members that `value` does not write: those that could not be read, and those that
// this version does not know.
template <class T>
void KeepUnwritten(const Json& json, const T& value, const std::vector<std::string>& failed,
                   StoredRemainder& unread) {
  if (!json.IsObject()) {
    return;
  }
  const Json written = JsonMapper::Current().Write(value);
  for (const auto& [name, member] : json.Members()) {
    const auto readAs = written.Find(name);
    if (!readAs || std::ranges::find(failed, name) != failed.end()) {
      unread.KeepMember(name, member, readAs);
    }
  }
}

template <class T>
std::optional<T> LoadStored(IPlayerPrefsSecure& playerPrefs, std::string_view key,
                            StoredRemainder* unread) {
  if (unread) {
    unread->Clear();
  }
  const std::string text = playerPrefs.GetString(key, "");
  if (text.empty()) {
    return std::nullopt;
  }
  T value{};
  std::vector<std::string> failed;
  try {
    const Json json = Json::Parse(text);
    if (json.IsNull()) {
      return std::nullopt;
    }
    try {
      JsonMapper::Current().ReadInto(json, value);
    } catch (const std::exception&) {
      if (!unread || !IsReadInParts<T>(json)) {
        throw;
      }
      value = T{};
      failed = ReadParts(json, value, *unread);
      if (!failed.empty()) {
        Log::Warning("Warning. Part of the stored \"{}\" cannot be read, and is kept as it is: {}.",
                     key, fmt::format("{}", fmt::join(failed, ", ")));
      }
    }
    if (unread) {
      KeepUnwritten(json, value, failed, *unread);
    }
  } catch (const std::exception& exception) {
    playerPrefs.SetAside(key, fmt::format("cannot be read ({})", exception.what()));
    return std::nullopt;
  }
  return value;
}

}  // namespace detail

// The value kept as JSON under a key. Nothing when there is none or when its signature fails. A
// text that does not have the shape of a T is set aside, with a warning, and reads as nothing.
template <class T>
std::optional<T> LoadStored(IPlayerPrefsSecure& playerPrefs, std::string_view key) {
  return detail::LoadStored<T>(playerPrefs, key, nullptr);
}

// The same, but a record, map or list that can be read in part is read so, with a warning: what
// cannot be read, and members of which this version knows nothing, are kept in `unread`, to be
// written back by SaveStored.
template <class T>
std::optional<T> LoadStored(IPlayerPrefsSecure& playerPrefs, std::string_view key,
                            StoredRemainder& unread) {
  return detail::LoadStored<T>(playerPrefs, key, &unread);
}

template <class T>
void SaveStored(IPlayerPrefsSecure& playerPrefs, std::string_view key, const T& value) {
  playerPrefs.SetString(key, JsonMapper::Current().ToText(value));
}

template <class T>
void SaveStored(IPlayerPrefsSecure& playerPrefs, std::string_view key, const T& value,
                StoredRemainder& unread) {
  const Json written = JsonMapper::Current().Write(value);
  playerPrefs.SetString(key, unread.WriteBack(written, playerPrefs, key).Dump());
}

}  // namespace ringfall::services
