// The help viewer's window as a user sees it at small sizes: its buttons whole, its text clear of
// the edge.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTextCursor>
#include <QTextBrowser>

#include "platform/winhelp/help_window.h"
#include "tests/support/gui.h"
#include "tests/support/launch.h"

namespace {
using launch::MorvaHlp;

TEST(HelpViewerLayout, ButtonsStayWholeAndTheTextKeepsAMargin) {
  HelpWindow window;
  ASSERT_TRUE(window.OpenFile(QString::fromStdString(MorvaHlp())));
  window.ShowTopic(0);
  window.show();
  for (int width : {560, 400, 300, 200}) {
    SCOPED_TRACE(width);
    window.resize(width, 300);
    gui::Pump();
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
      if (!b->isVisible() || b->window() != &window) continue;
      SCOPED_TRACE(b->text().toStdString());
      EXPECT_GE(b->width(), b->sizeHint().width());
      EXPECT_LE(b->mapTo(&window, QPoint(b->width(), 0)).x(), window.width());
    }
  }
  auto* body = window.findChild<QTextBrowser*>();
  ASSERT_NE(body, nullptr);
  EXPECT_GE(body->cursorRect(QTextCursor(body->document())).left(), 10) << "the first character's place";
}
}  // namespace
