#pragma once

#include <functional>
#include <optional>
#include <string>

#include "drive/driver.h"
#include "drive/thumbs.h"
#include "kestrel/support/event.h"
#include "kestrel/support/math.h"
#include "relay/transport/memory_network.h"
#include "testing/match_test.h"

namespace ringfall::game {

class IBot;
class ICharacter;

// A finger that taps one of a client's buttons: down in one frame, lifted in the next.
class Tapping {
 public:
  Tapping(drive::Driver& driver, std::string button)
      : _driver(&driver), _button(std::move(button)) {}

  // Once a frame, before the client steps: the finger lifts if it is down, else goes down if `now`.
  void Frame(bool now);
  // Lifts the finger if it is down.
  void Release();

 private:
  drive::Driver* _driver;
  std::string _button;
  std::optional<int> _finger;
};

// Two whole clients in a Deathmatch on a private server, on a wide stage high above the map: Ann
// is the room's master, with her bots, and Bob shoots at her or at one of her bots as he sees them.
class Marksman : public Listener {
 public:
  static constexpr int kShots = 15;
  // Metres a second.
  static constexpr float kRunSpeed = 5;
  inline static const Vec3 kStage{0, 300, 0};

  // Of the shots that Bob fires at a target's copy: how many hurt the target where that is
  // decided, and in how many frames Bob's own bullets met the copy, which shows him a hit marker.
  // Also the longest way of the copy's chest from one frame to the next, in metres.
  struct Outcome {
    int Hits = 0;
    int Markers = 0;
    float WidestStep = 0;
  };

  // The network takes these faults each way.
  explicit Marksman(const relay::NetworkFaults& faults);
  ~Marksman() override;

  drive::Driver& Ann() { return *_ann; }
  // Ann quits the game: Bob becomes the master, and her bots his.
  void AnnLeaves();
  drive::Driver& Bob() { return *_bob; }
  std::shared_ptr<ICharacter> AnnPlayer();
  std::shared_ptr<IBot> NewBot();
  // Where a target stands `range` metres in front of Bob, and `across` metres to his right.
  static Vec3 Place(float range, float across = 0);

  // Gives Bob that firearm, with rounds enough, on his client and on Ann's.
  void Arm(const std::string& weapon);

  // Bob aims at the copy's drawn chest each frame, or `ahead` metres to its right, and shoots
  // whenever he can. His sight keeps up with it, so that what counts is what he saw, not how his
  // hand trailed. Each frame, before Ann's step, `move` makes the target go on.
  Outcome Shoot(ICharacter& target, const std::function<void()>& move, float ahead = 0);
  // Steps both clients for that many seconds while `move` goes on: the copy's widest step, and
  // there the owner's.
  float Watch(ICharacter& target, const std::function<void()>& move, float seconds,
              float* ownerWidest = nullptr);
  // Metres between the target and its copy on Bob's client.
  float CopyGap(ICharacter& target);

  // Ways to move Ann, each frame: she faces Bob and walks that way, or stands.
  std::function<void()> AnnWalks(const Vec3& direction);
  std::function<void()> AnnStands();
  // She walks that way and jumps each second.
  std::function<void()> AnnJumps(const Vec3& direction);
  // Ann, or the bot, runs round Bob at the distance where it starts, so that its distance holds
  // however long Bob's shots take.
  std::function<void()> AnnCircles();
  static std::function<void()> BotCircles(IBot& bot);
  // The bot runs along the ground as it goes on a copy, telling its model how fast, towards
  // `direction` from where it stands; or it stands.
  static void BotRuns(IBot& bot, const Vec3& direction);
  static void BotStands(IBot& bot);

 private:
  void Heal(ICharacter& target);

  drive::Party _party;
  std::optional<drive::Driver> _ann, _bob;
  std::optional<drive::Thumbs> _annThumbs;
};

}  // namespace ringfall::game
