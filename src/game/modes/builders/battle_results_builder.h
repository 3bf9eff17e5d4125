#pragma once

#include "kestrel/support/container.h"
#include "kestrel/support/disposable.h"

namespace ringfall::game {

// When the results open, counts the win or the loss and shows the daily tasks' progress.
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
  void OnOfferwallState(bool hasOffer);

  Handle<Container> _container;
};

}  // namespace ringfall::game
