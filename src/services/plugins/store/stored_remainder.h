#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/support/json.h"

namespace ringfall::services {

class IPlayerPrefsSecure;

// What a stored record held that this version could not read: members or items written by
// another version, or of a shape that it does not know. They are put back when the record is
// written again, so that reading and saving it loses nothing. A member is given up once this
// version writes a value of its own in its place; the stored record is then first copied aside,
// so that what the member held is kept.
class StoredRemainder {
 public:
  void Clear();
  // Keeps a member as it was stored. `readAs` is what the record, as read, writes in its place
  // (nothing when it writes no such member).
  void KeepMember(std::string_view name, const Json& stored, const std::optional<Json>& readAs);
  void KeepItem(const Json& stored);
  // Gives up a member that its owner reads by other means.
  void Forget(std::string_view name);
  bool IsEmpty() const { return _members.empty() && _items.empty(); }

  // `written`, the record as this version writes it under `key`, with what was kept put back.
  Json WriteBack(Json written, IPlayerPrefsSecure& playerPrefs, std::string_view key);

 private:
  struct Member {
    std::string Name;
    Json Stored;
    std::optional<std::string> ReadAs;
  };

  static bool IsGivenUpIn(const Member& member, const Json& written);

  std::vector<Member> _members;
  std::vector<Json> _items;
};

}  // namespace ringfall::services
