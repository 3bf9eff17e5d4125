/*
 * Remembers a failed write until ShowIfDue is called, then shows one message for it.
 */
#include "core/message_box/save_failure_notice.h"

#include "core/message_box/message_box.h"
#include "kestrel/io/preferences.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::core {

void SaveFailureNotice::Initialize() {
  Preferences::Current().OnWriteFailed.Add(this, [this] { _isDue = !_isTold; });
}

void SaveFailureNotice::Dispose() {
  Preferences::Current().OnWriteFailed.RemoveAll(this);
}

void SaveFailureNotice::ShowIfDue(IMessageBox& box, const services::ITranslator& translator) {
  if (!std::exchange(_isDue, false)) {
    return;
  }
  // Set on showing, not on failure, so failures before that collapse into one notice and later
  // ones raise none.
  _isTold = true;
  box.ShowMessage(translator.Get(CaptionKey), translator.Get(MessageKey), {},
                  translator.Get(ButtonKey));
}

}  // namespace ringfall::core
