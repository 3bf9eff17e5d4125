#pragma once

namespace ringfall::services {

class RelayCustomTypesBuilder {
 public:
  // Lets events carry the ten bot records. An event with a malformed one is then dropped whole.
  void Initialization();
};

}  // namespace ringfall::services
