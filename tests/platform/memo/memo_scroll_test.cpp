// Scrolling: the scroll events fire after the control has scrolled, for the user's scroll bars
// and for scroll messages; moving the view by other means fires none.
#include <QScrollBar>
#include <QTest>

#include "tests/platform/memo/memo_fixture.h"

namespace {
// Each handler stores the position it finds at the moment it is called, not merely that it was
// called. A test can therefore tell an event fired after the scroll (1) from one fired before it
// (0).
class MemoScroll : public MemoFixture {
 protected:
  void SetUp() override {
    MemoFixture::SetUp();
    std::string text;
    for (int i = 0; i < 300; ++i) text += "line " + std::to_string(i) + "\r\n";
    memo->SetText(text);
    memo->OnVScroll = [this](TObject* sender) {
      EXPECT_EQ(sender, memo);
      vertical.push_back(Send(EM_GETFIRSTVISIBLELINE));
    };
    memo->OnHScroll = [this](TObject*) { horizontal.push_back(Edit()->horizontalScrollBar()->value()); };
    gui::Pump();
  }
  // Clicks the arrow at the far end of a scroll bar.
  void ClickFarArrow(QScrollBar* bar) {
    QPoint p = bar->orientation() == Qt::Vertical ? QPoint(bar->width() / 2, bar->height() - 4)
                                                  : QPoint(bar->width() - 4, bar->height() / 2);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, p);
    gui::Pump();
  }

  std::vector<int> vertical, horizontal;
};

TEST_F(MemoScroll, TheScrollBarFiresOnVScrollAfterScrolling) {
  ASSERT_EQ(Send(EM_GETFIRSTVISIBLELINE), 0);
  ClickFarArrow(Edit()->verticalScrollBar());
  ASSERT_FALSE(vertical.empty());
  EXPECT_EQ(vertical.front(), 1) << "the handler sees the view already moved";
  EXPECT_TRUE(horizontal.empty());
  Edit()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  gui::Pump();
  EXPECT_GT(vertical.back(), 1);
}

TEST_F(MemoScroll, AScrollMessageScrollsFirstAndFiresOnce) {
  Send(WM_VSCROLL, SB_LINEDOWN, 0);
  ASSERT_EQ(vertical.size(), 1u);
  EXPECT_EQ(vertical[0], 1);
  Send(WM_VSCROLL, SB_THUMBPOSITION, LPARAM(MAKELONG(40, 0)));
  EXPECT_EQ(vertical.back(), 40);
  gui::Pump();
  EXPECT_EQ(vertical.size(), 2u) << "the widget does not report the program's own scrolling again";
}

TEST_F(MemoScroll, MovingTheViewOtherwiseFiresNoScrollEvent) {
  // Line counts are relative here: 0 + 5 = 5, then 5 - 2 = 3.
  Send(EM_LINESCROLL, 0, 5);
  EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 5);
  Send(EM_LINESCROLL, 0, -2);
  EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 3);
  memo->SetRow(200);
  gui::Pump();
  EXPECT_GT(Send(EM_GETFIRSTVISIBLELINE), 150);
  EXPECT_TRUE(vertical.empty());
}

TEST_F(MemoScroll, SelectingWithoutScrollingKeepsTheView) {
  int end = memo->GetTextLen();
  Select(end, end, true);
  EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 0);
  EXPECT_EQ(memo->SelStart(), end);
  Select(end, end, false);
  EXPECT_GT(Send(EM_GETFIRSTVISIBLELINE), 250);
}

TEST_F(MemoScroll, TheHorizontalBarFiresOnHScroll) {
  NoWrap();
  // Unwrapped, this one line is far wider than the control, which gives the horizontal bar a range
  // to move in.
  memo->SetText(std::string(2000, 'w'));
  gui::Pump();
  ClickFarArrow(Edit()->horizontalScrollBar());
  ASSERT_FALSE(horizontal.empty());
  EXPECT_GT(horizontal.front(), 0);
  EXPECT_TRUE(vertical.empty());
}
}  // namespace
