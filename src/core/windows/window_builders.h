#pragma once

namespace ringfall::core {

// Fills a scene's window registry, and starts its window machine.
class IWindowControllerBuilder {
 public:
  virtual ~IWindowControllerBuilder() = default;
  virtual void Build() = 0;
};

// Has what the windows report move the scene's window machine.
class IWindowFSMBuilder {
 public:
  virtual ~IWindowFSMBuilder() = default;
  virtual void Build() = 0;
};

}  // namespace ringfall::core
