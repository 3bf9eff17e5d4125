/*
 * Lays out a small town around the island's origin: a square with a fountain, four streets that
 * leave it at right angles, house plots beside them and some larger buildings on fixed spots.
 * BuildVillage hands one Island to the helpers in turn, and they add props and ground paint to it
 * rather than return anything. Houses come from the plot table, and BuildPlot gives each the same
 * paths and yard, turned with the house.
 */
#include "assetgen/worlds/places/game_island.h"
#include "assetgen/worlds/scenery/buildings.h"
#include "assetgen/worlds/scenery/camp.h"
#include "assetgen/worlds/scenery/landmarks.h"
#include "assetgen/worlds/scenery/nature.h"
#include "assetgen/worlds/scenery/supplies.h"

namespace assetgen::worlds {
namespace {

using namespace palette;

constexpr float kSquareRadius = 15;

struct Plot {
  vec2 Place;
  float Yaw;
  // Takes any builder with wall and roof colours, but BuildPlot's yard offsets fit a house about 7
  // deep.
  Prop (*House)(Color walls, Color roof);
  Color Walls;
  Color Roof;
};

constexpr Color kTerracotta = Hex(0xd8643c);
constexpr Color kSlate = Hex(0x4f74a8);
constexpr Color kMoss = Hex(0x3f9c8c);

// Houses along the x street stand at z 13 or -13 and those along the z street at x 13 or -13, with
// a yaw that turns the front to the street.
constexpr Plot kPlots[] = {
    {{-24, 13}, 180, Townhouse, Hex(0xf6cf6a), kTerracotta},
    {{-41, 13}, 180, Cottage, kWhite, kSlate},
    {{-58, 13}, 180, Cottage, Hex(0xf4b89a), kMoss},
    {{24, 13}, 180, Townhouse, Hex(0x9cd0e8), kSlate},
    {{40, 13}, 180, Cottage, kCream, kTerracotta},
    {{-24, -13}, 0, Cottage, Hex(0xb8e0c0), kTerracotta},
    {{-42, -13}, 0, Townhouse, Hex(0xf2a49a), kSlate},
    {{24, -13}, 0, Townhouse, kWhite, kRed},
    {{-13, 28}, 90, Cottage, Hex(0xf8e08e), kMoss},
    {{-13, 46}, 90, Townhouse, Hex(0xc8b4e4), kTerracotta},
    {{13, 52}, 270, Cottage, kWhite, kRed},
    {{-13, -29}, 90, Townhouse, Hex(0xf6b060), kMoss},
    {{-13, -48}, 90, Cottage, Hex(0x9cd0e8), kTerracotta},
};

void BuildPlot(Island& island, const Plot& plot) {
  const vec2 front = Heading(plot.Yaw);
  const vec2 side = Heading(plot.Yaw + 90);
  // Maps yard coordinates, x sideways and z towards the front, to the island, so one layout serves
  // every yaw.
  const auto at = [&](float x, float z) { return plot.Place + side * x + front * z; };
  island.Put(plot.House(plot.Walls, plot.Roof), plot.Place, plot.Yaw);
  // Starts at 3, inside the front wall at 3.5 or 3.7, so no gap shows at the door.
  island.Paint({at(0, 3), at(0, 8), 2.2f, Island::kPavement, false, Island::kPaving});
  island.Paint({at(1.2f, -3), at(1.2f, -6), 2.2f, Island::kDirt, true, Island::kSoil});
  island.Put(RailFence(kWhite), at(3.6f, 6.8f), plot.Yaw);
  island.Put(Hedge(), at(-3.6f, 6.6f), plot.Yaw);
  island.Put(Bush(kLeaf), at(5.2f, 3.4f), plot.Yaw);
  island.Put(Crate(1.1f), at(-3.6f, -4.8f), plot.Yaw + 12);
}

void BuildSquare(Island& island) {
  constexpr int kLayer = Island::kMarkings;
  // A stroke of no length and width 30 reaches 15 from the centre. Going from wide to narrow
  // leaves a rim of the colour before, here 1 wide.
  island.Paint({{}, {}, 2 * kSquareRadius, Hex(0xc9a888), false, kLayer});
  island.Paint({{}, {}, 2 * kSquareRadius - 2, Hex(0xe2d6bc), false, kLayer});
  island.Paint({{}, {}, 13, Hex(0xc9a888), false, kLayer});
  island.Paint({{}, {}, 11, Hex(0xd8ccb4), false, kLayer});
  // Begins at 3.2, the fountain's outer radius.
  island.Flagstones({0, 0}, {3.2f, kSquareRadius - 1});
  island.Put(Fountain(), {0, 0});
  // Yaws 45, 135, 225 and 315 fall between the streets and keep them clear.
  float yaw = 45;
  for (const Color stripes : {kRed, kBlue, kOrange, kTeal}) {
    island.Put(MarketStall(stripes), Heading(yaw) * 12.0f, yaw + 180);
    island.Put(Bench(), Heading(yaw) * 6.0f, yaw);
    island.Put(LeafyTree(stripes == kRed ? Hex(0xf6a8c4) : Hex(0x7cc24a)), Heading(yaw) * 18.5f,
               yaw, 0.9f);
    yaw += 90;
  }
}

void BuildStreets(Island& island) {
  for (const float yaw : {0, 90, 180, 270}) {
    const vec2 along = Heading(yaw);
    const vec2 kerb = Heading(yaw + 90) * 4.8f;
    // Starts at 14.5, half a unit inside the square, so the surfaces overlap.
    island.Street(along * (kSquareRadius - 0.5f), along * (yaw == 0 ? 62.0f : 72.0f));
    for (const float distance : {17, 34, 51}) {
      island.Put(StreetLamp(), along * distance + kerb);
      island.Put(StreetLamp(), along * distance - kerb);
    }
    const vec3 gate = Raised(along * 17.0f, kTownLevel);
    // The kerb offsets already carry the street's direction; a yaw here would turn the bunting
    // twice.
    island.PutAt(Bunting(Raised(kerb, 4.2f), Raised(-kerb, 4.2f)), gate);
  }
  island.Put(Car(kRed), {-31, 2.2f}, 268);
  island.Put(Car(kYellow), {30, -2.1f}, 95);
  island.Put(Car(kBlue), {2.1f, 39}, 4);
  island.Put(Car(kTeal), {-2, -38}, 172);
  island.Put(Truck(kOrange), {-55, -1.8f}, 84);
  island.Put(ConcreteBarrier(), {46, 1.6f}, 80);
  island.Put(ConcreteBarrier(), {1.5f, -57}, 10);
}

}  // namespace

void BuildVillage(Island& island) {
  BuildSquare(island);
  BuildStreets(island);
  for (const Plot& plot : kPlots) {
    BuildPlot(island, plot);
  }
  island.Put(Chapel(), {17, 31}, 180);
  // Spans x 5 to 11, which takes it under the chapel's end wall at x 10.
  island.Pave({8, 31}, {6, 3}, Island::kPavement);
  island.Row(StoneWall(), {29, 24}, {29, 33}, 3);
  island.Row(StoneWall(), {14, 41}, {26, 41}, 3);
  island.Put(FuelStation(), {58, 19}, 180);
  island.Slabs({58, 14.5f}, {17, 18}, 3);
  island.Put(WaterTower(), {-32, 32});
  island.Put(Watchtower(), {42, 40}, 225);
}

}  // namespace assetgen::worlds
