#pragma once

#include <string>
#include <vector>

#include "kestrel/support/container.h"

namespace ringfall::core {
class IKestrelResourceProvider;
}

namespace ringfall::game {

// The id scaled from 0..10000 to 0..`top`, and rounded. What a bot is called, wears and carries
// follows from its id, so that every client finds the same without being told.
int ScaleBotId(int id, int top);

class IBotNamesProvider {
 public:
  virtual ~IBotNamesProvider() = default;

  // Plain text, one name a line. Throws when there is no name.
  virtual void LoadData(std::string_view path) = 0;
  // Always the same for one id.
  virtual std::string GetRandomBotNameById(int id) const = 0;
};

class BotNamesProvider final : public IBotNamesProvider {
 public:
  using Inject = Needs<core::IKestrelResourceProvider>;
  explicit BotNamesProvider(std::shared_ptr<core::IKestrelResourceProvider> resourceProvider)
      : _resourceProvider(std::move(resourceProvider)) {}

  void LoadData(std::string_view path) override;
  std::string GetRandomBotNameById(int id) const override;

 private:
  std::shared_ptr<core::IKestrelResourceProvider> _resourceProvider;
  std::vector<std::string> _botNames;
};

}  // namespace ringfall::game
