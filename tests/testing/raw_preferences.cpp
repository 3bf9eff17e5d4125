/*
 * Writes one row straight into the preferences database, so that tests can plant values of any SQL
 * type.
 */
#include "testing/raw_preferences.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kestrel {

void StoreRawPreference(const std::filesystem::path& folder, std::string_view key,
                        std::string_view value, std::string_view text) {
  sqlite3* database = nullptr;
  // Opening creates a missing file but not the table, so the preferences must have been set up
  // before.
  ASSERT_EQ(sqlite3_open((folder / "preferences.db").c_str(), &database), SQLITE_OK);
  const std::string sql = fmt::format("INSERT OR REPLACE INTO preferences VALUES (?, {})", value);
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  // A value such as "5" has no "?", which leaves the key as the only parameter.
  if (sqlite3_bind_parameter_count(statement) > 1) {
    sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(database);
  sqlite3_finalize(statement);
  sqlite3_close(database);
}

}  // namespace kestrel
