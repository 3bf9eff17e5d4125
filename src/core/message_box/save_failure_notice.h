#pragma once

#include "kestrel/support/handle.h"

namespace ringfall::services {
class ITranslator;
}

namespace ringfall::core {

class IMessageBox;

// Tells the player, once a run, that progress could not be saved. The telling waits for the
// scene's next update, since a box opened in the middle of one could be closed by what follows (the
// results close every box when they open), and in a match it waits for the results.
class SaveFailureNotice final : public Listener {
 public:
  static constexpr const char* CaptionKey = "ERROR";
  static constexpr const char* MessageKey = "PROGRESS_NOT_SAVED";
  static constexpr const char* ButtonKey = "OK";

  // Listens to the engine's preferences.
  void Initialize();
  void Dispose();

  // Shows the notice in the box when a write has failed and the player was not told yet.
  void ShowIfDue(IMessageBox& box, const services::ITranslator& translator);

 private:
  bool _isDue = false;
  bool _isTold = false;
};

}  // namespace ringfall::core
