#pragma once

#include "kestrel/support/container.h"
#include "kestrel/support/disposable.h"

namespace ringfall::game {

// Counts the win or the loss when the results open.
class IBattleResultsBuilder : public virtual IDisposable {
 public:
  virtual void Build() = 0;
};

class BattleResultsBuilder final : public IBattleResultsBuilder, public Listener {
 public:
  using Inject = Needs<Container>;
  explicit BattleResultsBuilder(Handle<Container> container) : _container(std::move(container)) {}

  void Build() override;
  void Dispose() override;

 private:
  void OnBattleResultsOpen(bool isWinner);

  Handle<Container> _container;
};

}  // namespace ringfall::game
