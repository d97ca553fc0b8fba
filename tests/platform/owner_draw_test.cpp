// Owner-drawn list boxes in a real window: the widget set has every visible item drawn by the
// list box, on a canvas prepared with the list's font and the item's selection colours.
#include <gtest/gtest.h>

#include <map>

#include "platform/vcl/forms.h"
#include "platform/vcl/listbox.h"
#include "tests/support/gui.h"

namespace {
struct Drawn {
  TRect rect;
  TOwnerDrawState state;
  TColor brush, font;
};

class OwnerDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(Application);
    form->SetBounds(0, 0, 300, 200);
    box = new TListBox(form);
    box->SetParent(form);
    box->SetBounds(10, 10, 200, 120);
    box->SetColor(clWhite);
    for (const char* s : {"eins", "zwei", "drei"}) box->Items().Add(s);
    box->OnDrawItem = [this](TWinControl*, int index, TRect rect, TOwnerDrawState state) {
      drawn[index] = {rect, state, box->Canvas().Brush().Color(), box->Canvas().Font().Color()};
      box->Canvas().FillRect(rect);
    };
  }
  void TearDown() override { delete form; }
  void ShowAndPaint() {
    form->Show();
    gui::Pump(50);
  }
  TForm* form = nullptr;
  TListBox* box = nullptr;
  std::map<int, Drawn> drawn;
};
}  // namespace

TEST_F(OwnerDraw, AStandardListDrawsItsOwnItems) {
  ShowAndPaint();
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(gui::ItemText(box, 1), "zwei");
}

TEST_F(OwnerDraw, EveryItemIsDrawnInItsRowWithTheColoursOfItsState) {
  box->SetStyle(lbOwnerDrawFixed);
  box->SetItemIndex(1);
  ShowAndPaint();
  ASSERT_EQ(drawn.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    TRect r = gui::ItemRect(box, i);
    EXPECT_EQ(drawn[i].rect.Left, r.Left) << i;
    EXPECT_EQ(drawn[i].rect.Top, r.Top) << i;
    EXPECT_EQ(drawn[i].rect.Width(), r.Width()) << i;
    EXPECT_EQ(drawn[i].rect.Height(), r.Height()) << i;
  }
  EXPECT_TRUE(drawn[1].state & odSelected);
  EXPECT_EQ(drawn[1].brush, clHighlight);
  EXPECT_EQ(drawn[1].font, clHighlightText);
  EXPECT_FALSE(drawn[0].state & odSelected);
  EXPECT_EQ(drawn[0].brush, clWhite);
  EXPECT_EQ(drawn[0].font, box->Font().Color());
  // Screen readers still read the texts.
  EXPECT_EQ(gui::ItemText(box, 2), "drei");
  // Outside a drawing the canvas has no surface.
  EXPECT_FALSE(box->Canvas().HasSurface());
}

TEST_F(OwnerDraw, ChoosingAnItemRedrawsItSelected) {
  box->SetStyle(lbOwnerDrawFixed);
  ShowAndPaint();
  drawn.clear();
  gui::ClickItem(box, 2);
  gui::Pump(50);
  EXPECT_EQ(box->ItemIndex(), 2);
  ASSERT_TRUE(drawn.count(2));
  EXPECT_TRUE(drawn[2].state & odSelected);
}
