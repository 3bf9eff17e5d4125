#include "assetgen/generators.h"
#include "assetgen/kit/model.h"
#include "assetgen/kit/shapes.h"

namespace assetgen {

void GenerateProps(const Output& output) {
  Model barrel{{"Barrel"}};
  barrel.Root.Draw(Cylinder(0.4f, 1.1f, 10, palette::kRed));
  output.Write("Props/Barrel", barrel);
}

}  // namespace assetgen
