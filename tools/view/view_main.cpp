// Draws models through the real renderer into a PNG file, for looking at art without playing.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "kestrel/render/quality.h"
#include "kestrel/render/renderer.h"
#include "kestrel/scene/engine.h"
#include "view/stage.h"

namespace {

using namespace kestrel;

struct Options {
  view::Staging Stage;
  std::string Output = "view.png";
  std::array<int, 2> Size{1280, 720};
  int QualityIndex = Quality::kDefaultIndex;
  bool Transparent = false;
  int TimedFrames = 0;
};

void Describe(CLI::App& app, Options& options) {
  // Options are bound to these fields by reference, so the object must outlive the parsing, and a
  // field that is not given keeps its initial value. The optional ones stay empty, which lets the
  // stage choose a default to suit the kind of camera.
  view::Staging& stage = options.Stage;
  app.add_option("models", stage.Exhibits,
                 "Each is MODEL[@CLIP[:SECONDS]], a resource path or a file, and may go on with "
                 "+NODE=MODEL... to hang another on one of its nodes")
      ->required();
  app.add_option("-o,--output", options.Output, "The PNG file to write");
  app.add_option("--size", options.Size, "Width,height")->delimiter(',');
  app.add_option("--quality", options.QualityIndex, "0 to 2");
  app.add_flag("--transparent", options.Transparent, "No sky and no floor");
  app.add_option("--bench", options.TimedFrames, "Also time this many frames");
  app.add_option("--columns", stage.Columns, "Makes a contact sheet, with a cell for each model");
  app.add_option("--yaw", stage.Yaw, "The camera's; 180 sees a figure from the front");
  app.add_option("--pitch", stage.Pitch, "The camera's; positive looks down");
  app.add_option("--fov", stage.FieldOfView, "Degrees");
  app.add_option("--zoom", stage.Zoom, "Above 1 comes closer than the whole view");
  app.add_option("--eye", stage.Eye, "X,Y,Z: the models then all stand at the origin")
      ->delimiter(',');
  app.add_option("--at", stage.Target, "X,Y,Z to look at from the eye")->delimiter(',');
  app.add_option("--from", stage.EyeNode, "Looks from this node, along its +z");
  app.add_option("--far", stage.FarClip, "The far clip distance");
  app.add_option("--hide", stage.Hidden, "Names of nodes to leave out")->delimiter(',');
}

void PrintFrameTime(Engine& engine, int frames) {
  Renderer::Current().SetDrawsEveryFrame(true);
  // One step before the clock starts keeps the cost of the first frame out of the average. Steps
  // of zero seconds leave the poses where they are, so the same picture is timed throughout.
  engine.Step(0);
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < frames; ++frame) {
    engine.Step(0);
  }
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  // Divides by the count, so the caller must pass more than zero.
  fmt::print("{:.2f} ms a frame\n", spent.count() / frames);
}

Picture DrawCell(const view::Staging& staging, glm::ivec2 size, bool transparent) {
  Renderer& renderer = Renderer::Current();
  // Must come before the stage is set, because the camera's distance is fitted to the screen's
  // proportions.
  renderer.SetScreenSize(size);
  view::SetStage(staging, !transparent);
  Picture picture = renderer.Capture({.Transparent = transparent});
  fmt::print("{} triangles, {} draw calls\n", renderer.Stats().Triangles,
             renderer.Stats().DrawCalls);
  return picture;
}

Picture DrawSheet(const Options& options) {
  const int count = static_cast<int>(options.Stage.Exhibits.size());
  const int columns = options.Stage.Columns;
  Picture sheet(options.Size[0], options.Size[1]);
  // The number of rows is rounded up: 7 models in 3 columns make (7 + 2) / 3 = 3 rows. A sheet of
  // 1280 by 720 then has cells of 426 by 240, and the 2 columns of pixels left over on the right
  // stay unfilled.
  const glm::ivec2 size(sheet.Width / columns, sheet.Height / ((count + columns - 1) / columns));
  for (int i = 0; i < count; ++i) {
    // Each model gets a stage of its own, so it is framed to fill its cell whatever the size of
    // the others.
    view::Staging single = options.Stage;
    single.Exhibits = {options.Stage.Exhibits[i]};
    const Picture cell = DrawCell(single, size, options.Transparent);
    for (int y = 0; y < size.y; ++y) {
      // Copied row by row, since a cell's rows lie apart in the wider sheet. In 3 columns, model 4
      // goes to column 1 and row 1, so its corner is at 426, 240.
      std::copy_n(&cell.At(0, y), size.x,
                  &sheet.At(i % columns * size.x, i / columns * size.y + y));
    }
  }
  return sheet;
}

void Run(const Options& options) {
  // Made first and kept to the end, since the quality, the renderer and the scene are all reached
  // through the current engine.
  Engine engine({.Display = EDisplay::Offscreen});
  Quality::Current().SetIndex(options.QualityIndex);
  SavePng(options.Stage.Columns > 0
              ? DrawSheet(options)
              : DrawCell(options.Stage, {options.Size[0], options.Size[1]}, options.Transparent),
          options.Output);
  // Times whatever stage was set last: after a contact sheet that is the last model alone, at the
  // size of a cell.
  if (options.TimedFrames > 0) {
    PrintFrameTime(engine, options.TimedFrames);
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Draws models into a PNG file.");
  Options options;
  Describe(app, options);
  // Returns from main by itself when the arguments are bad or help is asked for, so no engine is
  // started then.
  CLI11_PARSE(app, argc, argv);
  try {
    Run(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
