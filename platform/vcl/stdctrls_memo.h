#pragma once
// The memo: a multi-line edit control, and its lines.
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/controls.h"
#include "platform/win/drives.h"

class MemoPeer;
class TMemo;

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TBorderStyle { bsNoBorder = 0, bsSingleBorder = 1 };

// The memo's lines as the edit control shows them: with word wrap on, a wrapped text line counts as
// several; the count leaves out an empty last line. Changing a line edits the text in place.
class TMemoStrings : public TStrings {
 public:
  explicit TMemoStrings(TMemo* memo) : memo_(memo) {}
  int Count() const override;
  std::string Get(int index) const override;
  void Put(int index, const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;
  // The memo's text itself.
  std::string Text() const override;
  void SetText(const std::string& text) override;
  void LoadFromFile(const std::string& dosName) override;
  // The memo's text with a line break after its last line, written in pieces as the edit control
  // hands it over, without a copy of the whole text.
  void SaveToFile(const std::string& dosName) const override;

 protected:
  // Loading sets the whole text at once. Saving writes the text's own lines, whole: a line that
  // word wrap shows as several pieces stays one line in the file.
  void SetLines(const std::vector<std::string>& lines) override;
  std::vector<std::string> GetLines() const override;

 private:
  TMemo* memo_;
};

// The multi-line edit control. Character offsets count a line break as two characters (CR LF);
// lines are the control's display lines. A lone CR or LF in a text set becomes a line break.
class TMemo : public TWinControl {
 public:
  explicit TMemo(TComponent* AOwner);
  ~TMemo() override;

  TStrings& Lines() { return lines_; }
  std::string GetText() const;
  // The text as GetText gives it, handed to sink in pieces.
  void WriteText(const ByteSink& sink) const;
  // The memo keeps its text in the edit control, not in the control's caption.
  std::string Text() const { return GetText(); }
  void SetText(const std::string& text) override;
  int GetTextLen() const;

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
  bool CanUndo() { return Perform(EM_CANUNDO, 0, 0) != 0; }
  void Undo() { Perform(EM_UNDO, 0, 0); }
  void ClearUndo() { Perform(EM_EMPTYUNDOBUFFER, 0, 0); }
  void Clear();

  TNotifyEvent OnChange;
  // Called after every change of the text.
  virtual void Change();

  void WndProc(TMessage& message) override;
  MemoPeer* memoPeer() const { return memoPeer_; }

 protected:
  std::unique_ptr<ControlPeer> CreatePeer() override;
  void InitPeer() override;
  void DestroyPeer() override;

 private:
  friend class TMemoStrings;
  int LineCount() const;
  int LineFromChar(int index) const;
  int LineIndex(int line) const;
  int LineLength(int index) const;
  std::string LineText(int line) const;
  int CaretPos() const;
  void SetSelection(int anchor, int caret, bool scrollCaret);
  // EM_SETSEL: start -1 removes the selection, end -1 stands for the end of the text.
  void SetSel(int start, int end, bool scrollCaret);
  void ReplaceSel(const std::string& text, bool canUndo);
  // The whole text, its line breaks already CR LF.
  void SetEditText(std::string text);
  int UnselectedOnSelectedLines() const;
  void Scroll(bool vertical, WPARAM w, LPARAM l);

  TMemoStrings lines_;
  // The state while there is no peer: text, selection and modified flag.
  std::string pendingText_;
  int anchor_ = 0, caret_ = 0;
  bool modified_ = false;
  bool wordWrap_ = true;
  TScrollStyle scrollBars_ = ssNone;
  bool readOnly_ = false, oemConvert_ = false, hideSelection_ = true;
  int maxLength_ = 0;
  TAlignment alignment_ = taLeftJustify;
  bool initializing_ = false;
  MemoPeer* memoPeer_ = nullptr;
};
