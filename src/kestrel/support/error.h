#pragma once

#include <fmt/format.h>

#include <stdexcept>

#include "kestrel/support/type_name.h"

namespace kestrel {

// A broken precondition. It ends the current update, routine step, input callback or network
// message; the engine logs it and goes on.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}

  template <class First, class... Rest>
  Error(fmt::format_string<const First&, const Rest&...> text, const First& first,
        const Rest&... rest)
      : std::runtime_error(fmt::vformat(text, fmt::make_format_args(first, rest...))) {}
};

// A file shipped with the game that cannot be read. The game cannot go on without it: where an
// update ends, it halts the engine (Engine::Halt) instead of letting the game run on half built.
class DamagedFile : public Error {
 public:
  // `file` as the player would look for it; `message` names it too.
  DamagedFile(std::string file, const std::string& message)
      : Error(message), _file(std::move(file)) {}

  const std::string& File() const { return _file; }

 private:
  std::string _file;
};

}  // namespace kestrel
