#pragma once

namespace ringfall::game {

// A player's or a bot's body, as far as blinking needs it.
class IAvatarControllerView {
 public:
  virtual ~IAvatarControllerView() = default;

  // Whether it is shown while it does not blink.
  virtual bool AvatarVisible() const = 0;
  // Shows or hides it at once, and leaves AvatarVisible as it is.
  virtual void SetVisibleVesselState(bool isShow) = 0;
};

// Blinks the view that owns it. However a blink ends, the view is left as AvatarVisible says.
class AvatarFlashingAnimation {
 public:
  // Seconds from one toggle to the next.
  static constexpr float FlashTime = 0.1f;

  explicit AvatarFlashingAnimation(IAvatarControllerView& avatar) : _avatarView(avatar) {}

  // For this many seconds.
  void Play(float flashingTimer);
  void Stop();
  void Update(float deltaTime);

 private:
  IAvatarControllerView& _avatarView;
  float _flashingTimer = 0;
  float _flashingCounterTime = 0;
  bool _flashingCurrentState = true;
};

}  // namespace ringfall::game
