#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kestrel/scene/service.h"
#include "kestrel/support/event.h"

struct sqlite3;

namespace kestrel {

// The key-value store that outlives a run. Every write is a transaction of its own, so there is no
// need to flush, and a process killed at any moment leaves either the old value or the new one.
// A key holds one value: a text, an integer or a float. Asking for another kind finds nothing.
// A write that does not reach the file, as on a full disk, leaves the stored value as it was, logs
// a warning and raises `OnWriteFailed`, and the game goes on: only that save is lost.
class Preferences final : public Service<Preferences> {
 public:
  // Lives in the engine's data folder, or in memory when there is none. A damaged file is renamed
  // and a new one begun.
  Preferences();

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

  std::unique_ptr<sqlite3, Closer> _database;
  int _batchDepth = 0;
  bool _isBatchLost = false;
  bool _isFlushWaiting = false;
};

}  // namespace kestrel
