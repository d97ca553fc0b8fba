// The memo's mouse and page keys as Windows' edit control has them, not as Qt's text edit.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "tests/platform/memo/memo_fixture.h"

namespace {
class MemoHabits : public MemoFixture {
 protected:
  QPoint PointOf(int position) {
    QTextCursor c(Edit()->document());
    c.setPosition(position);
    return Edit()->cursorRect(c).center();
  }
  int CaretLine() { return Send(EM_LINEFROMCHAR, WPARAM(-1)); }
  int TopLine() { return Send(EM_GETFIRSTVISIBLELINE); }
  static std::string Lines(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += (i ? "\r\n" : "") + std::string("Zeile ") + std::to_string(i);
    return text;
  }
};

// Windows sees a third click as a plain click: it places the caret, where Qt selects the line.
TEST_F(MemoHabits, ThirdClickPlacesTheCaret) {
  memo->SetText("eins zwei\r\ndrei");
  gui::Pump();
  QPoint at = PointOf(7);
  QTest::mouseDClick(Edit()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  ASSERT_EQ(memo->SelText(), "zwei");
  QTest::mouseClick(Edit()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  gui::Pump();
  EXPECT_EQ(memo->SelLength(), 0);
  EXPECT_EQ(memo->SelStart(), 7);
}

// PageDown scrolls a page and moves the caret as many lines, also where the view cannot follow;
// PageUp likewise at the top.
TEST_F(MemoHabits, PageKeysMoveTheCaretByAPageUpToTheEnds) {
  NoWrap();
  memo->SetText(Lines(100));
  gui::Focus(memo);
  Select(Send(EM_LINEINDEX, 5), Send(EM_LINEINDEX, 5));
  gui::PressVirtualKey(memo, VK_NEXT);
  gui::Pump();
  int page = TopLine();
  ASSERT_GT(page, 5);
  EXPECT_EQ(CaretLine(), 5 + page);

  Send(EM_LINESCROLL, 0, 100);  // the last page in view
  int top = TopLine();
  int line = 99 - page / 2;
  Select(Send(EM_LINEINDEX, line), Send(EM_LINEINDEX, line));
  gui::PressVirtualKey(memo, VK_NEXT);
  gui::Pump();
  EXPECT_EQ(TopLine(), top);
  EXPECT_EQ(CaretLine(), 99);

  Send(EM_LINESCROLL, 0, -100);
  Select(Send(EM_LINEINDEX, 3) + 2, Send(EM_LINEINDEX, 3) + 2);
  gui::PressVirtualKey(memo, VK_PRIOR, ssShift);
  gui::Pump();
  EXPECT_EQ(CaretLine(), 0);
  EXPECT_EQ(memo->SelText(), "Zeile 0\r\nZeile 1\r\nZeile 2\r\nZe");
}

// Windows' edit control pastes nothing with the middle button; Qt pastes the X selection there.
TEST_F(MemoHabits, MiddleButtonPastesNothing) {
  QClipboard* clip = QApplication::clipboard();
  if (!clip->supportsSelection()) GTEST_SKIP() << "the widget set has no selection clipboard";
  clip->setText("Auswahl", QClipboard::Selection);
  memo->SetText("eins");
  gui::Pump();
  QTest::mouseClick(Edit()->viewport(), Qt::MiddleButton, Qt::NoModifier, PointOf(2));
  gui::Pump();
  EXPECT_EQ(memo->GetText(), "eins");
}
// The control hears of the mouse after the text has acted on it (OnMouseDown sees the caret the
// click placed), at the point in the control rather than in the text area; a release outside is
// no click, and without a popup menu the context menu request goes on to the parent.
TEST_F(MemoHabits, TheControlGetsTheMouseAfterTheTextAtItsOwnPoint) {
  memo->SetText("eins zwei\r\ndrei");
  gui::Pump();
  std::string log;
  int caretAtDown = -1;
  TPoint down{-1, -1};
  memo->OnMouseDown = [&](TObject*, TMouseButton, TShiftState shift, int x, int y) {
    log += shift & ssDouble ? "D(2)" : "D";
    caretAtDown = memo->SelStart();
    down = {x, y};
  };
  memo->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { log += "U"; };
  memo->OnClick = [&](TObject*) { log += "C"; };
  memo->OnDblClick = [&](TObject*) { log += "2"; };
  QWidget* view = Edit()->viewport();
  const QPoint at = PointOf(7);
  const QPoint inControl = view->mapTo(Edit(), at);
  ASSERT_NE(at, inControl) << "the text area lies inside the control's frame";

  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(log, "DCU");
  EXPECT_EQ(caretAtDown, 7);
  EXPECT_EQ(down.x, inControl.x());
  EXPECT_EQ(down.y, inControl.y());

  log.clear();
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view, &dbl);
  EXPECT_EQ(log, "2D(2)");
  EXPECT_EQ(memo->SelText(), "zwei");

  log.clear();
  QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, PointOf(2));
  QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(Edit()->width() + 10, at.y()));
  EXPECT_EQ(log, "DU");

  QPointF p(at);
  QEnterEvent enter(p, p, view->mapToGlobal(p));
  QApplication::sendEvent(Edit(), &enter);
  EXPECT_EQ(MouseControl(), memo);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(Edit(), &leave);
  EXPECT_EQ(MouseControl(), nullptr);

  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
  QApplication::sendEvent(view, &menu);
  EXPECT_FALSE(menu.isAccepted());
}
}  // namespace
