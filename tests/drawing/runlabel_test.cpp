// The running label: its positions step by step, its passes and events, its setters.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/controls/runlabel.h"
#include "tests/support/drawing.h"
#include "tests/support/gui.h"

using drawing::Fill;
using drawing::Painted;

namespace {
struct OffsetCase {
  std::int16_t s, steps, extent, size;
  bool forward;
  std::int16_t offset;
};

TEST(RunOffset, PositionsOfThePassAsTheLabelComputesThem) {
  // The expected values follow Round(share * (extent + size)) - extent, where the share is s /
  // steps forward and 1 - s / steps otherwise. Halves round to even. Step 1 of 66 with extent 48
  // and size 105: 65 / 66 * 153 = 150.7, rounded to 151, less 48 gives 103. In the overflow case
  // the subtraction wraps too: -16268 - 32000 = -48268 becomes 17268.
  const OffsetCase cases[] = {
      // 105 wide, text 46 pixels (48 with the relief), right to left: 76.5 rounds to 76.
      {0, 66, 48, 105, false, 105}, {1, 66, 48, 105, false, 103}, {33, 66, 48, 105, false, 28},
      {66, 66, 48, 105, false, -48},
      // The ratio 1/66 rounded to 40 bits lies just above 1/66: 97.5 - e and 1.5 + e.
      {1, 66, 39, 60, false, 58}, {1, 66, 39, 60, true, -37},
      // Down (bottom to top) and up (top to bottom), 20 high, text 17 with the relief.
      {0, 66, 17, 20, true, -17}, {1, 66, 17, 20, true, -16}, {33, 66, 17, 20, true, 1}, {66, 66, 17, 20, true, 20},
      {0, 66, 17, 20, false, 20}, {1, 66, 17, 20, false, 19}, {33, 66, 17, 20, false, 1}, {66, 66, 17, 20, false, -17},
      // Beyond the exit position after Start(Steps).
      {67, 66, 48, 105, false, -50},
      // The sum is a 16-bit sum: 32000 + 1000 wraps to -32536, half of it is -16268.
      {33, 66, 32000, 1000, false, 17268},
      // No steps: the text stays where a pass begins.
      {5, 0, 48, 105, false, 105},
  };
  for (const OffsetCase& k : cases)
    EXPECT_EQ(RunOffset(k.s, k.steps, k.extent, k.size, k.forward), k.offset)
        << k.s << "/" << k.steps << " extent " << k.extent << " size " << k.size << (k.forward ? " forward" : "");
}

// The picture a label of this state must show with its text's drawing at (x, y).
void Expected(TRunLabel& label, int x, int y, TBitmap& out) {
  Fill(out, label.Width(), label.Height(), label.Color());
  TCanvas& c = out.Canvas();
  c.Font().Assign(label.RFont());
  // With a clear brush, text output leaves the background alone; otherwise each TextOut would
  // cover what was drawn before it.
  c.Brush().SetStyle(bsClear);
  // The relief is two copies of the text, two pixels apart on the diagonal. Lowered swaps the two
  // colours of raised.
  if (label.LabelStyle() != rlNormal) {
    c.Font().SetColor(label.LabelStyle() == rlRaised ? clBtnHighlight : clBtnShadow);
    c.TextOut(x, y, label.RText());
    c.Font().SetColor(label.LabelStyle() == rlRaised ? clBtnShadow : clBtnHighlight);
    c.TextOut(x + 2, y + 2, label.RText());
  }
  // Drawn last so that it lies over the relief. The offset of 1 applies without a relief too, so
  // the text sits the same in each style.
  c.Font().SetColor(label.RFont().Color());
  c.TextOut(x + 1, y + 1, label.RText());
}

int RoundHalfEvenOfHalf(int n) {
  int q = n / 2;
  return n % 2 && q % 2 ? q + 1 : q;
}

class RunLabel : public ::testing::Test {
 protected:
  void SetUp() override {
    form = drawing::ShownForm(300, 200);
    label = new TRunLabel(form);
    label->SetParent(form);
    label->SetBounds(10, 10, 105, 20);
    drawing::Settle();
  }
  // The form owns the label, so deleting it frees both.
  void TearDown() override { delete form; }
  // Pumps until cond holds (at most two seconds).
  static bool Until(const std::function<bool()>& cond) { return gui::PumpClockUntil(cond, 2000); }
  // Measures with the label's font on a scratch bitmap, whose size does not matter, so the label's
  // own figures can be checked against it.
  int TextWidth() {
    TBitmap b;
    Fill(b, 1, 1, clWhite);
    b.Canvas().Font().Assign(label->RFont());
    return b.Canvas().TextWidth(label->RText());
  }
  int TextHeight() {
    TBitmap b;
    Fill(b, 1, 1, clWhite);
    b.Canvas().Font().Assign(label->RFont());
    return b.Canvas().TextHeight(label->RText());
  }
  TForm* form = nullptr;
  TRunLabel* label = nullptr;
};

TEST_F(RunLabel, IsConstructedIdleAtStepZero) {
  TRunLabel fresh(nullptr);
  EXPECT_EQ(fresh.Width(), 105);
  EXPECT_EQ(fresh.Height(), 20);
  EXPECT_EQ(fresh.Color(), clBtnFace);
  EXPECT_EQ(fresh.Steps(), 66);
  // Half of the 66 steps.
  EXPECT_EQ(fresh.StepToView(), 33);
  EXPECT_EQ(fresh.CurrentStep(), 0);
  EXPECT_EQ(fresh.Speed(), 200);
  EXPECT_EQ(fresh.Direction(), rdRightToLeft);
  EXPECT_EQ(fresh.LabelStyle(), rlNormal);
  EXPECT_EQ(fresh.RText(), "Running label");
  EXPECT_EQ(fresh.RFont().Name(), "System");
  EXPECT_EQ(fresh.RFont().Size(), 10);
  EXPECT_EQ(fresh.RFont().Color(), clBlack);
  EXPECT_FALSE(fresh.Running());
}

TEST_F(RunLabel, PaintsItsTextAtTheStepsPositionOverItsColour) {
  TBitmap shown, expected;
  // The 2 extra pixels are room for the relief, and they count even in the normal style.
  int rw = TextWidth() + 2, rh = TextHeight() + 2;
  int cy = (20 - rh) / 2;
  // Step 0 of a moving label: the text waits beyond the right edge.
  Painted(*label, shown);
  EXPECT_EQ(label->RTextWidth(), rw);
  EXPECT_EQ(label->RTextHeight(), rh);
  Expected(*label, 105, cy, expected);
  EXPECT_EQ(drawing::Difference(shown, expected), "");
  // Comparing with a plain fill as well proves that a text drawn at x 105 lies wholly outside the
  // label.
  Fill(expected, 105, 20, clBtnFace);
  EXPECT_EQ(drawing::Difference(shown, expected), "") << "nothing of the text shows at step 0";

  // Half way (design state shows StepToView 33): Round((1 - 0.5) * (rw + 105)) - rw.
  label->SetDesigning(true);
  Painted(*label, shown);
  Expected(*label, RoundHalfEvenOfHalf(rw + 105) - rw, cy, expected);
  EXPECT_EQ(drawing::Difference(shown, expected), "");

  label->SetDirection(rdBottomToTop);
  label->SetLabelStyle(rlRaised);
  label->SetColor(clNavy);
  label->RFont().SetColor(clYellow);
  Painted(*label, shown);
  Expected(*label, (105 - rw) / 2, RoundHalfEvenOfHalf(rh + 20) - rh, expected);
  EXPECT_EQ(drawing::Difference(shown, expected), "");

  label->SetLabelStyle(rlLowered);
  // A static text is centred both ways, so the step shown while designed no longer matters.
  label->SetDirection(rdStatic);
  Painted(*label, shown);
  Expected(*label, (105 - rw) / 2, cy, expected);
  EXPECT_EQ(drawing::Difference(shown, expected), "");
}

TEST_F(RunLabel, AStaticTextWiderThanTheLabelStartsAtItsLeftEdge) {
  label->SetDirection(rdStatic);
  label->SetRText("Ein Text, der viel breiter ist als das Feld");
  TBitmap shown, expected;
  Painted(*label, shown);
  // Centring alone would give a negative x and cut off the start of the text.
  EXPECT_EQ(label->CenterX(), 0);
  EXPECT_EQ(label->TextPos().x, 0);
  Expected(*label, 0, label->CenterY(), expected);
  EXPECT_EQ(drawing::Difference(shown, expected), "");
}

TEST_F(RunLabel, APassRaisesBeginEveryStepAndEndAndPaintsEachStepAtOnce) {
  std::string events;
  int painted = -1;
  label->SetSteps(3);
  label->SetSpeed(1);
  // A static text keeps its place at every step, so the picture expected in OnStep does not depend
  // on the step.
  label->SetDirection(rdStatic);
  label->OnBegin = [&](TObject* s) { events += "B" + std::to_string(static_cast<TRunLabel*>(s)->CurrentStep()); };
  label->OnStep = [&](TObject*) {
    events += "S" + std::to_string(label->CurrentStep());
    // The step is on the window before OnStep: the label's pixels show the text.
    TBitmap window;
    drawing::Grab(form, Rect(10, 10, 115, 30), window);
    TBitmap expected;
    Expected(*label, label->CenterX(), label->CenterY(), expected);
    // Every step overwrites this, so 3 at the end means the picture on the window matched during
    // the third step.
    painted = drawing::Difference(window, expected).empty() ? label->CurrentStep() : -1;
  };
  label->OnEnd = [&](TObject*) { events += "E" + std::to_string(label->CurrentStep()); };
  label->RFont().SetColor(clRed);
  label->Start(0);
  EXPECT_TRUE(label->Running());
  // Start returns while the pass is still running. The steps come from a timer, so messages have
  // to be pumped until it ends.
  ASSERT_TRUE(Until([&] { return !label->Running(); }));
  EXPECT_EQ(events, "B0S1S2S3E3");
  EXPECT_EQ(painted, 3);
  EXPECT_EQ(label->CurrentStep(), 0) << "the counter goes back to 0 after OnEnd";
}

TEST_F(RunLabel, StartWhileRunningChangesNothing) {
  // A slow tick and no pumping keep the counter from moving by itself between the checks.
  label->SetSpeed(1000);
  label->Start(10);
  EXPECT_EQ(label->CurrentStep(), 10);
  label->Start(20);
  EXPECT_EQ(label->CurrentStep(), 10);
  EXPECT_TRUE(label->Running());
}

TEST_F(RunLabel, StartFromOnEndBeginsTheNextPassAtStepZero) {
  std::string events;
  int passes = 0;
  label->SetSteps(2);
  label->SetSpeed(1);
  label->OnBegin = [&](TObject*) { events += "B"; };
  label->OnStep = [&](TObject*) { events += std::to_string(label->CurrentStep()); };
  label->OnEnd = [&](TObject*) {
    events += "E";
    // The 1 is lost: the counter goes back to 0 after OnEnd returns, so the second pass raises
    // OnBegin and runs from step 0 as well.
    if (++passes < 2) label->Start(1);
  };
  label->Start(0);
  // Waits on the count of passes, because Running turns true again through the restart inside
  // OnEnd.
  ASSERT_TRUE(Until([&] { return passes == 2; }));
  EXPECT_EQ(events, "B12EB12E");
}

TEST_F(RunLabel, StartAtTheLastStepEndsAtTheNextTickWithoutBegin) {
  std::string events;
  label->SetSteps(4);
  label->SetSpeed(1);
  label->OnBegin = [&](TObject*) { events += "B"; };
  label->OnStep = [&](TObject*) { events += "S" + std::to_string(label->CurrentStep()); };
  label->OnEnd = [&](TObject*) { events += "E"; };
  // Starting past step 0 raises no OnBegin. The next tick still counts up, to 5, and raises OnStep
  // before the pass ends.
  label->Start(4);
  ASSERT_TRUE(Until([&] { return !label->Running(); }));
  EXPECT_EQ(events, "S5E");

  // Outside 0..Steps the counter is kept: after the reset that is a whole pass from 0.
  events.clear();
  // The -1 is not taken over. The counter is still 0 from the end of the last pass, so OnBegin
  // comes and four steps follow.
  label->Start(-1);
  ASSERT_TRUE(Until([&] { return !label->Running(); }));
  EXPECT_EQ(events, "BS1S2S3S4E");
}

TEST_F(RunLabel, SpeedIsKeptBetweenOneAndThousandMilliseconds) {
  struct Case { std::int16_t set, speed; };
  // Values outside the range move to the nearer bound rather than being refused: -3 becomes 1 and
  // 5000 becomes 1000.
  for (Case k : {Case{0, 1}, Case{-3, 1}, Case{5000, 1000}, Case{1000, 1000}, Case{30, 30}}) {
    label->SetSpeed(k.set);
    EXPECT_EQ(label->Speed(), k.speed) << k.set;
  }
}

TEST_F(RunLabel, ADisabledOrHiddenLabelRunsOn) {
  int steps = 0;
  label->SetSteps(3);
  label->SetSpeed(1);
  label->SetEnabled(false);
  label->OnStep = [&](TObject*) { ++steps; };
  label->Start(0);
  ASSERT_TRUE(Until([&] { return !label->Running(); }));
  EXPECT_EQ(steps, 3);
  // The label is still disabled here, so the second pass runs both disabled and hidden. Its three
  // steps bring the total to 6.
  form->Hide();
  label->Start(0);
  ASSERT_TRUE(Until([&] { return !label->Running(); }));
  EXPECT_EQ(steps, 6);
}

TEST_F(RunLabel, DirectionShowsOnlyAtTheNextRepaintWhileColourRepaints) {
  label->SetDirection(rdStatic);
  // Puts the static picture on the window first, so the comparison starts from a known state.
  label->Repaint();
  TBitmap before, after;
  drawing::Grab(form, Rect(10, 10, 115, 30), before);
  label->SetDirection(rdRightToLeft);
  // Handles pending paint messages; an unchanged picture afterwards shows that setting the
  // direction asked for no repaint.
  drawing::Settle();
  drawing::Grab(form, Rect(10, 10, 115, 30), after);
  EXPECT_EQ(drawing::Difference(before, after), "");
  label->Repaint();
  drawing::Grab(form, Rect(10, 10, 115, 30), after);
  EXPECT_NE(drawing::Difference(before, after), "");

  label->SetColor(clTeal);
  drawing::Settle();
  // One pixel at the label's corner is enough: the text waits beyond the right edge at step 0, so
  // only background is there.
  drawing::Grab(form, Rect(10, 10, 11, 11), after);
  EXPECT_EQ(after.Pixel(0, 0), clTeal);
}

TEST_F(RunLabel, StepToViewMovesOnlyWhileDesigned) {
  // At run time this has no effect, and changing Steps does not move the value either.
  label->SetStepToView(10);
  label->SetSteps(10);
  EXPECT_EQ(label->StepToView(), 33) << "run time: the constructor's value stays";
  EXPECT_EQ(label->Steps(), 10);

  label->SetDesigning(true);
  label->SetSteps(21);
  EXPECT_EQ(label->StepToView(), 10) << "21 div 2";
  label->SetSteps(-7);
  EXPECT_EQ(label->StepToView(), -3) << "division truncates toward zero";
  // Sets a known start of 20 / 2 = 10, so an ignored value shows up as an unchanged 10.
  label->SetSteps(20);
  label->SetStepToView(21);
  EXPECT_EQ(label->StepToView(), 10) << "beyond Steps is ignored";
  label->SetStepToView(-1);
  EXPECT_EQ(label->StepToView(), 10);
  // Steps itself is still accepted, so the upper bound is inclusive.
  label->SetStepToView(20);
  EXPECT_EQ(label->StepToView(), 20);
}
}  // namespace
