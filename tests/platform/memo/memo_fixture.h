/*
 * Puts one word-wrapping memo on a form for each test and offers short calls to send it messages.
 * SetUp shows the form and pumps events before the test body runs. TearDown deletes only the form,
 * which owns the memo and frees it.
 */
#pragma once
// The editor's memo on a shown offscreen form, as the main window holds it.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <string>

#include "editor/controls/smemo.h"
#include "platform/vcl/forms.h"
#include "tests/support/gui.h"

class MemoFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 625, 434);
    memo = new TSMemo(form);
    memo->SetParent(form);
    memo->SetAlign(alClient);
    memo->Font().SetName("MS LineDraw");
    memo->Font().SetHeight(-11);
    memo->SetScrollBars(ssVertical);
    memo->SetWordWrap(true);
    form->Show();
    gui::Pump();
  }
  void TearDown() override {
    delete form;
    gui::Pump();
  }

  int Send(UINT msg, WPARAM w = 0, LPARAM l = 0) { return memo->Perform(msg, w, l); }
  void Select(int start, int end, bool noScroll = false) {
    // Each end is cut to 16 bits, so offsets above 65535 wrap.
    Send(EM_SETSEL, noScroll, LPARAM(MAKELONG(WORD(start), WORD(end))));
  }
  void NoWrap() {
    memo->SetWordWrap(false);
    memo->SetScrollBars(ssBoth);
  }
  QPlainTextEdit* Edit() {
    return static_cast<QPlainTextEdit*>(gui::WidgetOf(memo));
  }

  TForm* form = nullptr;
  TSMemo* memo = nullptr;
};
