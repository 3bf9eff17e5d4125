/*
 * Checks that pooled objects and audio sources are handed out to one user at a time, come back
 * once and are reused. The fixture makes a pool of two things and spawns from it through a wrapper
 * by name. Despawning is tried directly, by timer and by force, and the audio test repeats the
 * double return with sound sources.
 */
#include "content/templates/sound_templates.h"
#include "core/audio/audio_controller.h"
#include "core/pool/pool_wrapper.h"
#include "core/pool/pools_manager.h"
#include "core/pool/timed_despawn.h"
#include "core/providers/resource_provider.h"
#include "kestrel/audio/audio_source.h"
#include "testing/engine_test.h"

namespace ringfall::core {
namespace {

class PoolTest : public EngineTest {
 protected:
  Pool& AddPool(bool grows) {
    const auto build = [](SceneObject& object) { object.Add<DespawnByTimeComponent>(); };
    // The template is registered under a path, but its pool goes by the last part alone, so Spawn
    // asks for "Thing".
    return PoolsManager::AddPool(Template::Register("Things/Thing", build), 2, grows);
  }
  SceneObject* Spawn() { return _pools.Spawn("Thing", kUp, nullptr); }

  PoolWrapper _pools;
};

TEST_F(PoolTest, ReusesInstancesInTheOrderParkedAndSkipsDestroyedOnes) {
  AddPool(false);
  SceneObject* a = Spawn();
  SceneObject* b = Spawn();
  EXPECT_EQ(Spawn(), nullptr);
  _pools.Despawn(*b);
  _pools.Despawn(*a);
  // A repeated despawn must not park the object twice. The destroyed b was parked first and is
  // passed over, so the next spawn gives a and the one after it gives null.
  _pools.Despawn(*a);
  b->Destroy();
  StepFrames();
  EXPECT_EQ(Spawn(), a);
  EXPECT_EQ(Spawn(), nullptr);
}

TEST_F(PoolTest, GrowsAndTakesBackByTime) {
  const Pool& pool = AddPool(true);
  for (int i = 0; i < 3; ++i) {
    // The third spawn goes beyond the initial size of two and would be null in a pool that may not
    // grow. All three are still out at 1.9 s and back by 2.2 s.
    Spawn()->Require<DespawnByTimeComponent>().InitDespawnByTime(2);
  }
  StepSeconds(1.9f);
  EXPECT_EQ(pool.spawnedCount(), 3);
  StepSeconds(0.3f);
  EXPECT_EQ(pool.leftCount(), 3);
}

// Told twice in one frame, the object goes back once, in either parking mode, and its next user
// keeps it.
TEST_F(PoolTest, AForcedDespawnToldTwiceReturnsTheObjectOnce) {
  for (const DespawnMode mode : {DespawnMode::Deactivate, DespawnMode::Move}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Pool& pool = AddPool(false);
    pool.mode = mode;
    SceneObject* a = Spawn();
    SceneObject* b = Spawn();
    auto& despawn = a->Require<DespawnByTimeComponent>();
    despawn.ForceDespawn();
    despawn.ForceDespawn();
    StepFrames(2);
    EXPECT_EQ(pool.leftCount(), 1);
    EXPECT_NE(a->Parent(), nullptr) << "a parked object stays under its pool's root";
    EXPECT_EQ(Spawn(), a);
    // These frames give anything left over from the second call time to act on the object after it
    // has been spawned again.
    StepFrames(3);
    EXPECT_TRUE(pool.IsSpawned(*a));
    EXPECT_EQ(pool.spawnedCount(), 2);
    _pools.Despawn(*a);
    _pools.Despawn(*b);
    // Both passes use the same pool name, so the pool is removed before the next pass adds its
    // own.
    PoolsManager::RemovePool(pool.poolName());
  }
}

TEST_F(PoolTest, ASoundSourceNeverHasTwoOwnersAndOnlyTheWorldPoolGrows) {
  ExpectError("Free 2D audio source");
  content::RegisterSoundTemplates();
  Container container;
  container.Bind<IKestrelResourceProvider, KestrelResourceProvider>();
  BindAudio(container);
  const auto audio = container.Resolve<IAudioController>();
  // Stopping the music has to work even before any audio has been initialized.
  audio->StopMusic();
  audio->Initialize2DAudio("Sounds/Game", 1, "Sounds/Common");
  audio->Initialize3DAudio("Sounds/Game", 1, "Sounds/Common");

  const auto flat = audio->AudioController2D();
  const auto source = flat->GetAudioSource("Jump", 1);
  flat->ReturnAudioSource(source);
  // The flat pool has one source. Returned twice, it may still be handed out only once, so the
  // second request below gets nothing and logs the expected error.
  flat->ReturnAudioSource(source);
  EXPECT_EQ(flat->GetAudioSource("Jump", 1), source);
  EXPECT_FALSE(flat->GetAudioSource("Jump", 1));

  audio->AudioController3D()->PlayOneSound("ShotRifle", {});
  // The sound just played has taken the single source of the world pool, yet this request must
  // succeed.
  EXPECT_TRUE(audio->AudioController3D()->GetAudioSource("Run"));
  audio->PlayMusic("GameMusic", 0.5f, true);
  audio->SetMusicVolume(0.6f);
  // The track's own volume is multiplied by the music volume: 0.5 * 0.6 = 0.3.
  EXPECT_FLOAT_EQ(audio->CurrentMusicVolume(), 0.3f);
}

}  // namespace
}  // namespace ringfall::core
