#pragma once

#include "core/config/configs_provider.h"
#include "core/navigation/scene_navigation.h"
#include "kestrel/scene/service.h"

namespace ringfall::core {

// What a developer has asked for on the command line.
struct DeveloperOptions {
  // Where to go once connected for the first time.
  ESceneType StartScene = ESceneType::Base;
  OrderedMap<EConfigProperty, float> ConfigOverrides;
};

struct Launch final : Service<Launch> {
  DeveloperOptions Options;
};

}  // namespace ringfall::core
