/*
 * Declares the view that ties the general settings widgets to the logic's events. The public
 * handles have to be filled in before BinderInitialize, which dereferences them while connecting
 * the nickname, the two volumes and the quality slider.
 */
#pragma once

#include "core/windows/window_view.h"
#include "kestrel/ui/slider.h"
#include "kestrel/ui/text.h"
#include "kestrel/ui/text_field.h"
#include "shop/settings/general/settings_general.h"

namespace ringfall::shop {

class SettingsGeneralView final : public core::WindowView<ESettingsGeneralLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<ESettingsGeneralLogicUnit> binder) override;

  Handle<Button> OpenButton;
  Handle<Button> CloseButton;
  Handle<Button> ChangeNicknameButton;
  Handle<TextField> NicknameInputField;
  Handle<Text> NicknameErrorText;
  Handle<Slider> MusicVolumeSlider;
  Handle<Slider> SoundsVolumeSlider;
  Handle<Slider> QualitySlider;

 private:
  void ConnectNickname();
  // Called once per volume slider, with the unit that stands for that volume in both directions.
  void ConnectVolume(Slider& slider, ESettingsGeneralLogicUnit unit);
  void ConnectQuality();
  void Hide();
  void ShowError(const std::string& error);
};

}  // namespace ringfall::shop
