/*
 * Draws boxes, masks and text on an offscreen display, captures the frame and reads its pixels.
 * The fixture covers the screen in black first, so a pixel's red value tells how much of a red
 * shape reached it.
 */
#include "content/kit/labels.h"
#include "content/kit/panels.h"
#include "kestrel/render/renderer.h"
#include "testing/ui_test.h"

namespace ringfall::content {
namespace {

const Color kRed{1, 0, 0, 1};

class PaintingTest : public UiTest {
 protected:
  PaintingTest() : UiTest({.Display = EDisplay::Offscreen}) {
    AddBox(_screen, "Black", {0, 0, 0, 1});
  }

  // Offsets from the middle of the screen, y up.
  static std::vector<int> RedAt(std::initializer_list<glm::ivec2> offsets) {
    const Picture picture = Renderer::Current().Capture();
    std::vector<int> reds;
    for (const glm::ivec2& offset : offsets) {
      // Picture rows count from the top, so the upward offset is subtracted.
      reds.push_back(picture.At(640 + offset.x, 360 - offset.y).r);
    }
    return reds;
  }
};

TEST_F(PaintingTest, AClockwiseFillStartsAtTheTop) {
  Image& dial = AddBox(_screen, "Dial", kRed).Size(200).Get<Image>();
  dial.Shape.Fill = EFill::Clockwise;
  for (int quarters = 0; quarters <= 4; ++quarters) {
    dial.SetFillAmount(quarters / 4.0f);
    std::vector<int> expected(4, 0);
    std::fill_n(expected.begin(), quarters, 255);
    // The points go clockwise from the upper right, so after n quarters the first n are red.
    EXPECT_EQ(RedAt({{50, 50}, {50, -50}, {-50, -50}, {-50, 50}}), expected);
  }
}

TEST_F(PaintingTest, MasksAndGroupsApplyToDescendants) {
  const Widget porthole = AddArea(_screen, "Porthole").Size(200).Clipped(theme::kRound);
  porthole.Get<CanvasGroup>().SetAlpha(0.2f);
  AddBox(AddArea(porthole, "Holder"), "Sheet", kRed).Size(600);
  // 0.2 of 255 is 51. The point at 85, 85 lies within the square but about 120 from the middle,
  // outside the radius of 100.
  EXPECT_EQ(RedAt({{0, 0}, {95, 0}, {85, 85}, {105, 0}}), (std::vector{51, 51, 0, 0}));
}

TEST_F(PaintingTest, TextTakesTheColourOfItsTags) {
  AddHeading(_screen, "Stems", "Г<color=blue>Г</color>").FontSize(400);
  const Picture picture = Renderer::Current().Capture();
  EXPECT_GT(std::ranges::count(picture.Pixels, Rgba8(255)), 5000);
  EXPECT_GT(std::ranges::count(picture.Pixels, Rgba8(0, 0, 255, 255)), 5000);
}

}  // namespace
}  // namespace ringfall::content
