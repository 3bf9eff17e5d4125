/*
 * Connects the room creation window's controls to the binder in both directions and builds the
 * mode text. The controller sends the mode's enum name and the view puts the translated label
 * before it. The translator also comes by event, and it must arrive before the first mode text or
 * language change.
 */
#include "lobby/room_creator/room_creator_view.h"

#include "services/network/rooms/room_creator.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::lobby {

using enum ERoomCreatorLogicUnit;

void RoomCreatorControllerView::Wake() {
  FadingWindowView::Wake();
  // Offers a name that the player can overwrite. It is set here and not on ShowWindow.
  RoomNameInputField->SetText(services::RandomRoomName());
}

void RoomCreatorControllerView::BinderInitialize(core::BinderRef<ERoomCreatorLogicUnit> binder) {
  _binder = binder;
  ShowAndHideOn(ShowWindow, CloseWindow);
  _binder->AddListenerObject(SetCurrentModeText, this, &RoomCreatorControllerView::SetMode);
  // SetMode takes its argument by value, so _mode is copied before it is written again.
  _binder->AddListenerObject(Retranslate, this, [this] { SetMode(_mode); });
  _binder->AddListenerObject(SetTranslator, this,
                             [this](std::shared_ptr<services::ITranslator> translator) {
                               _translator = std::move(translator);
                             });
  ConnectControls();
}

void RoomCreatorControllerView::SetMode(std::string mode) {
  _mode = std::move(mode);
  // Only the label is translated; the mode follows it as it came.
  CurrentModeText->SetText(_translator->Get("GAME_MODE") + _mode);
}

void RoomCreatorControllerView::ConnectControls() {
  _binder->AddListenerObject(CreateRoomButtonSetState, CreateRoomButton, &Control::SetInteractable);
  _binder->AddListenerObject(InputFieldSetState, RoomNameInputField, &Control::SetInteractable);
  _binder->AddListenerObject(DeathmatchButtonSetState, DeathmatchButton, &Control::SetInteractable);
  _binder->AddListenerObject(SurvivalButtonSetState, SurvivalButton, &Control::SetInteractable);

  CreateRoomButton->OnClick.Add(this, [this] {
    // The field is read at the click, so the name sent is the one then on screen.
    _binder->InvokeEvent(CreateRoomButtonPressed, RoomNameInputField->GetText());
  });
  CloseButton->OnClick.Add(Sender(CloseButtonPressed));
  DeathmatchButton->OnClick.Add(Sender(DeathmatchButtonPressed));
  SurvivalButton->OnClick.Add(Sender(SurvivalButtonPressed));
}

}  // namespace ringfall::lobby
