/*
 * Checks that the map selector steps through the enabled maps and copes with having none. Start
 * feeds a table through the resource text into the map data provider, builds the view in the
 * current scene, binds it and only then initializes the selector. Button clicks are raised
 * directly on the view, and the result is read as a key and as text.
 */
#include "content/screens/lobby/room_creator_screen.h"
#include "core/providers/resource_provider.h"
#include "kestrel/io/resources.h"
#include "kestrel/scene/scenes.h"
#include "testing/engine_test.h"

namespace ringfall::lobby {
namespace {

class MapSelector : public EngineTest {
 protected:
  void Start(const std::string& table) {
    // The text has to be in place before LoadData asks for it by the same path.
    Resources::AddText("Jsons/Maps", table);
    _maps->LoadData("Jsons/Maps");
    Scenes::Current().Assemble([this] { _view = content::AddRoomCreator().MapSelector; });
    core::BinderExtension::Bind(_selector, _view);
    _selector->Initialize();
  }

  EMapType After(const Handle<Button>& button) {
    button->OnClick();
    return _selector->GetCurrentMapKey();
  }

  std::shared_ptr<core::IKestrelResourceProvider> _resources =
      std::make_shared<core::KestrelResourceProvider>();
  std::shared_ptr<IMapInfoDataProvider> _maps = std::make_shared<MapInfoDataProvider>(_resources);
  std::shared_ptr<IMapSelector> _selector =
      std::make_shared<MapSelectorController>(_maps, _resources);
  Handle<MapSelectorControllerView> _view;
};

TEST_F(MapSelector, StepsRoundTheEnabledMaps) {
  // Map01 has no Enabled field and is passed over, which leaves Map03 first and Map02 last. Left
  // from Map03 therefore wraps to Map02, and right from Map02 wraps to Map03.
  Start(R"([{"Key":"Map01"},
            {"Key":"Map03","Name":"MAP_ISLAND","Description":"OK","IconName":"Game","Enabled":true},
            {"Key":"Map02","Name":"OK","Description":"OK","IconName":"Missing","Enabled":true}])");
  EXPECT_EQ(_selector->GetCurrentMapKey(), EMapType::Map03);
  EXPECT_EQ(_view->MapNameText->GetText(), "The Island");
  EXPECT_EQ(After(_view->LeftButton), EMapType::Map02);
  EXPECT_EQ(_view->MapNameText->GetText(), "OK");
  EXPECT_EQ(After(_view->RightButton), EMapType::Map03);
  EXPECT_EQ(After(_view->RightButton), EMapType::Map02);
}

TEST_F(MapSelector, ShowsNothingWithoutAnEnabledMap) {
  Start(R"([{"Key":"Map02","Name":"MAP_ISLAND"}])");
  // Map01 is the answer when nothing is enabled; the table does not even name it.
  EXPECT_EQ(After(_view->LeftButton), EMapType::Map01);
  EXPECT_EQ(_view->MapNameText->GetText(), "");
}

}  // namespace
}  // namespace ringfall::lobby
