#include "kestrel/io/preferences.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "kestrel/scene/engine.h"

namespace kestrel {
namespace {

// Only one game uses a data folder at a time, but a tool may read it meanwhile.
constexpr int kBusyTimeoutMs = 2000;

// The log is folded back into the file every 16 pages (64 KiB) written, and cut back to 64 KiB
// after that, so that it neither fills a small disk nor gives up the room that it already holds.
constexpr const char* kSetUp = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  PRAGMA wal_autocheckpoint = 16;
  PRAGMA journal_size_limit = 65536;
  CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
  SELECT key, value FROM preferences LIMIT 1;
)";
constexpr const char* kSelect = "SELECT value FROM preferences WHERE key = ?";
constexpr const char* kReplace = "INSERT OR REPLACE INTO preferences VALUES (?, ?)";
constexpr const char* kMoveAside = "UPDATE preferences SET key = ?2 WHERE key = ?1";
constexpr const char* kCopyAside =
    "INSERT INTO preferences SELECT ?2, value FROM preferences WHERE key = ?1";
constexpr const char* kAreSame =
    "SELECT 1 FROM preferences AS a, preferences AS b WHERE a.key = ? AND b.key = ? AND "
    "a.value IS b.value";

[[noreturn]] void Fail(sqlite3* database) {
  throw Error("Error. Preferences: {}.", sqlite3_errmsg(database));
}

// One SQL statement with its parameters bound. Texts are not copied: they must outlive it.
class Statement {
 public:
  template <class... Values>
  Statement(sqlite3* database, const char* sql, const Values&... values) : _database(database) {
    if (sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr) != SQLITE_OK) {
      Fail(database);
    }
    [[maybe_unused]] int index = 0;
    (Bind(++index, values), ...);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(_statement); }

  // True when there is a row to read.
  bool Step() {
    const int result = Run();
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
      Fail(_database);
    }
    return result == SQLITE_ROW;
  }

  // SQLITE_DONE, SQLITE_ROW or the failure.
  int Run() { return sqlite3_step(_statement); }

  bool Yields(int type) { return Step() && sqlite3_column_type(_statement, 0) == type; }
  // A text, or bytes that are read as one.
  bool YieldsText() { return Step() && IsText(sqlite3_column_type(_statement, 0)); }
  int Int() { return sqlite3_column_int(_statement, 0); }
  float Float() { return static_cast<float>(sqlite3_column_double(_statement, 0)); }
  std::string Text() {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, 0));
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, 0))};
  }

 private:
  static bool IsText(int type) { return type == SQLITE_TEXT || type == SQLITE_BLOB; }
  void Bind(int index, int value) { sqlite3_bind_int(_statement, index, value); }
  void Bind(int index, float value) { sqlite3_bind_double(_statement, index, value); }
  void Bind(int index, std::string_view text) {
    sqlite3_bind_text64(_statement, index, text.empty() ? "" : text.data(), text.size(),
                        SQLITE_STATIC, SQLITE_UTF8);
  }

  sqlite3* _database;
  sqlite3_stmt* _statement = nullptr;
};

template <class... Values>
int Run(sqlite3* database, const char* sql, const Values&... values) {
  return Statement(database, sql, values...).Run();
}

bool PassesCheck(sqlite3* database) {
  const auto isOk = [](void*, int, char** row, char**) -> int {
    return row[0] != nullptr && std::string_view(row[0]) == "ok" ? SQLITE_OK : SQLITE_ABORT;
  };
  return sqlite3_exec(database, "PRAGMA quick_check", isOk, nullptr, nullptr) == SQLITE_OK;
}

std::string FileName() {
  const std::filesystem::path& folder = Engine::Current().Options().DataFolder;
  return folder.empty() ? ":memory:" : std::filesystem::absolute(folder / "preferences.db");
}

// Moves the file and its journal to a name that no earlier damaged file has taken.
std::string SetFileAside(const std::string& file) {
  std::string aside = file + ".damaged";
  for (int number = 2; std::filesystem::exists(aside); ++number) {
    aside = fmt::format("{}.damaged{}", file, number);
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code absent;
    std::filesystem::rename(file + suffix, aside + suffix, absent);
  }
  return aside;
}

}  // namespace

void Preferences::Closer::operator()(sqlite3* database) const {
  sqlite3_close(database);
}

Preferences::Preferences() : _file(FileName()) {
  if (Open(_file)) {
    return;
  }
  _database.reset();
  _damagedFileKeptAs = SetFileAside(_file);
  Log::Warning("Warning. The preferences are damaged, and were set aside as {}.",
               _damagedFileKeptAs);
  if (!Open(_file)) {
    Fail(_database.get());
  }
}

bool Preferences::Open(const std::string& file) {
  sqlite3* database = nullptr;
  int result = sqlite3_open(file.c_str(), &database);
  _database.reset(database);
  if (result == SQLITE_OK) {
    sqlite3_busy_timeout(database, kBusyTimeoutMs);
    result = sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr);
  }
  if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR) {
    return false;
  }
  if (result != SQLITE_OK) {
    // Such as a full disk: the game cannot keep the player's progress.
    throw DamagedFile(file,
                      fmt::format("Error. Cannot open {}: {}.", file, sqlite3_errstr(result)));
  }
  return PassesCheck(database);
}

std::optional<std::string> Preferences::FindString(std::string_view key) const {
  Statement query(_database.get(), kSelect, key);
  return query.YieldsText() ? std::optional(query.Text()) : std::nullopt;
}

std::optional<int> Preferences::FindInt(std::string_view key) const {
  Statement query(_database.get(), kSelect, key);
  return query.Yields(SQLITE_INTEGER) ? std::optional(query.Int()) : std::nullopt;
}

std::optional<float> Preferences::FindFloat(std::string_view key) const {
  Statement query(_database.get(), kSelect, key);
  return query.Yields(SQLITE_FLOAT) ? std::optional(query.Float()) : std::nullopt;
}

bool Preferences::Contains(std::string_view key) const {
  return Statement(_database.get(), kSelect, key).Step();
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
  return !_isBatchLost && Wrote(Run(_database.get(), kReplace, key, value), key);
}

bool Preferences::SetInt(std::string_view key, int value) {
  return !_isBatchLost && Wrote(Run(_database.get(), kReplace, key, value), key);
}

bool Preferences::SetFloat(std::string_view key, float value) {
  return !_isBatchLost && Wrote(Run(_database.get(), kReplace, key, value), key);
}

bool Preferences::Remove(std::string_view key) {
  return !_isBatchLost &&
         Wrote(Run(_database.get(), "DELETE FROM preferences WHERE key = ?", key), key);
}

bool Preferences::Clear() {
  return !_isBatchLost && Wrote(Run(_database.get(), "DELETE FROM preferences"), "everything");
}

std::optional<std::string> Preferences::SetAside(std::string_view key) {
  const auto aside = PutAside(key, kMoveAside, false);
  return aside ? std::optional(aside->Key) : std::nullopt;
}

std::optional<Preferences::Copy> Preferences::KeepCopy(std::string_view key) {
  return PutAside(key, kCopyAside, true);
}

std::optional<Preferences::Copy> Preferences::PutAside(std::string_view key, const char* sql,
                                                       bool isCopy) {
  if (!Contains(key)) {
    return std::nullopt;
  }
  std::string aside = fmt::format("{}.damaged", key);
  for (int number = 2; Contains(aside); ++number) {
    if (isCopy && Statement(_database.get(), kAreSame, key, aside).Step()) {
      return Copy{aside, false};
    }
    aside = fmt::format("{}.damaged{}", key, number);
  }
  if (_isBatchLost || !Wrote(Run(_database.get(), sql, key, aside), key)) {
    return std::nullopt;
  }
  _keysSetAside.push_back(aside);
  return Copy{aside, true};
}

void Preferences::Flush() {
  if (_batchDepth > 0) {
    _isFlushWaiting = true;
    return;
  }
  // A log that cannot be folded back keeps what it holds, so this loses nothing.
  if (Run(_database.get(), "PRAGMA wal_checkpoint(FULL)") != SQLITE_ROW) {
    Log::Warning("Warning. Preferences could not be forced onto the disk: {}.",
                 sqlite3_errmsg(_database.get()));
  }
}

bool Preferences::Wrote(int result, std::string_view what) {
  if (result == SQLITE_DONE || result == SQLITE_ROW) {
    return true;
  }
  Log::Warning("Warning. Preferences: \"{}\" was not saved: {}.", what,
               sqlite3_errmsg(_database.get()));
  _isBatchLost = _batchDepth > 0;
  Guarded([&] { OnWriteFailed(); });
  return false;
}

// After a failed write the transaction may already have been rolled back; either way none of the
// batch's writes stays.
bool Preferences::EndOutermostBatch() {
  sqlite3* database = _database.get();
  const bool isStored = !_isBatchLost && Wrote(Run(database, "COMMIT"), "a batch");
  if (sqlite3_get_autocommit(database) == 0) {
    Run(database, "ROLLBACK");
  }
  _isBatchLost = false;
  if (std::exchange(_isFlushWaiting, false)) {
    Flush();
  }
  return isStored;
}

Preferences::Batch::Batch() : _preferences(Current()) {
  if (_preferences._batchDepth++ == 0) {
    _preferences.Wrote(Run(_preferences._database.get(), "BEGIN IMMEDIATE"), "a batch");
  }
}

// A batch that ends by an exception is stored all the same, unless a write of it failed: the
// values in memory already changed, and a later write would store them anyway.
Preferences::Batch::~Batch() {
  if (_hasEnded) {
    return;
  }
  try {
    End();
  } catch (const std::exception& exception) {
    Log::Error("{}", exception.what());
  }
}

bool Preferences::Batch::End() {
  if (std::exchange(_hasEnded, true)) {
    throw Error("Error. A batch of preferences was ended twice.");
  }
  if (--_preferences._batchDepth > 0) {
    return !_preferences._isBatchLost;
  }
  return _preferences.EndOutermostBatch();
}

}  // namespace kestrel
