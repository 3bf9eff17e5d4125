/*
 * Splits a script into lines and turns each into calls on the driver, in order, so that a line
 * starts only when the one before it has returned. Each line is read from left to right by a
 * cursor that gives up its words as they are taken, and words that a command does not take are an
 * error. Failures, whether in reading a line or in the driver, travel as exceptions; they are
 * rethrown with the script's name and the line number, which ends the script.
 */
#include "drive/script.h"

#include "drive/autoplay.h"
#include "drive/driver.h"
#include "drive/walking.h"
#include "kestrel/support/text.h"

namespace ringfall::drive {
namespace {

// The words of a line that have not been read yet.
class Line {
 public:
  explicit Line(std::string_view text) : _rest(Trim(text)) {}

  bool IsOver() const { return _rest.empty(); }

  std::string_view Word() {
    const std::string_view all = Rest();
    // The last word has no blank after it, and the search then gives npos. Capping that at the
    // length keeps the second substr in range, where it yields an empty rest.
    const size_t end = std::min(all.find_first_of(" \t"), all.size());
    _rest = Trim(all.substr(end));
    return all.substr(0, end);
  }

  std::string_view Rest() {
    if (IsOver()) {
      throw Error("The line is too short");
    }
    // Empties the line in the same move, so IsOver holds afterwards. Word relies on this and on
    // the check above, then puts back what follows its word.
    return std::exchange(_rest, {});
  }

  float Number() {
    const std::string_view word = Word();
    const std::optional<float> number = ParseFloat(word);
    if (!number) {
      throw Error("{} is no number", word);
    }
    return *number;
  }

  float NumberOr(float otherwise) { return IsOver() ? otherwise : Number(); }

 private:
  // A view, so the text given to the constructor must outlive this object and the words taken from
  // it.
  std::string_view _rest;
};

EKey KeyNamed(std::string_view name) {
  const std::optional<EKey> key = EnumFromName<EKey>(name);
  // Count is refused even if the lookup finds it by name.
  if (!key || key == EKey::Count) {
    throw Error("There is no key named {}", name);
  }
  return *key;
}

void Run(Driver& driver, Line& line, std::ostream& out) {
  const std::string_view command = line.Word();
  if (command == "wait") {
    driver.Wait(line.Number());
  } else if (command == "wait-scene") {
    const std::string_view scene = line.Word();
    driver.WaitScene(scene, line.NumberOr(Driver::kTimeout));
  } else if (command == "wait-visible") {
    const std::string_view object = line.Word();
    driver.WaitVisible(object, line.NumberOr(Driver::kTimeout));
  } else if (command == "tap") {
    driver.Tap(line.Rest());
  } else if (command == "hold") {
    const std::string_view object = line.Word();
    driver.Hold(object, line.Number());
  } else if (command == "drag") {
    const std::string_view object = line.Word();
    // Braces evaluate from left to right, so the first number is x and the second y. Parentheses
    // would leave that order open.
    const Vec2 by{line.Number(), line.Number()};
    driver.Drag(object, by, line.Number());
  } else if (command == "walk-to") {
    WalkTo(driver, line.Rest());
  } else if (command == "autoplay") {
    Autoplay(driver, line.IsOver() ? std::nullopt : std::optional(line.Number()));
  } else if (command == "type") {
    driver.Type(line.Rest());
  } else if (command == "key") {
    const EKey key = KeyNamed(line.Word());
    driver.PressKey(key, line.NumberOr(0));
  } else if (command == "pause") {
    driver.Pause(line.Number());
  } else if (command == "expect-error") {
    driver.ExpectError(std::string(line.Rest()));
  } else if (command == "screenshot") {
    driver.Screenshot(line.Rest());
  } else if (command == "state") {
    out << driver.State().Dump() << std::endl;
  } else {
    throw Error("There is no command {}", command);
  }
  // Checked once the command has run: "wait 1 2" waits first and fails afterwards.
  if (!line.IsOver()) {
    throw Error("\"{}\" is left over", line.Rest());
  }
}

}  // namespace

void RunScript(Driver& driver, std::string_view script, std::string_view name, std::ostream& out) {
  int number = 0;
  for (const std::string& text : Split(script, '\n')) {
    // Counts skipped lines too, so the number in an error matches the script's own lines.
    ++number;
    Line line(text);
    try {
      if (!line.IsOver() && !Trim(text).starts_with('#')) {
        Run(driver, line, out);
      }
    } catch (const std::exception& failure) {
      throw Error("{}:{}: {}: {}", name, number, Trim(text), failure.what());
    }
  }
}

}  // namespace ringfall::drive
