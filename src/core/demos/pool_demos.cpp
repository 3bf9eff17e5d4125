/*
 * Exercises the object pools in two ways. DemoScene keeps spawning its templates in turn and draws
 * each pool's counts with a button that despawns everything. PoolSpawner registers a pool for one
 * template and spawns from it at a fixed interval.
 */
#include "core/demos/pool_demos.h"

#include "kestrel/support/random.h"
#include "kestrel/ui/immediate_gui.h"
#include "kestrel/ui/ui.h"

namespace ringfall::core {
namespace {

// Metres from the origin.
constexpr float kDemoRadius = 10;
constexpr float kSpawnerRadius = 25;
// Seconds.
constexpr float kPauseAfterSpawn = 0.1f;
constexpr float kPauseAfterPass = 0.2f;

constexpr GuiRect kFirstRow{0, 0, 200, 32};
constexpr TextFormat kRowFormat{.Size = 20, .Align = ETextAlign::Left};
constexpr const char* kDespawnAll = "Despawn all";

Vec3 RandomPlace(float radius) {
  return Random::Current().InsideUnitSphere() * radius;
}

}  // namespace

void DemoScene::Start() {
  _poolObj = PoolsManager::Instance();
  Ui::Current().OnImmediatePass.Add(this, &DemoScene::Draw);
  StartRoutine(SpawnForever());
}

Routine DemoScene::SpawnForever() {
  for (;;) {
    // Three templates take 0.5 s a round: three pauses of 0.1 and one of 0.2.
    for (std::size_t i = 0; i < templates.size(); ++i) {
      PoolsManager::Spawn(*templates[i], RandomPlace(kDemoRadius), kNoRotation);
      co_await Seconds(kPauseAfterSpawn);
    }
    // With no templates this is the loop's only wait; without it the routine would never yield.
    co_await Seconds(kPauseAfterPass);
  }
}

void DemoScene::Draw(ImmediateGui& gui) const {
  if (!IsRunning()) {
    return;
  }
  GuiRect row = kFirstRow;
  for (const auto& from : _poolObj->Templates()) {
    const Pool& pool = *_poolObj->Item(from->Name());
    gui.Label(row, fmt::format("Spawned: {}/{}", pool.spawnedCount(), pool.totalCount()),
              kRowFormat, Color(1));
    // Rows are 32 high, so the third pool's row starts at 64 and the button follows the last one.
    row.Y += row.Height;
  }
  gui.Label(row, kDespawnAll, kRowFormat, Color(1, 1, 0, 1));
  if (gui.Button(kDespawnAll, row)) {
    PoolsManager::DespawnAll();
  }
}

void PoolSpawner::Start() {
  // The pool has to exist before the routine starts, because SpawnForever ends as soon as it finds
  // none.
  PoolsManager::AddPool(_template, size);
  StartRoutine(SpawnForever());
}

Routine PoolSpawner::SpawnForever() {
  // Looked up again after each wait, so the loop holds no pointer to a pool that has since been
  // removed.
  while (Pool* pool = PoolsManager::Instance().Item(_template->Name())) {
    pool->Spawn(RandomPlace(kSpawnerRadius), kNoRotation);
    co_await Seconds(delay);
  }
}

}  // namespace ringfall::core
