/*
 * Declares the view of the room creation window, with its name field, mode buttons and mode text.
 * It remembers the mode so that the text can be rebuilt in another language.
 */
#pragma once

#include "core/windows/window_view.h"
#include "kestrel/ui/text_field.h"
#include "lobby/room_creator/room_creator.h"

namespace ringfall::lobby {

class RoomCreatorControllerView final : public core::FadingWindowView<ERoomCreatorLogicUnit> {
 public:
  void Wake() override;
  void BinderInitialize(core::BinderRef<ERoomCreatorLogicUnit> binder) override;

  const std::string& Mode() const { return _mode; }
  void SetMode(std::string mode);

  Handle<TextField> RoomNameInputField;
  Handle<Button> CloseButton;
  Handle<Button> DeathmatchButton;
  Handle<Button> SurvivalButton;
  Handle<Button> CreateRoomButton;
  Handle<Text> CurrentModeText;

 private:
  void ConnectControls();

  // Empty until the SetTranslator event.
  std::shared_ptr<services::ITranslator> _translator;
  std::string _mode;
};

}  // namespace ringfall::lobby
