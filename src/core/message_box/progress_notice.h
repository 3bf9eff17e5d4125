#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kestrel/support/handle.h"

namespace ringfall::services {
class ITranslator;
}

namespace ringfall::core {

class IMessageBox;

// Tells the player what became of the saved progress: once a run that it could not be saved, and
// once that a damaged preferences file, or a stored record that could not be read as it was, was
// put aside, naming where it is kept. The telling waits for the scene's next update, since a box
// opened in the middle of one could be closed by what follows (the results close every box when
// they open), and in a match it waits for the results. One telling waits for the player to close
// the one before it.
class ProgressNotice final : public Listener {
 public:
  static constexpr const char* CaptionKey = "ERROR";
  static constexpr const char* NotSavedKey = "PROGRESS_NOT_SAVED";
  // "{0}" is the name that the damaged file was given.
  static constexpr const char* FileKeptKey = "PROGRESS_FILE_KEPT";
  // "{0}" is the preferences file, "{1}" the keys that hold what was put aside.
  static constexpr const char* RecordsKeptKey = "PROGRESS_RECORDS_KEPT";
  static constexpr const char* ButtonKey = "OK";

  // Listens to the engine's preferences.
  void Initialize();
  void Dispose();

  // Shows the next telling that is due in the box, unless one that it showed there is still open.
  void ShowIfDue(const std::shared_ptr<IMessageBox>& box, const services::ITranslator& translator);

 private:
  // The message of the next telling that is due, which then counts as told.
  std::optional<std::string> TakeDue(const services::ITranslator& translator);

  bool _isNotSavedDue = false;
  bool _isNotSavedTold = false;
  bool _isFileTold = false;
  std::size_t _keysTold = 0;
  // The box of the telling that the player has not closed yet.
  std::weak_ptr<IMessageBox> _openBox;
};

}  // namespace ringfall::core
