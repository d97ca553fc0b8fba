/*
 * Holds a multi-line text either in the native peer or, while there is none, in pendingText_ with
 * its own anchor, caret and modified flag. InitPeer moves this state into the peer and DestroyPeer
 * takes it back, so most methods first ask whether memoPeer_ is set. TMemoStrings keeps no lines
 * of its own: it turns list operations into selections and replacements in the memo. WndProc
 * answers the Windows edit messages through the same methods. Offsets count bytes of a text whose
 * line breaks are CR LF, which EditText brings about.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/vcl/clipbrd.h"
#include "platform/vcl/peers.h"
#include "platform/vcl/stdctrls_memo.h"
#include "platform/win/drives.h"
#include "platform/win/text.h"

namespace {
// A text as the edit control holds it: it ends at a NUL, and every line break is CR LF.
std::string EditText(std::string text) {
  std::size_t end = text.find('\0');
  if (end != std::string::npos) text.resize(end);
  return WithCrLf(std::move(text));
}

// Without a peer there is no word wrap: the lines are the text's own.
std::vector<int> LineStarts(const std::string& text) {
  // There is at least one line, even in an empty text. "ab\r\ncd" gives 0 and 4; a final line
  // break adds a start equal to the text's size, the empty line behind it.
  std::vector<int> starts{0};
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '\r' && text[i + 1] == '\n') starts.push_back(int(i + 2));
  return starts;
}

// EM_GETSEL and EM_SETSEL carry offsets in 16-bit words; 0xFFFF is -1.
WORD ToWord(int v) { return WORD(std::clamp(v, 0, 0xFFFF)); }
int FromWord(WORD w) { return w == 0xFFFF ? -1 : int(w); }

// Cuts a CR LF text to at most n characters without splitting a line break.
std::string CutText(const std::string& text, int n) {
  if (n <= 0) return "";
  if (int(text.size()) <= n) return text;
  std::size_t len = std::size_t(n);
  // A cut between CR and LF drops the CR too: "ab\r\ncd" cut to 3 gives "ab", cut to 4 gives
  // "ab\r\n".
  if (text[len - 1] == '\r') --len;
  return text.substr(0, len);
}
}  // namespace

int TMemoStrings::Count() const {
  // "a\r\nb" counts 2. "a\r\n" has two lines in the control but counts 1, and an empty text counts
  // 0.
  int n = memo_->LineCount();
  // The control always shows a line after a final line break; the list leaves it out.
  if (memo_->LineLength(memo_->LineIndex(n - 1)) == 0) --n;
  return n;
}

std::string TMemoStrings::Get(int index) const { return memo_->LineText(index); }

void TMemoStrings::Put(int index, const std::string& s) {
  int start = memo_->LineIndex(index);
  if (start < 0) return;
  // Selects the line without its line break, so the break survives the replacement. The user's
  // selection is lost: the caret ends up behind the new text.
  memo_->SetSelection(start, start + memo_->LineLength(start), true);
  memo_->ReplaceSel(s, false);
}

void TMemoStrings::Insert(int index, const std::string& s) {
  if (index < 0) return;
  int start = memo_->LineIndex(index);
  std::string text = s + "\r\n";
  if (start < 0) {
    // Behind a last line that has no line break yet.
    int previous = memo_->LineIndex(index - 1);
    if (previous < 0) return;
    int length = memo_->LineLength(previous);
    // An empty last line means that the index lies beyond the end of the list, and nothing is
    // inserted.
    if (length == 0) return;
    // In "a\r\nb", inserting "c" at 2 finds the previous line at 3 with length 1, so "\r\nc" goes
    // in at 4.
    start = previous + length;
    text = "\r\n" + s;
  }
  memo_->SetSelection(start, start, true);
  memo_->ReplaceSel(text, false);
}

void TMemoStrings::Delete(int index) {
  int start = memo_->LineIndex(index);
  if (start < 0) return;
  int end = memo_->LineIndex(index + 1);
  if (end < 0) end = start + memo_->LineLength(start);
  memo_->SetSelection(start, end, true);
  memo_->ReplaceSel("", false);
}

void TMemoStrings::Clear() { memo_->Clear(); }

std::string TMemoStrings::Text() const { return memo_->GetText(); }

void TMemoStrings::SetText(const std::string& text) { memo_->SetText(text); }

// The loaded text skips EditText, so it has to arrive with CR LF breaks and without a NUL.
void TMemoStrings::LoadFromFile(const std::string& dosName) { memo_->SetEditText(LoadDocumentText(dosName)); }

// The text's line breaks are all CR LF already: only the last line may still need one.
void TMemoStrings::SaveToFile(const std::string& dosName) const {
  WriteDocument(dosName, [this](const ByteSink& sink) {
    char last[2] = {0, 0};  // the last two bytes handed on
    bool any = false;
    memo_->WriteText([&](const char* data, std::size_t size) {
      // An empty piece has no last byte to remember; true lets the writing go on.
      if (size == 0) return true;
      // A piece of one byte moves the earlier last byte forward. After "ab\r" and then "\n" the
      // pair is CR LF, though the break was split between two pieces.
      last[0] = size >= 2 ? data[size - 2] : last[1];
      last[1] = data[size - 1];
      any = true;
      return sink(data, size);
    });
    // An empty text gets no line break, so the file stays empty.
    if (any && !(last[0] == '\r' && last[1] == '\n')) sink("\r\n", 2);
  });
}

void TMemoStrings::SetLines(const std::vector<std::string>& lines) {
  // The size is added up first so that a long text is built in one allocation. Each line gets a
  // break, the last one too: "a" and "b" make 6 bytes.
  std::size_t size = 0;
  for (const std::string& l : lines) size += l.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& l : lines) {
    text += l;
    text += "\r\n";
  }
  memo_->SetEditText(EditText(std::move(text)));
}

std::vector<std::string> TMemoStrings::GetLines() const { return SplitLines(memo_->GetText()); }

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner), lines_(this) {
  SetTabStop(true);
  SetBounds(Left(), Top(), 185, 89);
}

TMemo::~TMemo() {
  // The peer goes first: it must not report to a memo that is half destroyed.
  memoPeer_ = nullptr;
  peer_.reset();
}

std::unique_ptr<ControlPeer> TMemo::CreatePeer() {
  auto peer = CreateMemoPeer(this);
  memoPeer_ = peer.get();
  return std::unique_ptr<ControlPeer>(std::move(peer));
}

void TMemo::InitPeer() {
  // Filling the new peer is no change of the text, so Change stays silent until the end.
  initializing_ = true;
  TWinControl::InitPeer();
  memoPeer_->SetWordWrap(wordWrap_);
  memoPeer_->SetScrollBars(scrollBars_);
  memoPeer_->SetReadOnly(readOnly_);
  memoPeer_->SetOemConvert(oemConvert_);
  memoPeer_->SetHideSelection(hideSelection_);
  memoPeer_->SetMaxLength(maxLength_);
  memoPeer_->SetAlignment(alignment_);
  // The text goes in before the selection, whose offsets refer to it, and the modified flag comes
  // last so that setting the text cannot disturb it.
  memoPeer_->SetAllText(pendingText_);
  memoPeer_->SetSelection(anchor_, caret_, false);
  memoPeer_->SetModified(modified_);
  // The swap gives the memory back; from here on the peer holds the text.
  std::string().swap(pendingText_);
  initializing_ = false;
}

void TMemo::DestroyPeer() {
  if (memoPeer_) {
    pendingText_ = memoPeer_->GetText();
    int start = memoPeer_->GetSelStart();
    caret_ = memoPeer_->GetCaret();
    // The anchor is the end of the selection where the caret is not, so its direction survives.
    // With start 3 and length 4, a caret at 3 gives anchor 7 and a caret at 7 gives anchor 3.
    anchor_ = caret_ == start ? start + memoPeer_->GetSelLength() : start;
    modified_ = memoPeer_->Modified();
    memoPeer_ = nullptr;
  }
  TWinControl::DestroyPeer();
}

std::string TMemo::GetText() const { return memoPeer_ ? memoPeer_->GetText() : pendingText_; }

void TMemo::WriteText(const ByteSink& sink) const {
  if (memoPeer_) memoPeer_->WriteText(sink);
  else sink(pendingText_.data(), pendingText_.size());
}

int TMemo::GetTextLen() const { return memoPeer_ ? memoPeer_->TextLength() : int(pendingText_.size()); }

void TMemo::SetText(const std::string& text) { SetEditText(EditText(text)); }

void TMemo::SetEditText(std::string t) {
  // The same text again fires no change and keeps the selection and the modified flag. Comparing
  // lengths first avoids fetching a long text for nothing.
  if (int(t.size()) == GetTextLen() && t == GetText()) return;
  if (memoPeer_) {
    memoPeer_->SetAllText(t);  // the peer reports the change
    return;
  }
  // Without a peer the memo itself resets the caret and the flag and reports the change.
  pendingText_ = std::move(t);
  anchor_ = caret_ = 0;
  modified_ = false;
  Change();
}

int TMemo::SelStart() const { return memoPeer_ ? memoPeer_->GetSelStart() : std::min(anchor_, caret_); }

int TMemo::SelLength() const { return memoPeer_ ? memoPeer_->GetSelLength() : std::abs(anchor_ - caret_); }

int TMemo::CaretPos() const { return memoPeer_ ? memoPeer_->GetCaret() : caret_; }

void TMemo::SetSelStart(int v) { SetSelection(v, v, true); }

void TMemo::SetSelLength(int v) {
  int start = SelStart();
  SetSelection(start, start + v, true);
}

void TMemo::SetSelection(int anchor, int caret, bool scrollCaret) {
  int len = GetTextLen();
  // Both ends are kept within the text but not put in order: an anchor behind the caret is a
  // backward selection.
  anchor = std::clamp(anchor, 0, len);
  caret = std::clamp(caret, 0, len);
  if (memoPeer_) {
    memoPeer_->SetSelection(anchor, caret, scrollCaret);
    return;
  }
  anchor_ = anchor;
  caret_ = caret;
}

void TMemo::SetSel(int start, int end, bool scrollCaret) {
  // Start -1 drops the selection at the caret; end -1 stands for the end of the text, so 0 and -1
  // select everything.
  if (start == -1) {
    int caret = CaretPos();
    SetSelection(caret, caret, scrollCaret);
    return;
  }
  if (end == -1) end = GetTextLen();
  SetSelection(start, end, scrollCaret);
}

std::string TMemo::SelText() const {
  if (memoPeer_) return memoPeer_->GetSelText();
  return pendingText_.substr(std::size_t(SelStart()), std::size_t(SelLength()));
}

void TMemo::SetSelText(const std::string& v) { ReplaceSel(v, true); }

void TMemo::SelectAll() { SetSel(0, -1, true); }

// Goes by way of the message because its handler checks for read-only and for an empty selection,
// which ReplaceSel does not.
void TMemo::ClearSelection() { Perform(WM_CLEAR, 0, 0); }

void TMemo::Clear() { SetText(""); }

void TMemo::ReplaceSel(const std::string& text, bool canUndo) {
  std::string t = EditText(text);
  if (memoPeer_) {
    memoPeer_->ReplaceSel(t, canUndo);
    return;
  }
  // Without a peer there is no undo, so canUndo has no effect. Replacing 2 characters at 1 of
  // "hello" by "XY" gives "hXYlo" with the caret at 3.
  int start = SelStart();
  pendingText_.replace(std::size_t(start), std::size_t(SelLength()), t);
  anchor_ = caret_ = start + int(t.size());
  modified_ = true;
  Change();
}

int TMemo::LineCount() const {
  if (memoPeer_) return memoPeer_->LineCount();
  return int(LineStarts(pendingText_).size());
}

int TMemo::LineFromChar(int index) const {
  if (memoPeer_) return memoPeer_->LineFromChar(index);
  std::vector<int> starts = LineStarts(pendingText_);
  return int(std::upper_bound(starts.begin(), starts.end(), index) - starts.begin()) - 1;
}

int TMemo::LineIndex(int line) const {
  if (memoPeer_) return memoPeer_->LineIndex(line);
  std::vector<int> starts = LineStarts(pendingText_);
  return line >= 0 && line < int(starts.size()) ? starts[std::size_t(line)] : -1;
}

int TMemo::LineLength(int index) const {
  if (memoPeer_) return memoPeer_->LineLength(index);
  // The index is a character's offset, not a line number; one outside the text gives 0.
  if (index < 0 || index > int(pendingText_.size())) return 0;
  std::vector<int> starts = LineStarts(pendingText_);
  std::size_t line = std::size_t(std::upper_bound(starts.begin(), starts.end(), index) - starts.begin()) - 1;
  // The next line's start less the 2 bytes of the line break. In "ab\r\ncd" index 1 gives 4 - 2 -
  // 0 = 2.
  int end = line + 1 < starts.size() ? starts[line + 1] - 2 : int(pendingText_.size());
  return end - starts[line];
}

std::string TMemo::LineText(int line) const {
  if (memoPeer_) return memoPeer_->Line(line);
  int start = LineIndex(line);
  return start < 0 ? std::string() : pendingText_.substr(std::size_t(start), std::size_t(LineLength(start)));
}

// EM_LINELENGTH of -1: the characters outside the selection on the lines that it touches.
int TMemo::UnselectedOnSelectedLines() const {
  // In "ab\r\ncd" with 1 to 5 selected, one character lies before the selection and 6 - 5 = 1
  // behind it, so the result is 2.
  int start = SelStart(), end = start + SelLength();
  int first = LineIndex(LineFromChar(start));
  int last = LineIndex(LineFromChar(end));
  return (start - first) + (last + LineLength(last) - end);
}

bool TMemo::Modified() const { return memoPeer_ ? memoPeer_->Modified() : modified_; }

void TMemo::SetModified(bool v) {
  if (memoPeer_) memoPeer_->SetModified(v);
  else modified_ = v;
}

void TMemo::SetWordWrap(bool v) {
  wordWrap_ = v;
  if (memoPeer_) memoPeer_->SetWordWrap(v);
}

void TMemo::SetScrollBars(TScrollStyle v) {
  scrollBars_ = v;
  if (memoPeer_) memoPeer_->SetScrollBars(v);
}

void TMemo::SetReadOnly(bool v) {
  readOnly_ = v;
  if (memoPeer_) memoPeer_->SetReadOnly(v);
}

void TMemo::SetOEMConvert(bool v) {
  oemConvert_ = v;
  if (memoPeer_) memoPeer_->SetOemConvert(v);
}

void TMemo::SetHideSelection(bool v) {
  hideSelection_ = v;
  if (memoPeer_) memoPeer_->SetHideSelection(v);
}

void TMemo::SetMaxLength(int v) {
  maxLength_ = std::max(0, v);
  if (memoPeer_) memoPeer_->SetMaxLength(maxLength_);
}

void TMemo::SetAlignment(TAlignment v) {
  alignment_ = v;
  if (memoPeer_) memoPeer_->SetAlignment(v);
}

void TMemo::Change() {
  if (!initializing_ && OnChange) OnChange(this);
}

void TMemo::Scroll(bool vertical, WPARAM w, LPARAM l) {
  if (!memoPeer_) return;
  // Windows 3.1 puts the thumb position in the low word of lParam, later versions in the high
  // word of wParam.
  int position = HIWORD(w) ? HIWORD(w) : LOWORD(DWORD(l));
  memoPeer_->Scroll(vertical, LOWORD(w), position);
}

void TMemo::WndProc(TMessage& m) {
  // WParam is unsigned; as an int it can be compared with the -1 that some of these messages give
  // a meaning of its own.
  const int w = int(m.WParam);
  switch (m.Msg) {
    case EM_GETSEL: {
      int start = SelStart();
      m.Result = LRESULT(MAKELONG(ToWord(start), ToWord(start + SelLength())));
      return;
    }
    case EM_SETSEL:
      // The 16-bit form of the message: start in the low word, end in the high word, and wParam 0
      // scrolls the caret into view.
      SetSel(FromWord(LOWORD(DWORD(m.LParam))), FromWord(HIWORD(DWORD(m.LParam))), m.WParam == 0);
      m.Result = 0;
      return;
    case EM_LINEFROMCHAR:
      m.Result = LineFromChar(w == -1 ? SelStart() : w);
      return;
    case EM_LINEINDEX:
      // Here -1 means the caret's line, while EM_LINEFROMCHAR above takes the start of the
      // selection.
      m.Result = LineIndex(w == -1 ? LineFromChar(CaretPos()) : w);
      return;
    case EM_LINELENGTH:
      m.Result = w == -1 ? UnselectedOnSelectedLines() : LineLength(w);
      return;
    case EM_GETLINECOUNT:
      m.Result = LineCount();
      return;
    case EM_CANUNDO:
      m.Result = memoPeer_ && memoPeer_->CanUndo();
      return;
    case EM_UNDO:
    case WM_UNDO:
      m.Result = memoPeer_ && memoPeer_->Undo();
      return;
    case EM_EMPTYUNDOBUFFER:
      if (memoPeer_) memoPeer_->EmptyUndo();
      return;
    case EM_REPLACESEL:
      // wParam TRUE: the replacement can be undone.
      ReplaceSel(m.LParam ? reinterpret_cast<const char*>(m.LParam) : "", m.WParam != 0);
      return;
    case EM_GETFIRSTVISIBLELINE:
      m.Result = memoPeer_ ? memoPeer_->FirstVisibleLine() : 0;
      return;
    case EM_LINESCROLL:
      // wParam characters to the right, lParam lines down.
      if (memoPeer_) memoPeer_->ScrollLines(int(std::int32_t(m.LParam)), w);
      m.Result = 1;
      return;
    case EM_SCROLLCARET:
      if (memoPeer_) memoPeer_->ScrollCaret();
      m.Result = 1;
      return;
    case EM_GETMODIFY:
      m.Result = Modified();
      return;
    case EM_SETMODIFY:
      SetModified(m.WParam != 0);
      return;
    case EM_LIMITTEXT:
      SetMaxLength(w);
      return;
    case WM_COPY:
      // With nothing selected the clipboard keeps what it has.
      if (SelLength() > 0) Clipboard()->SetAsText(SelText());
      return;
    case WM_CUT:
      if (SelLength() > 0 && !readOnly_) {
        // Copied before the replacement, which takes the selection away.
        Clipboard()->SetAsText(SelText());
        ReplaceSel("", true);
      }
      return;
    case WM_PASTE:
      if (!readOnly_ && Clipboard()->HasFormat(CF_TEXT)) {
        std::string text = EditText(Clipboard()->AsText());
        // The room is the limit less what remains once the selection is replaced: limit 10, 8
        // characters, 3 of them selected leave 10 - (8 - 3) = 5. With no room the text becomes
        // empty and the selection stays untouched.
        if (maxLength_ > 0) text = CutText(text, maxLength_ - (GetTextLen() - SelLength()));
        if (!text.empty()) ReplaceSel(text, true);
      }
      return;
    case WM_CLEAR:
      if (SelLength() > 0 && !readOnly_) ReplaceSel("", true);
      return;
    case WM_SETTEXT:
      SetText(m.LParam ? reinterpret_cast<const char*>(m.LParam) : "");
      m.Result = 1;
      return;
    case WM_GETTEXTLENGTH:
      m.Result = GetTextLen();
      return;
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<char*>(m.LParam);
      if (!buffer || m.WParam == 0) {
        m.Result = 0;
        return;
      }
      std::string text = GetText();
      // wParam is the buffer's size with the closing NUL: 5 allows 4 characters. The result leaves
      // the NUL out.
      std::size_t n = std::min<std::size_t>(text.size(), m.WParam - 1);
      std::memcpy(buffer, text.data(), n);
      buffer[n] = '\0';
      m.Result = LRESULT(n);
      return;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
      Scroll(m.Msg == WM_VSCROLL, m.WParam, m.LParam);
      m.Result = 0;
      return;
    default:
      TWinControl::WndProc(m);
  }
}
