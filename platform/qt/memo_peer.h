#pragma once
// The Qt side of the memo: a QPlainTextEdit made to answer as the Windows edit control.
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QTextBlock>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/qt/qt_peer.h"
#include "platform/vcl/stdctrls_memo.h"

class QTextLayout;
class QTimer;
class QtMemoPeer;

// Exact display-line counts of the blocks under word wrap. QPlainTextDocumentLayout lays out only
// the blocks it shows and counts every other block as one line, but Windows counts the wrapped
// pieces of every line. The counts live in the document's own block tree (QTextBlock::lineCount,
// summed by QTextBlock::firstLineNumber), so a line number is found in logarithmic time; the
// blocks whose count is not known yet are kept as ranges and measured when a query needs them
// (every block up to the one asked about) or while the event loop is idle.
class DisplayLines {
 public:
  explicit DisplayLines(QPlainTextEdit* edit);
  // Word wrap is on and the view has a width.
  bool Wrapping();
  // The document changed (QTextDocument::contentsChange).
  void Changed(int from, int charsAdded);
  // The view laid the document out anew (wrap, width or font changed), which sets every block's
  // count back to one line: everything is counted again, even where the view ends up as before.
  void Relaid();
  // The whole text was set to this Windows-1252 text.
  void Loaded(const std::string& text);
  void MeasureUpTo(int blockNumber);
  void MeasureAll() { MeasureUpTo(edit_->document()->blockCount()); }
  bool Measured(int blockNumber) const { return dirty_.empty() || dirty_.front().first > blockNumber; }
  // Measures for about budgetNs nanoseconds; true while blocks remain.
  bool MeasureFor(qint64 budgetNs);
  bool Pending() const { return !dirty_.empty(); }
  // The display lines of one block, measured now if need be (after Wrapping()).
  int LinesOf(const QTextBlock& block) {
    return Measured(block.blockNumber()) ? block.lineCount() : Count(block);
  }

 private:
  struct Key {
    int width = -1;
    QFont font;
    int wrapMode = -1;
    qreal tabStop = -1, margin = -1;
    int flags = -1;
    bool operator==(const Key& k) const {
      return width == k.width && font == k.font && wrapMode == k.wrapMode && tabStop == k.tabStop &&
             margin == k.margin && flags == k.flags;
    }
  };
  void Refresh();
  void Reset();
  void MeasureFont(const QFont& font);
  int Count(const QTextBlock& block);
  int Estimate(const QTextBlock& block);
  // Room for kerning and rounding beyond the sum of a text's advances: two of the widest
  // characters and a quarter pixel a character.
  qreal Spare(int length) const { return 2 * maxAdvance_ + length * 0.25; }
  // A character's width where it is surely no wider: a tab a whole tab stop, a character above
  // U+00FF the widest, a control the whole line (its block is laid out).
  qreal CharWidth(char16_t u) const {
    qreal a = u == u'\t' ? tabStop_ : u < 0x100 ? advance_[u] : maxAdvance_;
    return a < 0 ? available_ : a;
  }
  int WrapWords(const QString& text);
  bool WordsAgree();
  std::unique_ptr<QTextLayout> LayoutOf(const QString& text) const;
  int LineCountOf(QTextLayout* layout) const;
  qreal WordWidth(QStringView word, bool beforeSpace);
  qreal SpaceKern(char16_t c);
  const std::vector<qsizetype>& InnerBreaks(const QString& text, qsizetype i, qsizetype j);
  bool Measure(int first, int stop, std::vector<QTextBlock>* unsure);
  static bool Store(QTextBlock block, int lines);
  bool LayOut(std::vector<QTextBlock>* blocks);
  void Done(bool changed);

  QPlainTextEdit* edit_;
  std::deque<std::pair<int, int>> dirty_;  // block ranges [first, stop), sorted
  int blockCount_ = 1;
  Key key_;
  bool wrap_ = false;
  qreal available_ = 0;  // line width of the layout
  qreal maxAdvance_ = 0;  // widest character of Windows-1252
  qreal tabStop_ = 80;
  qreal advance_[0x100] = {};  // of the characters below U+0100; -1 for controls
  bool changed_ = false;  // counts changed that the view has not been told of
  // Word wrap worked out from word widths: the font's space, the most a glyph reaches past its
  // advance, the characters that kern with a space (their words are laid out), known words.
  std::optional<QFontMetricsF> metrics_;
  qreal space_ = 0, overhang_ = 0;
  qreal overhangOf_[0x100] = {};
  bool kernsSpace_[0x100] = {};
  qreal spaceKern_[0x100] = {};  // NaN until shaped
  QHash<QString, qreal> words_;
  QHash<QString, std::vector<qsizetype>> inner_;  // break opportunities within words
  bool wordsAgree_ = false;
};

class MemoWidget : public MouseWidget<QPlainTextEdit> {
 public:
  MemoWidget(QtMemoPeer* peer, TMemo* memo);
  void Detach() {
    peer_ = nullptr;
    ReleaseControl();
  }
  // Moves the focus as the Tab key does in a dialog.
  void FocusNext(bool next) { QWidget::focusNextPrevChild(next); }
  void KeyToQt(QKeyEvent* e) { QPlainTextEdit::keyPressEvent(e); }
  QTextBlock TopBlock() const { return firstVisibleBlock(); }

 protected:
  bool event(QEvent* e) override;
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  QtMemoPeer* peer_;
  bool tabKey_ = false;
  bool forwarding_ = false;
  QElapsedTimer doubleClicked_;  // since the last double click, for telling a third click
  QPoint doubleClickAt_;
};

class QtMemoPeer : public QtControlPeer, public MemoPeer {
 public:
  explicit QtMemoPeer(TMemo* memo);
  ~QtMemoPeer() override;

  // ControlPeer: the memo's text does not go through SetText.
  void SetText(const std::string&) override {}
  void SetFont(const TFont& font) override;
  void SetColor(TColor color) override;
  void SetBounds(int left, int top, int width, int height) override;

  std::string GetText() const override;
  void WriteText(const ByteSink& sink) const override;
  int TextLength() const override;
  void SetAllText(const std::string& text) override;
  int GetSelStart() const override;
  int GetSelLength() const override;
  int GetCaret() const override;
  void SetSelection(int anchor, int caret, bool scrollCaret) override;
  std::string GetSelText() const override;
  void ReplaceSel(const std::string& text, bool canUndo) override;
  int LineCount() const override;
  int LineFromChar(int charIndex) const override;
  int LineIndex(int line) const override;
  int LineLength(int charIndex) const override;
  std::string Line(int line) const override;
  void SetWordWrap(bool wrap) override;
  void SetScrollBars(int scrollBars) override;
  void SetReadOnly(bool readOnly) override;
  void SetOemConvert(bool on) override { oemConvert_ = on; }
  void SetHideSelection(bool hide) override;
  void SetMaxLength(int maxLength) override { maxLength_ = maxLength; }
  void SetAlignment(TAlignment a) override;
  bool CanUndo() const override { return undo_.valid; }
  bool Undo() override;
  void EmptyUndo() override { undo_ = UndoRecord(); }
  int FirstVisibleLine() const override;
  void ScrollLines(int lines, int chars) override;
  void ScrollCaret() override;
  void Scroll(bool vertical, int request, int position) override;
  bool Modified() const override { return modified_; }
  void SetModified(bool m) override { modified_ = m; }

  // From the widget.
  void Key(QKeyEvent* e);
  void TypeText(const QString& text);
  TMemo* memo() const { return memo_; }
  void StartIdle();
  void Relaid() {
    lines_.Relaid();
    StartIdle();
  }

 private:
  enum EditKind { kTyping, kBackspace, kDeleteForward, kOther };
  // The one level of undo: the text now holds `inserted` at pos where it held `removed`. A run of
  // typing and deleting at the caret stays open and grows, as in the Windows edit control.
  struct UndoRecord {
    bool valid = false;
    bool open = false;
    int pos = 0;
    QString removed, inserted;
  };

  MemoWidget* edit() const;
  QTextDocument* doc() const;
  int ToOffset(int pos) const;
  int ToPos(int offset) const;
  int LineOfPos(int pos) const;
  // Document position of a display line's first character, or -1.
  int LineStart(int line) const;
  QTextLine LineAt(const QTextBlock& block, int posInBlock) const;
  void HandleKey(QKeyEvent* e);
  void Perform(UINT msg);
  void PageCaret(bool down, bool select);
  void Edit(int from, int to, const QString& text, EditKind kind, bool canUndo = true);
  void Record(int from, int to, const QString& removed, const QString& text, EditKind kind);
  void Apply(int from, int to, const QString& text);
  void Select(int anchor, int caret, bool scrollCaret);
  void Backspace();
  void DeleteForward();
  QString RoomFor(const QString& text) const;
  void Notify();
  void ForeignChange();
  void CaretMoved();
  void ApplyWrap();
  void ApplySelectionColours();
  void QueueScroll(bool vertical, int action);

  TMemo* memo_;
  mutable DisplayLines lines_;
  QTimer* idle_;
  UndoRecord undo_;
  int ownEdit_ = 0;
  int expectedCaret_ = -1;
  bool modified_ = false;
  bool oemConvert_ = false, hideSelection_ = true, wordWrap_ = true;
  int scrollBars_ = ssNone;
  int maxLength_ = 0;
  bool delivering_ = false;
};
