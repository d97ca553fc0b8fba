#pragma once
// Standard controls: memo, label, edit, buttons, check box, list and combo boxes.
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/controls.h"

class MemoPeer;
class TMemo;

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TBorderStyle { bsNoBorder = 0, bsSingleBorder = 1 };

// The memo's lines as the edit control shows them: with word wrap on, a wrapped text line counts as
// several; the count leaves out an empty last line.
class TMemoStrings : public TStrings {
 public:
  explicit TMemoStrings(TMemo* memo) : memo_(memo) {}
  int Count() const override;
  std::string Get(int index) const override;
  void Put(int index, const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;
  std::string Text() const override;
  void SetText(const std::string& text) override;
 protected:
  void SetLines(const std::vector<std::string>& lines) override;
  std::vector<std::string> GetLines() const override;
 private:
  TMemo* memo_;
};

// The multi-line edit control. Character offsets count a line break as two characters (CR LF).
class TMemo : public TWinControl {
 public:
  explicit TMemo(TComponent* AOwner);
  ~TMemo() override;

  TStrings& Lines() { return lines_; }
  std::string GetText() const;
  void SetText(const std::string& text) override;

  int SelStart() const;
  void SetSelStart(int v);
  int SelLength() const;
  void SetSelLength(int v);
  std::string SelText() const;
  void SetSelText(const std::string& v);
  void SelectAll();
  void ClearSelection();

  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle v);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  bool OEMConvert() const { return oemConvert_; }
  void SetOEMConvert(bool v);
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool v);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int v);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  bool WantTabs = false;
  bool WantReturns = true;
  bool Modified() const;
  void SetModified(bool v);

  void CutToClipboard() { Perform(WM_CUT, 0, 0); }
  void CopyToClipboard() { Perform(WM_COPY, 0, 0); }
  void PasteFromClipboard() { Perform(WM_PASTE, 0, 0); }
  void Clear();

  TNotifyEvent OnChange;
  // Called by the widget set after the text changed.
  virtual void Change();

  void WndProc(TMessage& message) override;
  MemoPeer* memoPeer() const { return memoPeer_; }

 protected:
  std::unique_ptr<ControlPeer> CreatePeer() override;
  void InitPeer() override;
  void DestroyPeer() override;

 private:
  friend class TMemoStrings;
  TMemoStrings lines_;
  std::string pendingText_;  // text set before the peer exists
  bool wordWrap_ = true;
  TScrollStyle scrollBars_ = ssNone;
  bool readOnly_ = false, oemConvert_ = false, hideSelection_ = true;
  int maxLength_ = 0;
  TAlignment alignment_ = taLeftJustify;
  MemoPeer* memoPeer_ = nullptr;
};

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
