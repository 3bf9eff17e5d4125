/*
 * Gathers what went wrong with the saved progress and shows it one box at a time. The
 * write-failure listener just sets a flag; ShowIfDue, when called, takes the next telling from
 * TakeDue, which marks it as told.
 */
#include "core/message_box/progress_notice.h"

#include "core/message_box/message_box.h"
#include "kestrel/io/preferences.h"
#include "kestrel/support/text.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::core {

void ProgressNotice::Initialize() {
  Preferences::Current().OnWriteFailed.Add(this, [this] { _isNotSavedDue = !_isNotSavedTold; });
}

void ProgressNotice::Dispose() {
  Preferences::Current().OnWriteFailed.RemoveAll(this);
}

void ProgressNotice::ShowIfDue(const std::shared_ptr<IMessageBox>& box,
                               const services::ITranslator& translator) {
  // An open box returns before TakeDue, so nothing counts as told unseen. A box that has been
  // freed no longer matches, and so holds back no later one.
  if (_openBox.lock() == box) {
    return;
  }
  const std::optional<std::string> message = TakeDue(translator);
  if (!message) {
    return;
  }
  _openBox = box;
  box->ShowMessage(translator.Get(CaptionKey), *message, {this, [this] { _openBox.reset(); }},
                   translator.Get(ButtonKey));
}

std::optional<std::string> ProgressNotice::TakeDue(const services::ITranslator& translator) {
  const Preferences& preferences = Preferences::Current();
  if (!_isFileTold && !preferences.DamagedFileKeptAs().empty()) {
    _isFileTold = true;
    return Fill(translator.Get(FileKeptKey), preferences.DamagedFileKeptAs());
  }
  const std::vector<std::string>& keys = preferences.KeysSetAside();
  if (_keysTold < keys.size()) {
    // With 1 key told and 3 stored, this copies the keys at 1 and 2 and sets _keysTold to 3.
    const auto untold =
        std::vector(keys.begin() + std::exchange(_keysTold, keys.size()), keys.end());
    return Fill(translator.Get(RecordsKeptKey), preferences.File(),
                fmt::format("{}", fmt::join(untold, ", ")));
  }
  if (std::exchange(_isNotSavedDue, false)) {
    _isNotSavedTold = true;
    return translator.Get(NotSavedKey);
  }
  return std::nullopt;
}

}  // namespace ringfall::core
