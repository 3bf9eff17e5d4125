/*
 * Calls the registration function of each group of scenes and templates in turn, the login,
 * loading, base, lobby and match scenes first and the rest after them. The calls pass nothing to
 * one another. A new group takes an include and a call in this list.
 */
#include "content/catalogue.h"

#include "content/scenes/base_scene.h"
#include "content/scenes/game_scene.h"
#include "content/scenes/loading_scene.h"
#include "content/scenes/lobby_scene.h"
#include "content/scenes/login_scene.h"
#include "content/screens/house_advert.h"
#include "content/screens/menus/login_form.h"
#include "content/screens/weapon_widgets.h"
#include "content/templates/bot_templates.h"
#include "content/templates/player_templates.h"
#include "content/templates/skin_views.h"
#include "content/templates/sound_templates.h"
#include "content/templates/survival_objects.h"

namespace ringfall::content {

void RegisterContent() {
  RegisterLoginScene();
  RegisterLoadingScene();
  RegisterBaseScene();
  RegisterLobbyScene();
  RegisterMatchScenes();
  RegisterSoundTemplates();
  RegisterWeaponSelectors();
  RegisterSkinViews();
  RegisterBotTemplates();
  RegisterPlayerTemplates();
  RegisterAirplane();
  RegisterHouseAdvert();
  RegisterRegionSelectorRow();
}

}  // namespace ringfall::content
