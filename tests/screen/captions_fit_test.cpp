// The captions of every window fit where the designs put them: the platform's stand-ins for the
// designs' fonts are no wider than the Windows fonts the designs were laid out with.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "editor/quinvel.h"
#include "platform/qt/qt_peer.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/stdctrls_button.h"
#include "platform/win/drives.h"
#include "setup/installer.h"
#include "tests/support/gui.h"

namespace {
// The room a caption needs beside what a check box or radio button draws before it.
int IndicatorRoom(QAbstractButton* b) {
  QStyleOptionButton opt;
  opt.initFrom(b);
  bool radio = qobject_cast<QRadioButton*>(b);
  return b->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &opt, b) +
         b->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, &opt, b);
}

struct Clipped {
  std::string where;
  int need, room;
};

// The width the caption of c needs and the width its control gives it; need 0 for no caption.
std::pair<int, int> NeedAndRoom(TControl* c, QWidget* w) {
  std::string caption = StripHotkey(c->Caption());
  if (caption.empty() || !w) return {0, 0};
  int text = QFontMetrics(w->font()).horizontalAdvance(ToQ(caption));
  // Labels and panels draw through the canvas, which sets text without kerning, in whole pixels.
  QFont painted = w->font();
  painted.setKerning(false);
  painted.setHintingPreference(QFont::PreferFullHinting);
  painted.setStyleStrategy(QFont::StyleStrategy(painted.styleStrategy() | QFont::NoAntialias));
  int paintedText = QFontMetrics(painted).horizontalAdvance(ToQ(caption));
  if (auto* label = dynamic_cast<TLabel*>(c)) {
    if (label->WordWrap()) return {0, 0};
    return {paintedText, c->Width()};
  }
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) return {text + IndicatorRoom(b), c->Width()};
    int glyph = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    return {text + glyph + 4, c->Width()};
  }
  if (qobject_cast<QGroupBox*>(w)) return {text + 16, c->Width()};
  if (dynamic_cast<TPanel*>(c)) return {paintedText + 4, c->Width()};
  return {0, 0};
}

void Walk(TWinControl* parent, const std::string& form, std::vector<Clipped>& out, int& checked) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    auto [need, room] = NeedAndRoom(c, gui::WidgetOf(c));
    if (need > 0) {
      ++checked;
      if (need > room) out.push_back({form + "." + c->Name() + " \"" + c->Caption() + "\"" + (dynamic_cast<TLabel*>(c) && dynamic_cast<TLabel*>(c)->AutoSize() ? " auto" : ""), need, room});
    }
    if (auto* win = dynamic_cast<TWinControl*>(c)) Walk(win, form, out, checked);
  }
}

void ExpectEveryCaptionFits() {
  std::vector<Clipped> clipped;
  int checked = 0;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* form = dynamic_cast<TForm*>(ControlOf(top)); form && ControlOf(top) && gui::WidgetOf(form) == top)
      Walk(form, form->Name(), clipped, checked);
  EXPECT_GT(checked, 10) << "the walk reached the windows' captions";
  for (const Clipped& c : clipped) ADD_FAILURE() << c.where << " needs " << c.need << " px, has " << c.room;
}

TEST(CaptionsFit, EveryWindowOfTheEditor) {
  gui::UseTestProgramDirWithoutTips();
  CreateQuinvelWindows();
  gui::Pump();
  ExpectEveryCaptionFits();
}

TEST(CaptionsFit, EveryWindowOfTheInstaller) {
  SetProgramFileName(HostToDos(gui::TestDir()) + "\\SETUP.EXE");
  setup::CreateSetupWindows();
  gui::Pump();
  ExpectEveryCaptionFits();
}
}  // namespace
