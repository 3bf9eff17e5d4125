#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/scene/service.h"
#include "kestrel/support/event.h"

struct sqlite3;

namespace kestrel {

// The key-value store that outlives a run. Every write is a transaction of its own, so there is no
// need to flush, and a process killed at any moment leaves either the old value or the new one.
// A key holds one value: a text, an integer or a float. Asking for another kind finds nothing, but
// a text that another program stored as bytes is found as that text.
// A write that does not reach the file, as on a full disk, leaves the stored value as it was, logs
// a warning and raises `OnWriteFailed`, and the game goes on: only that save is lost.
class Preferences final : public Service<Preferences> {
 public:
  // Lives in the engine's data folder, or in memory when there is none. A damaged file is renamed
  // and a new one begun.
  Preferences();

  // The file, or ":memory:".
  const std::string& File() const { return _file; }
  // The name that a damaged file was given when this one was begun in its place; empty when none.
  const std::string& DamagedFileKeptAs() const { return _damagedFileKeptAs; }

  std::optional<std::string> FindString(std::string_view key) const;
  std::optional<int> FindInt(std::string_view key) const;
  std::optional<float> FindFloat(std::string_view key) const;
  bool Contains(std::string_view key) const;

  // Each is false when the write failed, or, inside a batch, when an earlier write of the batch
  // did; the batch's writes are then undone together.
  bool SetString(std::string_view key, std::string_view value);
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool Remove(std::string_view key);
  bool Clear();

  // Moves the value under `key`, as it is stored and of whatever kind, to "KEY.damaged", or to the
  // first of "KEY.damaged2", "KEY.damaged3"... that is free, as a damaged file is set aside.
  // Returns that key, or nothing when the write failed, which leaves the value where it was.
  std::optional<std::string> SetAside(std::string_view key);
  // The same, but the value also stays where it is, and nothing is written when one of those keys
  // already holds the same value: then that key is returned.
  struct Copy {
    std::string Key;
    bool IsNew = false;
  };
  std::optional<Copy> KeepCopy(std::string_view key);
  // The keys of the values that SetAside and KeepCopy have put aside since the store was opened.
  const std::vector<std::string>& KeysSetAside() const { return _keysSetAside; }

  // Forces what was written onto the disk, so that it also survives a power cut. Inside a batch,
  // this waits for the batch to end.
  void Flush();

  // Writes made while one lives reach the file together when the outermost one ends, so that a
  // process killed meanwhile keeps all of them or none: a price paid and the thing bought, a
  // reward and the mark that it was paid. Lives on the stack, within the engine's lifetime.
  class Batch {
   public:
    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    // Ends the batch before its scope does; true when its writes are stored. An inner batch only
    // tells whether they are still whole: the outermost one decides.
    bool End();

   private:
    Preferences& _preferences;
    bool _hasEnded = false;
  };

  // Once for each write that failed, and once for a batch that could not be stored.
  Event<> OnWriteFailed;

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  // False when the file is damaged; any other failure throws.
  bool Open(const std::string& file);
  // Takes the result of a write; on a failure marks the batch, if any, as lost and tells.
  bool Wrote(int result, std::string_view what);
  bool EndOutermostBatch();
  // Runs `sql` with `key` and the first free key of those that SetAside tries, unless `isCopy` and
  // one of those holds the same value.
  std::optional<Copy> PutAside(std::string_view key, const char* sql, bool isCopy);

  std::unique_ptr<sqlite3, Closer> _database;
  std::string _file;
  std::string _damagedFileKeptAs;
  std::vector<std::string> _keysSetAside;
  int _batchDepth = 0;
  bool _isBatchLost = false;
  bool _isFlushWaiting = false;
};

}  // namespace kestrel
