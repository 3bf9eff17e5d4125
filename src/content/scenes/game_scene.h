#pragma once

namespace ringfall::content {

// `Game` and `Polygon`: the same views and screens in two worlds.
void RegisterMatchScenes();

}  // namespace ringfall::content
