/*
 * Connects the widgets of the general settings window to a binder in both directions. Clicks,
 * finished edits and slider moves leave as events, while incoming events set the texts, the slider
 * positions and the window's visibility. The handlers reach the binder through the stored member,
 * so BinderInitialize has to run before a widget can report anything. The view holds no settings
 * of its own.
 */
#include "shop/settings/general/settings_general_view.h"

#include "kestrel/ui/ui.h"

namespace ringfall::shop {

using enum ESettingsGeneralLogicUnit;

void SettingsGeneralView::BinderInitialize(core::BinderRef<ESettingsGeneralLogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(Open, this, [this] { Group->SetShown(true); });
  _binder->AddListenerObject(Close, this, &SettingsGeneralView::Hide);
  OpenButton->OnClick.Add(Sender(OpenButtonPressed));
  CloseButton->OnClick.Add(Sender(CloseButtonPressed));
  ConnectNickname();
  ConnectVolume(*MusicVolumeSlider, ChangeMusicVolume);
  ConnectVolume(*SoundsVolumeSlider, ChangeSoundsVolume);
  ConnectQuality();
}

void SettingsGeneralView::ConnectNickname() {
  _binder->AddListenerObject(SetNicknameErrorText, this, &SettingsGeneralView::ShowError);
  _binder->AddListenerObject(SetFocusInputField, NicknameInputField, &TextField::Focus);
  _binder->AddListenerObject(SetNicknameInputText, this, [this](const std::string& text) {
    NicknameInputField->SetText(text);
  });
  NicknameInputField->OnEndEdit.Add(
      this, [this](const std::string& text) { _binder->InvokeEvent(EndEditNickname, text); });
  // Sends the text as it stands at the click, independently of what the last finished edit
  // reported.
  ChangeNicknameButton->OnClick.Add(
      this, [this] { _binder->InvokeEvent(ChangeNicknamePressed, NicknameInputField->GetText()); });
}

// One unit carries the volume both ways: its event moves the slider, and a move of the slider
// raises it again with the new value.
void SettingsGeneralView::ConnectVolume(Slider& slider, ESettingsGeneralLogicUnit unit) {
  _binder->AddListenerObject(unit, &slider, &Slider::SetValue);
  slider.OnValueChanged.Add(this,
                            [this, unit](float volume) { _binder->InvokeEvent(unit, volume); });
}

void SettingsGeneralView::ConnectQuality() {
  // Levels are indexes, so the slider must stop at integers and not between two of them.
  QualitySlider->WholeNumbers = true;
  // The value becomes the slider's maximum, so it must be the highest index and not the number of
  // levels: 3 for four levels counted from 0.
  _binder->AddListenerObject(SetQualityLevelMax, this,
                             [this](int last) { QualitySlider->SetMaxValue(last); });
  _binder->AddListenerObject(SetQualityLevel, this,
                             [this](int index) { QualitySlider->SetValue(index); });
  // The slider reports a float even with whole numbers, so it is rounded to an int index: 2.0 goes
  // out as 2.
  QualitySlider->OnValueChanged.Add(
      this, [this](float index) { _binder->InvokeEvent(OnChangeQuality, RoundToInt(index)); });
}

void SettingsGeneralView::Hide() {
  // A hidden field must not go on holding the keyboard focus. Focus that lies on another control
  // is left alone.
  if (NicknameInputField->IsFocused()) {
    Ui::Current().SetFocus(nullptr);
  }
  Group->SetShown(false);
}

void SettingsGeneralView::ShowError(const std::string& error) {
  NicknameErrorText->SetText(error);
  // An empty string clears the message and also switches its object off, so the logic needs no
  // separate event to hide an error.
  NicknameErrorText->Object().SetActive(!error.empty());
}

}  // namespace ringfall::shop
