// The labelled edit box on a real window: where its label goes, what moves it and what does not.
#include <gtest/gtest.h>

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/sysutils.h"
#include "tests/support/gui.h"
#include "wizards/dirdlg.h"
#include "wizards/labeledit.h"

// Called by the dialog test before it constructs a TDirDlg; the other tests here build their
// controls in code.
void Register_quinvel_resources();

namespace {
// Gives each test a fresh form with one edit whose left edge is 120, top 40 and height 20. The
// expected label positions below are worked out from these numbers.
class LabelEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetClientWidth(300);
    form->SetClientHeight(200);
    // The form owns the edit, so deleting the form in TearDown frees it. A test may still delete
    // the edit or its label first, because a destroyed component leaves its owner's list.
    edit = new TLabelEdit(form);
    edit->SetParent(form);
    edit->SetBounds(120, 40, 100, 20);
    edit->SetLabelCaption("&Verzeichnis:");
  }
  void TearDown() override { delete form; }
  // Gives the label a fixed height, as a design with another font would.
  void LabelHeight(int h) {
    // Automatic sizing goes off first, or the label would take its height from the font again.
    edit->Label()->SetAutoSize(false);
    edit->Label()->SetHeight(h);
    edit->UpdateLabelPosition();
  }
  TForm* form = nullptr;
  TLabelEdit* edit = nullptr;
};

TEST_F(LabelEditTest, ANewEditWithoutAWindowHasItsHiddenDefaultLabel) {
  TLabelEdit alone(nullptr);
  EXPECT_EQ(alone.GetLabelCaption(), "Edit label");
  EXPECT_EQ(alone.Label()->Parent(), nullptr);
  EXPECT_EQ(alone.LabelAlignment(), laLeft);
  EXPECT_EQ(alone.Gap(), 6);
  EXPECT_EQ(alone.Label()->FocusControl(), &alone);
}

TEST_F(LabelEditTest, LeftLabelIsCentredWithItsRightEdgeGapPixelsAway) {
  EXPECT_EQ(edit->Label()->Parent(), form);
  LabelHeight(13);
  // The spare height is halved: 40 + (20 - 13) / 2 = 43.
  EXPECT_EQ(edit->Label()->Top(), 43);
  EXPECT_EQ(edit->Label()->Left() + edit->Label()->Width(), 120 - 6);
  LabelHeight(23);
  // The division truncates towards zero, so a label taller than the edit starts at 40 - 1 = 39;
  // rounding down would give 38.
  EXPECT_EQ(edit->Label()->Top(), 39);  // -3 div 2 is -1
  // With automatic sizing back on, a longer caption widens the label. The right edge has to stay
  // at 120 - 6 = 114, so the left edge must give way.
  edit->Label()->SetAutoSize(true);
  int width = edit->Label()->Width();
  edit->SetLabelCaption("Ein viel breiterer Text:");
  EXPECT_GT(edit->Label()->Width(), width);  // it grows to the left
  EXPECT_EQ(edit->Label()->Left() + edit->Label()->Width(), 114);
}

TEST_F(LabelEditTest, TopLabelSitsGapPixelsAboveFlushLeft) {
  edit->SetBounds(24, 40, 241, 20);
  edit->SetLabelAlignment(laTop);
  LabelHeight(13);
  EXPECT_EQ(edit->Label()->Left(), 24);
  // Edit top less gap less label height: 40 - 6 - 13 = 21.
  EXPECT_EQ(edit->Label()->Top(), 21);
  edit->SetGap(0);
  EXPECT_EQ(edit->Label()->Top() + edit->Label()->Height(), 40);
}

TEST_F(LabelEditTest, ANegativeGapIsRefusedAndMovesNothing) {
  // Above the edit the gap decides the label's Top, so a refused gap that still moved the label
  // would show there. For a label on the left, Top does not depend on the gap.
  edit->SetLabelAlignment(laTop);
  int top = edit->Label()->Top();
  try {
    edit->SetGap(-1);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Displayment must be positive.");
  }
  EXPECT_EQ(edit->Gap(), 6);
  EXPECT_EQ(edit->Label()->Top(), top);
}

TEST_F(LabelEditTest, SameCaptionOrAlignmentDoesNotMoveTheLabel) {
  // Puts the label by hand where the placing rule would not, so any new placement shows. The three
  // setters with unchanged values must leave it at 3; only the gap of 7 brings its right edge to
  // 113.
  edit->Label()->SetLeft(3);
  edit->SetLabelCaption("&Verzeichnis:");
  edit->SetLabelAlignment(laLeft);
  edit->SetGap(6);
  EXPECT_EQ(edit->Label()->Left(), 3);
  edit->SetGap(7);
  EXPECT_EQ(edit->Label()->Left() + edit->Label()->Width(), 120 - 7);
}

TEST_F(LabelEditTest, MovingSizingAndTheParentsFontPlaceTheLabelAgain) {
  edit->SetLabelAlignment(laTop);
  edit->SetBounds(30, 100, 100, 20);
  EXPECT_EQ(edit->Label()->Left(), 30);
  EXPECT_EQ(edit->Label()->Top(), 100 - 6 - edit->Label()->Height());
  int height = edit->Label()->Height();
  // A negative height is the character height in pixels. The label takes over the parent's font
  // and grows upwards, its bottom edge staying at 100 - 6 = 94.
  form->Font().SetHeight(-24);
  EXPECT_GT(edit->Label()->Height(), height);
  EXPECT_EQ(edit->Label()->Top(), 100 - 6 - edit->Label()->Height());
}

TEST_F(LabelEditTest, AnotherParentTakesTheLabelAlong) {
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  panel->SetBounds(0, 100, 300, 100);
  edit->SetParent(panel);
  EXPECT_EQ(edit->Label()->Parent(), panel);
  edit->SetParent(nullptr);
  EXPECT_EQ(edit->Label()->Parent(), nullptr);
}

TEST_F(LabelEditTest, HidingOrDisablingTheEditLeavesTheLabel) {
  // The form must be shown, or the last check on the real widget could not find the label visible.
  form->Show();
  gui::Pump();
  edit->SetVisible(false);
  edit->SetEnabled(false);
  gui::Pump();
  EXPECT_TRUE(edit->Label()->Visible());
  EXPECT_TRUE(edit->Label()->Enabled());
  EXPECT_TRUE(gui::WidgetVisible(edit->Label()));
}

TEST_F(LabelEditTest, TheLabelsAcceleratorFocusesTheEdit) {
  auto* other = new TEdit(form);
  other->SetParent(form);
  other->SetBounds(120, 100, 100, 20);
  form->Show();
  gui::Pump();
  // The focus starts on the other edit, so it can reach the tested one only through the V that the
  // ampersand marks in "&Verzeichnis:".
  gui::Focus(other);
  gui::PressAccelerator(other, 'V');
  gui::Pump();
  EXPECT_TRUE(edit->Focused());
}

TEST_F(LabelEditTest, ARemovedLabelIsForgottenQuietly) {
  int before = form->ControlCount();
  delete edit->Label();
  EXPECT_EQ(form->ControlCount(), before - 1);
  EXPECT_EQ(edit->Label(), nullptr);
  EXPECT_EQ(edit->GetLabelCaption(), "");
  // With the label gone, the caption, alignment and bounds setters all have to cope with a null
  // label, and the caption stays empty.
  edit->SetLabelCaption("x");
  edit->SetLabelAlignment(laTop);
  edit->SetBounds(0, 0, 50, 20);
  EXPECT_EQ(edit->GetLabelCaption(), "");
}

TEST_F(LabelEditTest, AnEditDestroyedOnItsOwnTakesItsLabelOutOfTheWindow) {
  int before = form->ControlCount();
  delete edit;
  // Two controls go, the edit and its label, although the label is a child of the form and not of
  // the edit.
  EXPECT_EQ(form->ControlCount(), before - 2);
}

TEST(LabelEditInDialog, TheDirectoriesDialogsLabelsStandAboveTheirEdits) {
  gui::UseTestProgramDir();
  Register_quinvel_resources();
  TDirDlg dialog(nullptr);
  for (TLabelEdit* e : {dialog.verz, dialog.changer}) {
    EXPECT_EQ(e->LabelAlignment(), laTop);
    EXPECT_EQ(e->Label()->Left(), 24);
    // The label's bottom edge plus the default gap of 6 meets the top of the edit.
    EXPECT_EQ(e->Label()->Top() + e->Label()->Height() + 6, e->Top());
  }
  EXPECT_EQ(dialog.verz->GetLabelCaption(), "Verzeichnis:");
}
}  // namespace
