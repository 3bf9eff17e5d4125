#pragma once

#include <map>

#include "drive/battle_reading.h"
#include "drive/buttons_finger.h"
#include "drive/thumbs.h"

namespace ringfall::drive {

// Decides, frame by frame, what a sensible player's fingers do in a match.
class Autoplayer {
 public:
  explicit Autoplayer(Driver& driver) : _driver(driver), _thumbs(driver), _buttons(driver) {}

  // Takes effect with the driver's next step.
  void Act();

 private:
  using Character = game::ICharacter;
  struct Sighting {
    int Id = 0;
    Vec3 Offset{};
  };

  void WaitForControl();
  void Fall(const Character& player);
  void Battle(const Character& player);
  bool Notices(const Character& player, const Character& enemy) const;
  std::vector<std::shared_ptr<Character>> KnownEnemies(
      const Character& player, std::vector<std::shared_ptr<Character>> enemies);
  // Null when nobody is left.
  const Character* ChoosePrey(const std::vector<std::shared_ptr<Character>>& enemies);
  void Shoot(const Character& player, const Character& enemy);
  Vec3 Sway(const Vec3& sight) const;
  void Equip(const Character& player);

  // Each gives none for standing still.
  std::optional<Vec3> ChooseGoal(const Character& player, const Character* prey, bool isInSight);
  std::optional<Vec3> ChooseBackpack(const Character& player, float reach);
  std::optional<Vec3> WayTo(const Character& player, const Vec3& goal);
  bool IsRummaging(const Character& player, const Vec3& backpack);

  Driver& _driver;
  Thumbs _thumbs;
  ButtonsFinger _buttons;
  Zone _zone;
  bool _isHeadingForZone = false;
  float _secondsOverDropArea = 0;
  int _preyId = -1;
  float _secondsHunting = 0;
  std::optional<Sighting> _lastSighting;
  float _secondsAiming = 0;
  float _lookYaw = 0;
  // When each enemy was last seen or heard.
  std::map<int, float> _knownAt;

  std::vector<Vec3> _visitedBackpacks;
  std::optional<Vec3> _backpack;
  float _secondsToBackpack = 0;
  float _secondsAtBackpack = 0;

  // Where the player last made headway, and how long it has pushed the stick since.
  Vec3 _headway{};
  float _secondsWithoutHeadway = 0;
  float _detourYaw = 0;
  float _detourSecondsLeft = 0;
};

}  // namespace ringfall::drive
