#include "kestrel/io/preferences.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "kestrel/scene/engine.h"

namespace kestrel {
namespace {

// Two games may share a data folder; each holds the write lock for well under this.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kSetUp = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
  SELECT key, value FROM preferences LIMIT 1;
)";
constexpr const char* kSelect = "SELECT value FROM preferences WHERE key = ?";
constexpr const char* kReplace = "INSERT OR REPLACE INTO preferences VALUES (?, ?)";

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
    const int result = sqlite3_step(_statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
      Fail(_database);
    }
    return result == SQLITE_ROW;
  }

  bool Yields(int type) { return Step() && sqlite3_column_type(_statement, 0) == type; }
  int Int() { return sqlite3_column_int(_statement, 0); }
  float Float() { return static_cast<float>(sqlite3_column_double(_statement, 0)); }
  std::string Text() {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, 0));
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, 0))};
  }

 private:
  void Bind(int index, int value) { sqlite3_bind_int(_statement, index, value); }
  void Bind(int index, float value) { sqlite3_bind_double(_statement, index, value); }
  void Bind(int index, std::string_view text) {
    sqlite3_bind_text64(_statement, index, text.empty() ? "" : text.data(), text.size(),
                        SQLITE_STATIC, SQLITE_UTF8);
  }

  sqlite3* _database;
  sqlite3_stmt* _statement = nullptr;
};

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
std::string SetAside(const std::string& file) {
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

Preferences::Preferences() {
  const std::string name = FileName();
  if (Open(name)) {
    return;
  }
  _database.reset();
  Log::Warning("Warning. The preferences are damaged, and were set aside as {}.", SetAside(name));
  if (!Open(name)) {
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
    throw Error("Error. Cannot open {}: {}.", file, sqlite3_errstr(result));
  }
  return PassesCheck(database);
}

std::optional<std::string> Preferences::FindString(std::string_view key) const {
  Statement query(_database.get(), kSelect, key);
  return query.Yields(SQLITE_TEXT) ? std::optional(query.Text()) : std::nullopt;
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

void Preferences::SetString(std::string_view key, std::string_view value) {
  Statement(_database.get(), kReplace, key, value).Step();
}

void Preferences::SetInt(std::string_view key, int value) {
  Statement(_database.get(), kReplace, key, value).Step();
}

void Preferences::SetFloat(std::string_view key, float value) {
  Statement(_database.get(), kReplace, key, value).Step();
}

void Preferences::Remove(std::string_view key) {
  Statement(_database.get(), "DELETE FROM preferences WHERE key = ?", key).Step();
}

void Preferences::Clear() {
  Statement(_database.get(), "DELETE FROM preferences").Step();
}

void Preferences::Flush() {
  if (_batchDepth > 0) {
    _isFlushWaiting = true;
    return;
  }
  Statement(_database.get(), "PRAGMA wal_checkpoint(FULL)").Step();
}

Preferences::Batch::Batch() : _preferences(Current()) {
  if (_preferences._batchDepth == 0) {
    Statement(_preferences._database.get(), "BEGIN IMMEDIATE").Step();
  }
  ++_preferences._batchDepth;
}

// What was written stays written, also when the batch ends by an exception: the values in memory
// already changed, and a later write would store them anyway.
Preferences::Batch::~Batch() {
  if (--_preferences._batchDepth > 0) {
    return;
  }
  try {
    Statement(_preferences._database.get(), "COMMIT").Step();
    if (std::exchange(_preferences._isFlushWaiting, false)) {
      _preferences.Flush();
    }
  } catch (const std::exception& exception) {
    Log::Error("{}", exception.what());
  }
}

}  // namespace kestrel
