#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "relay/protocol/value.h"

namespace relay {

// Chooses rooms by their lobby-visible properties. The text looks like SQL, but only this is read:
//
//   filter     = [ comparison { "AND" comparison } ]
//   comparison = "C0".."C7" ( "=" | "==" | "<" | ">" ) ( integer | "'" text "'" )
class LobbyFilter {
 public:
  // Empty when the text is anything else, or has too many comparisons.
  static std::optional<LobbyFilter> Parse(std::string_view text);

  // A missing key, or a value of the other type, does not match.
  bool Accepts(const Properties& room) const;

 private:
  enum class EOperator { Less, Equal, Greater };

  struct Comparison {
    std::string Key;
    EOperator Operator = EOperator::Equal;
    Value Operand;

    bool HoldsFor(const Value& value) const;
  };

  class Parser;

  std::vector<Comparison> _comparisons;
};

}  // namespace relay
