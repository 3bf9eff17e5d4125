#include "services/plugins/store/stored_remainder.h"

#include <algorithm>

#include "services/plugins/store/player_prefs_secure.h"

namespace ringfall::services {
namespace {

std::optional<std::string> DumpOf(const std::optional<Json>& json) {
  return json ? std::optional(json->Dump()) : std::nullopt;
}

// A copy of its own: a found value is a view of the whole document that it was found in.
Json Detached(const Json& json) {
  return Json::Parse(json.Dump());
}

}  // namespace

void StoredRemainder::Clear() {
  _members.clear();
  _items.clear();
}

void StoredRemainder::KeepMember(std::string_view name, const Json& stored,
                                 const std::optional<Json>& readAs) {
  Forget(name);
  _members.push_back({std::string(name), Detached(stored), DumpOf(readAs)});
}

void StoredRemainder::KeepItem(const Json& stored) {
  _items.push_back(Detached(stored));
}

void StoredRemainder::Forget(std::string_view name) {
  std::erase_if(_members, [&](const Member& member) { return member.Name == name; });
}

bool StoredRemainder::IsGivenUpIn(const Member& member, const Json& written) {
  return DumpOf(written.Find(member.Name)) != member.ReadAs;
}

Json StoredRemainder::WriteBack(Json written, IPlayerPrefsSecure& playerPrefs,
                                std::string_view key) {
  const auto isGivenUp = [&](const Member& member) { return IsGivenUpIn(member, written); };
  if (written.IsObject() && std::ranges::any_of(_members, isGivenUp) &&
      playerPrefs.KeepCopy(key, "has a member that this version cannot read and now replaces")) {
    std::erase_if(_members, isGivenUp);
  }
  if (written.IsObject()) {
    for (const Member& member : _members) {
      if (!IsGivenUpIn(member, written)) {
        written.Set(member.Name, member.Stored);
      }
    }
  } else if (written.IsArray()) {
    for (const Json& item : _items) {
      written.Push(item);
    }
  }
  return written;
}

}  // namespace ringfall::services
