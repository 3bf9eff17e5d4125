#pragma once

namespace ringfall::content {

// The hub: a camp to walk about in, whose zones lead to the matches, the shop and the ranks.
void RegisterBaseScene();

}  // namespace ringfall::content
