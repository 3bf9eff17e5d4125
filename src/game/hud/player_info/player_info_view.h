#pragma once

#include "core/lbv/view.h"
#include "game/hud/player_info/player_info.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"

namespace ringfall::game {

class PlayerInfoView final : public core::View<EPlayerInfoLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EPlayerInfoLogicUnit> binder) override;

  Handle<Text> NicknameText;
  Handle<Text> HpText;
  Handle<Text> AliveText;
  Handle<Text> KilledText;
  Handle<Text> RankText;
  Handle<Image> HpFillImage;
  Handle<Text> ArmorText;
  Handle<Image> ArmorFillImage;
  // A mode shows one of these two lines.
  Handle<SceneObject> AliveVessel;
  Handle<SceneObject> RankVessel;

 private:
  // A listener that stores its payload and rewrites the labelled texts.
  template <class T>
  auto Storing(T& value) {
    return [this, &value](const T& payload) {
      value = payload;
      Rewrite();
    };
  }
  void Rewrite();

  std::shared_ptr<services::ITranslator> _translator;
  std::string _nicknameValue;
  int _aliveValue = 0;
  int _killedValue = 0;
  // The place, and out of how many.
  std::pair<int, int> _rankValue;
};

}  // namespace ringfall::game
