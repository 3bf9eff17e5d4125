/*
 * Writes a skinned model and an icon for each outfit, both under the outfit's name, by which the
 * game can pair them. The clips are made once and copied into every model, which works because
 * each model starts from the same Rig() that the clips were made for.
 */
#include "assetgen/characters/clips.h"
#include "assetgen/characters/figure.h"
#include "assetgen/characters/rig.h"
#include "assetgen/generators.h"
#include "assetgen/kit/portrait.h"
#include "assetgen/weapons/hands.h"

namespace assetgen {
namespace {

// In metres.
constexpr double kFarDistance = 24;

// Adds two nodes, such as "Body" and "Body_LOD1". Both are skinned to the same bones, and the
// second carries the distance for the simpler mesh.
void AddSkinned(Model& model, const std::string& name, const Mesh& near, const Mesh& far) {
  model.Root.Add(name).Draw(near).Skinned = true;
  Node& simpler = model.Root.Add(name + "_LOD1").Draw(far);
  simpler.Skinned = true;
  simpler.Extras["lodDistance"] = kFarDistance;
}

Model Dressed(const Outfit& outfit, const std::vector<Clip>& clips) {
  Model model = Rig();
  model.Root.Name = outfit.Name;
  model.Clips = clips;
  model.SpareMaterials = {
      HandsMaterial({outfit.Forearm, outfit.Cuff, outfit.Glove, outfit.Fingers})};
  AddSkinned(model, "Body", BodyMesh(outfit), FarBodyMesh(outfit));
  AddSkinned(model, "Helmet", HelmetMesh(outfit), FarHelmetMesh(outfit));
  return model;
}

Picture Icon(const Outfit& outfit) {
  // A portrait has no bones to move, so the mesh itself is first bent into the idle pose; unposed,
  // it would show the rig's rest pose.
  const Mesh figure = Deformed(Join({BodyMesh(outfit), HelmetMesh(outfit)}), Rig(), IdlePose(0));
  // The figure is turned about its height first and tipped second. The frame takes in heights from
  // 0.98 to 1.96, so only the upper half shows.
  return Portrait(figure.Turned({0, 200, 0}).Turned({-4, 0, 0}),
                  {.Size = {256, 256}, .Frame = Bounds{{-0.5f, 0.98f, 0}, {0.5f, 1.96f, 0}}});
}

}  // namespace

void GenerateCharacters(const Output& output) {
  const std::vector<Clip> clips = CharacterClips();
  for (const Outfit& outfit : Outfits()) {
    output.Write("Models/Skins/" + outfit.Name, Dressed(outfit, clips));
    output.Write("SkinIcons/" + outfit.Name, Icon(outfit));
  }
}

}  // namespace assetgen
