#pragma once

#include <filesystem>
#include <string_view>

namespace kestrel {

// Stores under `key`, in the preferences file of the data folder `folder`, what another program
// may leave there: `value` is an SQL expression, in which "?" stands for `text`, such as
// "CAST(? AS BLOB)", "5" or "NULL".
void StoreRawPreference(const std::filesystem::path& folder, std::string_view key,
                        std::string_view value, std::string_view text = "");

}  // namespace kestrel
