#include "content/templates/bot_templates.h"

#include "content/templates/character_body.h"
#include "game/bots/creation/bot_views_factory.h"
#include "kestrel/io/resources.h"
#include "kestrel/navigation/nav_agent.h"
#include "kestrel/physics/body.h"
#include "kestrel/render/model.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/template.h"

namespace ringfall::content {

namespace {

// Metres a second. Copies glide at a character's move speed, and would stutter behind a slower bot
// and leap after a faster one.
constexpr float kRunSpeed = 5;
// Under its parachute a bot falls no faster than this, also when nothing steers it.
constexpr float kFallSpeed = 9.5f;

void BuildBot(SceneObject& root, const std::string& skinName) {
  AddCharacterBody(root, skinName);
  root.Require<PhysicsBody>().SetDrag(PhysicsBody::kGravity / kFallSpeed);
  root.Add<NavAgent>(kRunSpeed);
}

}  // namespace

void RegisterBotTemplates() {
  for (const std::string& path : Resources::List<Model>("Models/Skins")) {
    const std::string skinName = path.substr(path.rfind('/') + 1);
    Template::Register(game::kBotTemplateFolder + skinName,
                       [skinName](SceneObject& root) { BuildBot(root, skinName); });
  }
}

}  // namespace ringfall::content
