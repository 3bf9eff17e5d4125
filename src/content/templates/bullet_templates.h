#pragma once

namespace ringfall::content {

// For scene builders: a pool of bullets for every calibre, and the pools of their hit effects.
void AddBulletPools();

}  // namespace ringfall::content
