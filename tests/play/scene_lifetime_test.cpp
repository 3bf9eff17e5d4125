/*
 * Holds weak references to the objects of a scene, moves the game on to another scene, and expects
 * these references to have expired. Services that live through the whole run cannot be checked
 * that way, so their use counts are compared before and after the matches, both times in the hub.
 * A scene has to be watched before the step that leaves it, and SurvivorsIn empties the list, so
 * each scene is watched afresh.
 */
#include "core/audio/audio_controller.h"
#include "core/config/configs_provider.h"
#include "core/lifecycle/event_mediator.h"
#include "core/lifecycle/kestrel_api.h"
#include "core/message_box/message_box.h"
#include "core/pool/pool_wrapper.h"
#include "core/profile/shared_data.h"
#include "core/providers/resource_provider.h"
#include "core/screen_fade/screen_fade.h"
#include "core/wallet/currency_storage.h"
#include "drive/autoplay.h"
#include "drive/walking.h"
#include "game/characters/character.h"
#include "game/characters/model/character_model.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/hud/cameras/camera_switcher.h"
#include "game/hud/input/input_controller.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/inventory/inventory.h"
#include "game/inventory/weapons/weapon.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "liveops/analytics/analytics_events.h"
#include "services/network/events/event_system.h"
#include "services/network/properties/network_properties.h"
#include "services/plugins/localization/translator.h"
#include "services/plugins/store/player_prefs_secure.h"
#include "testing/match_test.h"

// Logic objects hold what they use, so a cycle among them keeps alive some of the services and
// characters that are watched here, or adds to the holders of a run-long service.
namespace ringfall {
namespace {

using namespace game;

class SceneLifetime : public testing::Test {
 protected:
  // Calls add up until the next SurvivorsIn, so a match watched at its start and again at its
  // results also covers what was replaced in between. A null object counts as gone, because a weak
  // reference made from it is expired at once.
  void WatchScene() {
    WatchServices<core::IKestrelEventMediator, core::IAudioController, core::IMessageBox,
                  core::IPoolWrapper, core::IScreenFadeController, core::IWallet,
                  ICameraControllerSwitcher, ICharactersStorage, IHudController, IInputController,
                  IWeaponDataProvider>();
    for (const auto& character : Scene().Resolve<ICharactersStorage>()->GetCharacters()) {
      Watch(character);
      Watch(character->Model());
      Watch(character->Inventory());
      Watch(character->WeaponsContainer());
      Watch(character->WeaponsContainer()->CurrentWeapon());
    }
  }

  // Waits for the scene, and names what is left of those watched before.
  std::vector<std::string_view> SurvivorsIn(std::string_view scene) {
    _driver.WaitScene(scene);
    // What is let go within this wait after the load does not count as a survivor.
    _driver.Wait(5);
    std::vector<std::string_view> names;
    // The exchange leaves the list empty, so an object is reported once and the next scene starts
    // with a clean list.
    for (const auto& [name, object] : std::exchange(_watched, {})) {
      if (!object.expired()) {
        names.push_back(name);
      }
    }
    return names;
  }

  // The holders in the current scene are counted too, so two results compare only when both are
  // taken in the same scene.
  std::map<std::string_view, long> HoldersOfRunLongServices() {
    return CountHolders<core::IKestrelAPI, core::IKestrelResourceProvider, core::IMainConfig,
                        core::SharedData, liveops::IAnalyticsEvents, services::INetworkEventSystem,
                        services::INetworkProperties, services::IPlayerPrefsSecure,
                        services::ITranslator>();
  }

  // Starts in the hub and returns with the match on the watch list, ready for the caller's next
  // SurvivorsIn.
  void EnterDeathmatch() {
    WatchScene();
    drive::WalkTo(_driver, "GameDeathmatch");
    EXPECT_EQ(SurvivorsIn("Game"), kNone) << "of the hub";
    WaitUntilPlaying(_driver);
    // The shot comes before the watch, so references that firing leaves behind can show up as
    // survivors.
    _driver.Hold("HUD/ShotButton", 0.5f);
    WatchScene();
  }

  static app::GameOptions Options() {
    auto options = DeathmatchOptions(20, 6);
    options.Developer.StartScene = core::ESceneType::Base;
    options.Developer.ConfigOverrides[core::EConfigProperty::MaxCharactersCountInSurvival] = 6;
    options.Developer.ConfigOverrides[core::EConfigProperty::RoomLandingAreaDuration] = 3;
    return options;
  }

  // Survivors are compared with an empty list rather than counted, so a failure prints their
  // names.
  const std::vector<std::string_view> kNone;
  drive::Driver _driver{Options()};

 private:
  Container& Scene() { return _driver.SceneContainer(); }

  template <class T>
  void Watch(const std::shared_ptr<T>& object) {
    // The name is that of the static type, so several characters left over appear as the same name
    // repeated.
    _watched.emplace_back(TypeName<T>(), object);
  }

  template <class... Services>
  void WatchServices() {
    (Watch(Scene().Resolve<Services>()), ...);
  }

  template <class... Services>
  std::map<std::string_view, long> CountHolders() {
    // A lookup may itself add to a count, but it does so in both maps. Only their equality means
    // something, not the numbers.
    return {
        {TypeName<Services>(), long{std::weak_ptr(Scene().Resolve<Services>()).use_count()}}...};
  }

  // Weak, so that watching keeps nothing alive; const void lets one list take objects of every
  // type.
  std::vector<std::pair<std::string_view, std::weak_ptr<const void>>> _watched;
};

TEST_F(SceneLifetime, NothingOutlivesAFinishedMatch) {
  // Nothing is watched yet, so this only waits for the hub to settle before the holders are
  // counted.
  SurvivorsIn("Base");
  const auto holders = HoldersOfRunLongServices();
  EnterDeathmatch();
  _driver.WaitVisible("ToBase");
  WatchScene();
  _driver.Tap("ToBase");
  EXPECT_EQ(SurvivorsIn("Base"), kNone);
  EXPECT_EQ(HoldersOfRunLongServices(), holders);
}

TEST_F(SceneLifetime, NothingOutlivesALostMatch) {
  SurvivorsIn("Base");
  const auto holders = HoldersOfRunLongServices();
  EnterDeathmatch();
  // Long enough to lose the connection, so the match ends through the message box and not through
  // its results.
  _driver.Pause(kPauseThatDisconnects);
  _driver.WaitVisible("MessageBox");
  _driver.Tap("Buttons/Cancel");
  EXPECT_EQ(SurvivorsIn("Base"), kNone);
  EXPECT_EQ(HoldersOfRunLongServices(), holders);
}

TEST_F(SceneLifetime, NothingOutlivesASurvivalThatIsLeftInTheAirOrPlayedOut) {
  SurvivorsIn("Base");
  const auto holders = HoldersOfRunLongServices();
  drive::WalkTo(_driver, "GameSurvival");
  _driver.WaitVisible("AirdropButton");
  _driver.Wait(2);
  WatchScene();
  _driver.Tap("Leave");
  _driver.Tap("Buttons/Action");
  EXPECT_EQ(SurvivorsIn("Base"), kNone);

  drive::WalkTo(_driver, "GameSurvival");
  drive::Autoplay(_driver, 5);
  WatchScene();
  drive::Autoplay(_driver);
  _driver.Tap("ToBase");
  EXPECT_EQ(SurvivorsIn("Base"), kNone);
  // Compared once after both matches, so a holder left behind by either of them shows here.
  EXPECT_EQ(HoldersOfRunLongServices(), holders);
}

}  // namespace
}  // namespace ringfall
