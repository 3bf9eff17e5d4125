#pragma once

namespace ringfall::content {

// For every match scene, since bots get a parachute in all modes.
void AddParachutePool();

}  // namespace ringfall::content
