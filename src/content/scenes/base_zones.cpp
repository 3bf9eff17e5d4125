/*
 * Turns named points of the hub's world into walk-in triggers and writes titles on its boards.
 * Both functions find their objects by path, so the names in the world, in EBasePlaceTrigger and
 * in kTitles must agree.
 */
#include "content/scenes/base_zones.h"

#include "content/kit/labels.h"
#include "kestrel/physics/collider.h"

namespace ringfall::content {
namespace {

// A board scaled 3 by 0.5 gets a canvas of 300 by 50 units, 3 metres wide, and letters of size 30.
constexpr float kSignUnitsPerMetre = 100;

constexpr std::pair<const char*, const char*> kTitles[] = {{"GameSurvival", "SIGN_SURVIVAL"},
                                                           {"GameDeathmatch", "SIGN_DEATHMATCH"},
                                                           {"ShopSkins", "SIGN_SKINS"},
                                                           {"Rank", "SIGN_RANK"},
                                                           {"Weapons", "SIGN_WEAPONS"}};

void AddSignTitle(const SceneObject& board, const char* key) {
  // A separate object rather than a child of the board, whose scale would otherwise stretch the
  // letters too.
  SceneObject& object = SceneObject::Create(board.Name() + "Sign");
  object.SetPose(board.Position(), board.Rotation());
  const Vec2 size = Vec2(board.LocalScale()) * kSignUnitsPerMetre;
  const Widget sign = AddSign(object, size, board.LocalScale().x);
  AddTitle(sign, "Title", Tr(key)).FontSize(size.y * 0.6f).Margin({24, 0});
}

}  // namespace

lobby::BasePlaceTriggerView& AddZones(const World& world) {
  auto& view = world.Point("Zones").Add<lobby::BasePlaceTriggerView>();
  for (const auto place : EnumValues<lobby::EBasePlaceTrigger>()) {
    // Each value of the enum needs a child of Zones with exactly its name.
    SceneObject& zone = world.Point("Zones/" + EnumName(place));
    // Keeps the zones out of the way of ray casts, as they are large boxes that players stand in.
    zone.SetLayer(kIgnoreRaycastLayer);
    zone.Add<BoxCollider>().SetTrigger();
    view.PlaceTriggers.push_back(zone.Add<lobby::BasePlaceTriggerItem>(place));
  }
  return view;
}

void AddSigns(const World& world) {
  for (const auto& [board, key] : kTitles) {
    AddSignTitle(world.Point(fmt::format("Titles/{}", board)), key);
  }
}

}  // namespace ringfall::content
