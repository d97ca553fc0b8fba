#pragma once
// The label: a text painted on its parent.
#include <memory>

#include "platform/vcl/controls.h"

// A text painted on its parent; FocusControl gets the focus on its accelerator.
class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* AOwner);
  TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* c) { focusControl_ = c; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v) { alignment_ = v; Invalidate(); }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v) { transparent_ = v; Invalidate(); }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v) { wordWrap_ = v; Invalidate(); }
  bool ShowAccelChar = true;
  // The accelerator gives the focus to FocusControl.
  void WndProc(TMessage& message) override;
 protected:
  void Paint() override;
  void TextChanged() override;
  void FontChanged() override;
  std::unique_ptr<ControlPeer> CreatePeer() override;
 private:
  void AdjustBounds();
  TWinControl* focusControl_ = nullptr;
  bool autoSize_ = true, transparent_ = false, wordWrap_ = false;
  TAlignment alignment_ = taLeftJustify;
};
