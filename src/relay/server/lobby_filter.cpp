/*
 * Turns a filter text into a list of comparisons and tests a room's properties against them. The
 * parser eats the text from the front and never steps back, so one failed piece makes `Parse`
 * reject the whole text. What is kept is copied out of the text, so a filter may outlive it.
 */
#include "relay/server/lobby_filter.h"

#include <algorithm>
#include <charconv>
#include <compare>

namespace relay {
namespace {

constexpr size_t kMaxComparisons = 16;

template <class T>
std::partial_ordering CompareAs(const Value& left, const Value& right) {
  if (!left.TryAs<T>() || !right.TryAs<T>()) {
    // Unordered is neither less, equal nor greater, so a wrong type fails under each operator.
    return std::partial_ordering::unordered;
  }
  return left.As<T>() <=> right.As<T>();
}

}  // namespace

class LobbyFilter::Parser {
 public:
  explicit Parser(std::string_view text) : _rest(text) {}

  bool AtEnd() {
    SkipBlanks();
    return _rest.empty();
  }

  bool TakeAnd() { return TakeWord() == "AND"; }

  std::optional<Comparison> TakeComparison() {
    const std::string_view key = TakeWord();
    // The length check matters: "C10" sorts between "C0" and "C7" as well.
    if (key.size() != 2 || key < "C0" || key > "C7") {
      return std::nullopt;
    }
    const std::optional<EOperator> comparer = TakeOperator();
    Value operand = Take("'") ? TakeRestOfText() : TakeInteger();
    if (!comparer || operand.IsNull()) {
      return std::nullopt;
    }
    return Comparison{std::string(key), *comparer, std::move(operand)};
  }

 private:
  std::optional<EOperator> TakeOperator() {
    // The longer symbol goes first; otherwise "==" would leave a "=" where the operand should
    // start. "<=" is rejected for just that reason.
    if (Take("==") || Take("=")) {
      return EOperator::Equal;
    }
    if (Take("<")) {
      return EOperator::Less;
    }
    return Take(">") ? std::optional(EOperator::Greater) : std::nullopt;
  }

  Value TakeRestOfText() {
    // Blanks inside the quotes are kept. Without a closing quote this takes all the rest, and the
    // null returned below marks the failure.
    const std::string_view text = TakeUpTo(_rest.find('\''));
    return Take("'") ? Value(std::string(text)) : Value();
  }

  Value TakeInteger() {
    const std::string_view word = TakeWord();
    const char* end = word.data() + word.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // The number must fill the word: "12x", an empty word and a number too large for an int all
    // give null.
    return error == std::errc() && stop == end ? Value(number) : Value();
  }

  std::string_view TakeWord() {
    SkipBlanks();
    return TakeUpTo(_rest.find_first_of(" =<>'"));
  }

  bool Take(std::string_view symbol) {
    SkipBlanks();
    const bool found = _rest.starts_with(symbol);
    _rest.remove_prefix(found ? symbol.size() : 0);
    return found;
  }

  void SkipBlanks() { TakeUpTo(_rest.find_first_not_of(' ')); }

  std::string_view TakeUpTo(size_t end) {
    // `end` may be npos, which takes everything left; callers pass search results on unchecked.
    const std::string_view taken = _rest.substr(0, end);
    _rest.remove_prefix(taken.size());
    return taken;
  }

  std::string_view _rest;
};

std::optional<LobbyFilter> LobbyFilter::Parse(std::string_view text) {
  LobbyFilter filter;
  Parser parser(text);
  // An empty text skips the loop and gives a filter that accepts every room.
  while (!parser.AtEnd()) {
    const bool isJoined = filter._comparisons.empty() || parser.TakeAnd();
    std::optional<Comparison> comparison = parser.TakeComparison();
    // Tested before adding, so the 16th comparison still passes and the 17th fails the text.
    if (!isJoined || !comparison || filter._comparisons.size() == kMaxComparisons) {
      return std::nullopt;
    }
    filter._comparisons.push_back(std::move(*comparison));
  }
  return filter;
}

bool LobbyFilter::Accepts(const Properties& room) const {
  return std::ranges::all_of(_comparisons, [&](const Comparison& comparison) {
    return comparison.HoldsFor(room.Get(comparison.Key));
  });
}

bool LobbyFilter::Comparison::HoldsFor(const Value& value) const {
  // The parser makes only int and string operands, so one test decides. Strings compare by
  // character: '10' is less than '9'.
  const std::partial_ordering order = Operand.TryAs<int>() ? CompareAs<int>(value, Operand)
                                                           : CompareAs<std::string>(value, Operand);
  switch (Operator) {
    case EOperator::Less:
      return std::is_lt(order);
    case EOperator::Greater:
      return std::is_gt(order);
    case EOperator::Equal:
      break;
  }
  return std::is_eq(order);
}

}  // namespace relay
