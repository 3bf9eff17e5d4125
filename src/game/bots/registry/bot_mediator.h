#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace ringfall::game {

class IBot;

// Holds the scene's bots, alive or dead, and is the one place that destroys them.
class IBotMediator {
 public:
  virtual ~IBotMediator() = default;

  // Does nothing when the id is taken.
  virtual void AddBot(std::shared_ptr<IBot> bot) = 0;
  // A bot is still listed while it is being destroyed.
  virtual void RemoveBot(int id) = 0;
  // Despite the name, the first of GetBots.
  virtual void RemoveRandomBot() = 0;
  virtual void RemoveAllBots() = 0;

  virtual int BotCounts() const = 0;
  // A copy. A new bot takes the place of the one that was removed last, or else comes last.
  virtual std::vector<std::shared_ptr<IBot>> GetBots() const = 0;
  // Null when there is none.
  virtual std::shared_ptr<IBot> GetBotById(int id) const = 0;
};

class BotMediator final : public IBotMediator {
 public:
  void AddBot(std::shared_ptr<IBot> bot) override;
  void RemoveBot(int id) override;
  void RemoveRandomBot() override;
  void RemoveAllBots() override;

  int BotCounts() const override { return static_cast<int>(_slotsById.size()); }
  std::vector<std::shared_ptr<IBot>> GetBots() const override;
  std::shared_ptr<IBot> GetBotById(int id) const override;

 private:
  // Null in a free slot.
  std::vector<std::shared_ptr<IBot>> _bots;
  std::vector<std::size_t> _freeSlots;
  std::unordered_map<int, std::size_t> _slotsById;
};

}  // namespace ringfall::game
