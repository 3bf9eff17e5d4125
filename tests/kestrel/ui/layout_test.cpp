/*
 * Places areas on the screen and compares the resulting rectangles, in pixels with y up, with
 * figures worked out by hand. The tests change an input, such as the screen size or a child's
 * activity, and read the layout again without stepping a frame.
 */
#include "content/kit/fields.h"
#include "content/kit/lists.h"
#include "kestrel/render/renderer.h"
#include "testing/ui_test.h"

namespace ringfall::content {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsFollowTheScreen) {
  const Widget corner = AddArea(_screen, "Corner").Size(100, 50).At(kTopRight).Margin(20);
  struct Case {
    glm::ivec2 Screen;
    Rect Expected;
  };
  // Sizes and margins scale by the smaller of width / 1280 and height / 720. At 640 by 480 that is
  // 0.5, so the margin of 20 becomes 10 and the right edge is 630; at 3360 by 1440 it is 2.
  for (const auto& [screen, expected] :
       {Case{{1280, 720}, {{1160, 650}, {1260, 700}}}, Case{{640, 480}, {{580, 445}, {630, 470}}},
        Case{{3360, 1440}, {{3120, 1300}, {3320, 1400}}}}) {
    Renderer::Current().SetScreenSize(screen);
    EXPECT_EQ(corner.Transform().ScreenRect(), expected) << screen.x;
    EXPECT_EQ(_screen.Transform().ScreenRect(), (Rect{{0, 0}, screen}));
  }
}

TEST_F(LayoutTest, ARowSharesWhatItsSizedChildrenLeave) {
  const Widget row = AddArea(_screen, "Row").At(kBottomLeft).Size(500, 100).Row(10, 20);
  const Widget fixed = AddArea(row, "Fixed").Size(140, 30);
  const Widget single = AddArea(row, "Single");
  const Widget twice = AddArea(row, "Twice").Weight(2);

  // Padding of 20 and two gaps of 10 leave 440, and Fixed takes 140. The other 300 is shared 1 to
  // 2, giving 100 and 200. Without Fixed there is one gap, and 450 splits into 150 and 300.
  EXPECT_VEC2(fixed.Transform().ScreenRect().Min, 20, 35);
  EXPECT_VEC2(single.Transform().Size(), 100, 60);
  EXPECT_VEC2(twice.Transform().ScreenRect().Max, 480, 80);
  fixed.Inactive();
  EXPECT_VEC2(single.Transform().Size(), 150, 60);
}

TEST_F(LayoutTest, MovingUnderAnotherParentKeepsThePlaceOnScreen) {
  const Widget slot = AddArea(_screen, "Slot").Size(80).At(kTopLeft, {200, -100});
  RectTransform& picture = AddArea(slot, "Picture").Margin(10).Transform();
  const Rect before = picture.ScreenRect();

  picture.MoveUnder(_screen.Object());
  EXPECT_EQ(picture.ScreenRect(), before);
  picture.SetScreenPosition({640, 100});
  EXPECT_VEC2(picture.ScreenRect().Center(), 640, 100);
}

TEST_F(LayoutTest, TextWrapsShrinksAndSkipsColourTags) {
  Text& text = AddLabel(_screen, "Label", "Подключение к серверу").Size(120, 200).Get<Text>();
  const Vec2 shrunk = text.LetterBounds().Size();
  EXPECT_LE(shrunk.x, 120.01f);
  EXPECT_LT(shrunk.y, theme::kBodySize);

  text.Format.Wrap = true;
  EXPECT_LE(text.LetterBounds().Size().x, 120.01f);
  EXPECT_GT(text.LetterBounds().Size().y, 2 * shrunk.y);

  text.SetText("50");
  const Rect plain = text.LetterBounds();
  text.SetText("<color=yellow>50</color>");
  EXPECT_EQ(text.LetterBounds(), plain);
}

}  // namespace
}  // namespace ringfall::content
