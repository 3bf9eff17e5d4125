#pragma once

#include <ostream>
#include <string_view>

#include "kestrel/support/type_name.h"

namespace ringfall::drive {

class Driver;

// Plays a script of one command a line; blank lines and lines that start with "#" are skipped.
// `state` prints to `out`. A failure is thrown as an Error that starts with "name:line: ".
void RunScript(Driver& driver, std::string_view script, std::string_view name, std::ostream& out);

}  // namespace ringfall::drive
