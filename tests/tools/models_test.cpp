/*
 * Checks the game's assets instead of its code: models must hold the nodes, clips, materials and
 * icons that go with them, and pictures and animation data must be sound. Everything is found by
 * listing resource folders, so a new asset is covered without a change here. Several tests also
 * ask for a least number of assets, since a loop over an empty folder would pass without checking
 * anything.
 */
#include <cstdlib>

#include "kestrel/io/resources.h"
#include "kestrel/render/model.h"
#include "kestrel/render/texture.h"
#include "testing/engine_test.h"

namespace kestrel {
namespace {

using Names = std::initializer_list<const char*>;

class ModelsTest : public EngineTest {
 protected:
  // Uses EXPECT throughout, so that one run names everything a model lacks.
  static void ExpectContents(const Model& model, Names nodes, Names clips) {
    for (const char* node : nodes) {
      EXPECT_TRUE(model.FindNode(node)) << model.Name << " lacks the node " << node;
    }
    for (const char* clip : clips) {
      EXPECT_TRUE(model.FindClip(clip)) << model.Name << " lacks the clip " << clip;
    }
  }

  static glm::vec3 PlaceOf(const Model& model, const char* node) {
    // Column 3 of a glm transform is its translation, which makes this the node's origin in the
    // model's space. The node has to exist.
    return model.FindNode(node)->ToModel[3];
  }

  static std::size_t TrianglesOf(const Model& model, const char* node) {
    // Three indices make a triangle, so 5,097 indices count as 1,699.
    return model.FindMesh(node)->Indices.size() / 3;
  }
};

TEST_F(ModelsTest, AnIndependentReaderOpensEveryModel) {
  for (const char* folder : {"Models", "Worlds"}) {
    for (const std::string& path : Resources::List<Model>(folder)) {
      // Resources are listed without their extension, while the command below needs a real file.
      const std::string file = Resources::FindFile(path + ".glb").value();
      // Needs the assimp command-line tool; a missing one gives a status other than 0 too. The
      // quotes hold a path with spaces together.
      EXPECT_EQ(std::system(fmt::format("assimp info '{}' >/dev/null", file).c_str()), 0) << path;
    }
  }
}

// A launch sizes them by their headers alone.
TEST_F(ModelsTest, EveryPictureIsSizedAtLoadAsItIsDrawn) {
  const std::vector<std::string> paths = Resources::List<Texture>("");
  EXPECT_GE(paths.size(), 100u);
  for (const std::string& path : paths) {
    const auto texture = Resources::Require<Texture>(path);
    // The decoded picture is the measure here. The width and height that the texture reports must
    // agree with it.
    const Picture drawn = texture->Pixels();
    EXPECT_EQ(glm::ivec2(texture->Width(), texture->Height()),
              glm::ivec2(drawn.Width, drawn.Height))
        << path;
  }
}

TEST_F(ModelsTest, EverySkinIsCompleteAndWithinItsBudget) {
  const auto skins = Resources::LoadAll<Model>("Models/Skins");
  EXPECT_GE(skins.size(), 6u);
  for (const auto& skin : skins) {
    SCOPED_TRACE(skin->Name);
    // The clips are the eleven that CharacterClips() makes in the asset generator, so a rename
    // there has to be repeated here.
    ExpectContents(
        *skin,
        {"ThirdPersonWeaponRotatePoint", "ThirdPersonWeaponPivot", "ThirdPersonBackWeaponPoint",
         "ThirdPersonSideWeaponPoint", "FirstPersonWeaponRotatePoint", "FirstPersonWeaponPivot",
         "CameraParent", "ParachuteParent", "HitHead", "HitBody", "HitLegs"},
        {"Idle", "RunForward", "RunBackward", "RunLeft", "RunRight", "Jump", "FistAttack",
         "Airdrop", "Parachute", "Die", "ArmedRifle"});
    // Skins have their right side at +x. A flip of that axis on export or import would leave the
    // hand at a negative x.
    EXPECT_GT(PlaceOf(*skin, "RightHand").x, 0) << "mirrored on the way through the file";
    // Only the near meshes are summed; the generator puts the simpler ones under names ending in
    // "_LOD1".
    EXPECT_LT(TrianglesOf(*skin, "Body") + TrianglesOf(*skin, "Helmet"), 1700u);
    EXPECT_TRUE(skin->FindMaterial("Hands"));
    EXPECT_TRUE(Resources::Load<Texture>("SkinIcons/" + skin->Name));
  }
}

TEST_F(ModelsTest, EveryWeaponIsComplete) {
  const auto weapons = Resources::LoadAll<Model>("Models/Weapons");
  EXPECT_GE(weapons.size(), 11u);
  for (const auto& weapon : weapons) {
    ExpectContents(*weapon, {"Muzzle", "Hands"},
                   {"Idle", "Aim", "Draw", "Fire", "AimFire", "Reload", "Jump"});
    // This one is excused from the flash and the two hand points. The comparison minds case, and
    // the clip above is spelt "FistAttack".
    if (weapon->Name != "Fistattack") {
      ExpectContents(*weapon, {"Flash", "LeftHandPoint", "RightHandPoint"}, {});
    }
    EXPECT_TRUE(Resources::Load<Texture>("ItemsIcons/Weapon/" + weapon->Name)) << weapon->Name;
  }
}

TEST_F(ModelsTest, EveryClipHoldsOnlyFiniteNumbers) {
  // The dot product sums the squares of all four parts, so a single NaN or infinity spoils the
  // sum. So does a finite part beyond about 1.8e19, whose square overflows a float.
  const auto isFinite = [](glm::vec4 key) { return std::isfinite(glm::dot(key, key)); };
  for (const auto& model : Resources::LoadAll<Model>("Models")) {
    for (const Clip& clip : model->Clips) {
      for (const ClipChannel& channel : clip.Channels) {
        // ASSERT ends the test at the first bad channel, instead of repeating the failure for each
        // one.
        ASSERT_TRUE(std::ranges::all_of(channel.Values, isFinite)) << model->Name << clip.Name;
      }
    }
  }
}

}  // namespace
}  // namespace kestrel
