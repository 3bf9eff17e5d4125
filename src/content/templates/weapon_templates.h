#pragma once

namespace ringfall::content {

// For scene builders: a pool of models for every weapon in the table, named by its key.
void AddWeaponModelPools();

// All that a scene in which people shoot needs: the models, the bullets and their effects.
void AddWeaponPools();

}  // namespace ringfall::content
