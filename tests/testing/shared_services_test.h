#pragma once

#include "app/game.h"
#include "kestrel/support/container.h"
#include "testing/engine_test.h"

namespace ringfall {

// A whole client with a data folder, for tests of the services that live as long as the run.
class SharedServicesTest : public testing::Test, public Listener {
 protected:
  SharedServicesTest() { Restart(); }
  ~SharedServicesTest() override;

  // Ends the client without a word, as a kill would, and starts another that much later.
  void Restart(std::chrono::seconds later = {});
  void StepSeconds(float seconds);
  void Tap(Vec2 position);

  template <class Service>
  static std::shared_ptr<Service> Get() {
    return Services().Resolve<Service>();
  }
  static Container& Services();

  // The parameters of every analytics event of this name, as JSON, from all runs.
  std::vector<std::string> Reported(std::string_view name, std::string_view kind = "event") const;

  TempFolder _data;
  // Logged so far. The test fails unless it has taken them all out by its end.
  std::vector<std::string> _errors;
  std::unique_ptr<app::Game> _game;
};

}  // namespace ringfall
