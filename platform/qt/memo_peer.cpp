// The memo's peer. Windows counts a line break as two characters (CR LF) where the document
// holds one block separator, so an offset is a document position plus the number of the block it
// lies in. Undo is Windows' single level, kept here; the document's own undo stack is off.
#include "platform/qt/memo_peer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextDocumentLayout>
#include <QPointer>
#include <QScrollBar>
#include <QSemaphore>
#include <QThreadPool>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <memory>
#include <cmath>

#include "platform/vcl/forms.h"
#include "platform/win/codepage.h"
#include "platform/win/text.h"

namespace {
// Document text of a Windows-1252 text whose line breaks are CR LF, as the memo hands it over:
// each CR LF becomes one block break.
QString ToDocText(const std::string& text) {
  QString q(qsizetype(text.size()), Qt::Uninitialized);
  QChar* out = q.data();
  qsizetype n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out[n++] = QChar(c < 0x80 || c >= 0xA0 ? char16_t(c) : Cp1252ToUnicode(c));
  }
  q.truncate(n);
  return q;
}

// Appends the Windows-1252 form of a Qt text, one byte for each character (so offsets stay
// those of the document); block separators become CR LF, characters without a 1252 form '?'.
void AppendAnsi(QStringView q, std::string* out) {
  std::size_t at = out->size();
  out->resize(at + std::size_t(q.size()));
  char* p = out->data() + at;
  for (QChar c : q) {
    char16_t u = c.unicode();
    if (u < 0x80) {
      *p++ = char(u);
      continue;
    }
    if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator) {
      at = std::size_t(p - out->data());
      out->resize(out->size() + 1);
      p = out->data() + at;
      *p++ = '\r';
      *p++ = '\n';
      continue;
    }
    int b = u >= 0xA0 && u < 0x100 ? int(u) : UnicodeToCp1252(u);
    *p++ = b < 0 ? '?' : char(b);
  }
}

std::string AnsiOf(QStringView q) {
  std::string out;
  out.reserve(std::size_t(q.size()));
  AppendAnsi(q, &out);
  return out;
}

// Qt delivers a hidden widget's resize only when it is shown; the layout width must be known now.
void FlushResize(QWidget* w) {
  if (!w->testAttribute(Qt::WA_PendingResizeEvent)) return;
  w->setAttribute(Qt::WA_PendingResizeEvent, false);
  QResizeEvent e(w->size(), QSize());
  QCoreApplication::sendEvent(w, &e);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Display lines

DisplayLines::DisplayLines(QPlainTextEdit* edit) : edit_(edit) {
  // Nothing has been measured yet, so one half-open range [0, blockCount) marks the whole document
  // as dirty.
  blockCount_ = edit->document()->blockCount();
  dirty_.push_back({0, blockCount_});
}

bool DisplayLines::Wrapping() {
  Refresh();
  return wrap_;
}

void DisplayLines::Refresh() {
  FlushResize(edit_);
  FlushResize(edit_->viewport());
  QTextDocument* doc = edit_->document();
  QTextOption option = doc->defaultTextOption();
  Key k;
  k.width = edit_->viewport()->width();
  k.font = doc->defaultFont();
  k.wrapMode = option.wrapMode();
  k.tabStop = option.tabStopDistance();
  k.margin = doc->documentMargin();
  k.flags = int(option.flags());
  if (k == key_) return;
  // What depends on the font alone is measured again only when the font changed: a window being
  // resized changes the width many times over.
  if (!metrics_ || !(k.font == key_.font)) MeasureFont(k.font);
  key_ = k;
  // The line width as QPlainTextDocumentLayout computes it from the view's width.
  wrap_ = k.wrapMode != QTextOption::NoWrap && k.width > 0;
  qreal extra = 0;
  if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
    extra = QFontMetrics(k.font).horizontalAdvance(QChar(0x21B5));
  available_ = k.width - 2 * k.margin - extra;
  tabStop_ = k.tabStop > 0 ? k.tabStop : 80;
  wordsAgree_ = wrap_ && WordsAgree();
  Reset();
}

void DisplayLines::MeasureFont(const QFont& font) {
  // The advance of every character below U+0100; other characters count as the widest of all
  // Windows-1252 characters, controls as unknown (the block is laid out).
  QFontMetricsF metrics(font, edit_->viewport());
  maxAdvance_ = 0;
  for (int b = 0x20; b < 0x100; ++b) {
    QChar c(Cp1252ToUnicode((unsigned char)b));
    if (c.unicode() >= 0x7F && c.unicode() < 0xA0) continue;
    maxAdvance_ = std::max(maxAdvance_, metrics.horizontalAdvance(c));
  }
  for (int u = 0; u < 0x100; ++u)
    advance_[u] = u < 0x20 || (u >= 0x7F && u < 0xA0) ? -1 : metrics.horizontalAdvance(QChar(u));
  metrics_.emplace(metrics);
  words_.clear();
  // (Widths of texts, which are shaped as the layout shapes them, not of single characters.)
  space_ = metrics.horizontalAdvance(QStringLiteral(" "));
  overhang_ = 0;
  std::fill(std::begin(spaceKern_), std::end(spaceKern_), std::nan(""));
  for (int u = 0x21; u < 0x100; ++u) {
    kernsSpace_[u] = true;
    if (advance_[u] < 0) continue;
    QChar c(u);
    overhangOf_[u] = std::max<qreal>(0, -metrics.rightBearing(c));
    overhang_ = std::max(overhang_, overhangOf_[u]);
    qreal alone = metrics.horizontalAdvance(QString(c));
    kernsSpace_[u] = metrics.horizontalAdvance(QString(c) + QLatin1Char(' ')) != alone + space_ ||
                     metrics.horizontalAdvance(QLatin1Char(' ') + QString(c)) != space_ + alone;
  }
}

void DisplayLines::Relaid() { Reset(); }

void DisplayLines::Reset() {
  blockCount_ = edit_->document()->blockCount();
  dirty_.assign(1, {0, blockCount_});
}

// Keeps the dirty ranges in step with an edit. Example: of 10 blocks [8, 10) is dirty and two
// breaks are typed into block 3. Now count is 12, delta 2, first 3, end 6 and oldEnd 4. The old
// range moves to [10, 12) and [3, 6) is added.
void DisplayLines::Changed(int from, int charsAdded) {
  QTextDocument* doc = edit_->document();
  int count = doc->blockCount();
  int delta = count - blockCount_;
  blockCount_ = count;
  // The last valid position. The reported range can reach past it, and findBlock would then return
  // an invalid block with number -1, hence the clamping below.
  int last = doc->characterCount() - 1;
  int first = doc->findBlock(std::clamp(from, 0, last)).blockNumber();
  int end = doc->findBlock(std::clamp(from + charsAdded, 0, last)).blockNumber() + 1;
  int oldEnd = end - delta;  // the changed blocks [first, oldEnd) became [first, end)
  std::vector<std::pair<int, int>> ranges;
  // A dirty range that spans the edit is split: the part before it stays and the part behind it
  // moves by delta. What lay within the edit is covered by [first, end).
  for (auto [a, b] : dirty_) {
    if (a < first) ranges.push_back({a, std::min(b, first)});
    if (b > oldEnd) ranges.push_back({std::max(a, oldEnd) + delta, b + delta});
  }
  ranges.push_back({first, end});
  // MeasureUpTo and MeasureFor work from the front of the list, so it must stay sorted and free of
  // overlaps. Ranges that merely touch are joined too.
  std::sort(ranges.begin(), ranges.end());
  dirty_.clear();
  for (auto r : ranges) {
    if (r.first >= r.second) continue;
    if (!dirty_.empty() && dirty_.back().second >= r.first) dirty_.back().second = std::max(dirty_.back().second, r.second);
    else dirty_.push_back(r);
  }
}

// A text just set: only its lines that may wrap are left to count, found from its bytes as Count
// finds them from a block's text; every other block stands at one line already.
void DisplayLines::Loaded(const std::string& text) {
  Refresh();
  if (!wrap_) return;
  std::vector<std::pair<int, int>> ranges;
  int line = 0, length = 0;
  qreal width = 0;
  auto endLine = [&] {
    if (length > 0 && width + Spare(length) > available_) {
      if (!ranges.empty() && ranges.back().second == line) ++ranges.back().second;
      else ranges.push_back({line, line + 1});
    }
    ++line;
    width = 0;
    length = 0;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto b = static_cast<unsigned char>(text[i]);
    if (b == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      endLine();
      ++i;
      continue;
    }
    ++length;
    if (width <= available_) width += CharWidth(b < 0x80 || b >= 0xA0 ? char16_t(b) : Cp1252ToUnicode(b));
  }
  endLine();
  if (line == edit_->document()->blockCount()) dirty_.assign(ranges.begin(), ranges.end());
}

// The lines of one block at the current width, exactly as the document layout will find them.
// A block that is surely narrower than the line needs no layout: the sum of its characters'
// advances, a tab taken as a whole tab stop, with two of the widest characters and a quarter
// pixel a character to spare for kerning and rounding, still fits.
int DisplayLines::Count(const QTextBlock& block) {
  if (int lines = Estimate(block)) return lines;
  return LineCountOf(LayoutOf(block.text()).get());
}

// Count without a layout of the block's own; 0 when only a layout can tell.
int DisplayLines::Estimate(const QTextBlock& block) {
  int length = block.length() - 1;
  if (length <= 0) return 1;
  if ((length + 2) * std::max(maxAdvance_, tabStop_) <= available_) return 1;
  const QString text = block.text();
  qreal width = Spare(length);
  for (QChar c : text) {
    width += CharWidth(c.unicode());
    if (width > available_) break;
  }
  if (width <= available_) return 1;
  if (int lines = WrapWords(text)) return lines;
  // A block the view shows is laid out already (the view lays out what it shows at once).
  return block.layout()->lineCount();
}

// A text laid out as the view lays out a block: in the document's font and with its options.
std::unique_ptr<QTextLayout> DisplayLines::LayoutOf(const QString& text) const {
  auto layout = std::make_unique<QTextLayout>(text, edit_->document()->defaultFont(), edit_->viewport());
  layout->setTextOption(edit_->document()->defaultTextOption());
  return layout;
}

int DisplayLines::LineCountOf(QTextLayout* layout) const {
  layout->beginLayout();
  int lines = 0;
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLineWidth(available_);
    ++lines;
  }
  layout->endLayout();
  return lines;
}

// Word widths stand in for the layout only after they have given its own answer for a few lines
// of every kind they handle at this width and font (so a toolkit that wraps otherwise is noticed).
bool DisplayLines::WordsAgree() {
  const QString words[] = {QStringLiteral("for"), QStringLiteral("Year"), QStringLiteral("echo"),
                           QStringLiteral("%1"), QStringLiteral("c:\\dos\\"), QStringLiteral("\t"),
                           QStringLiteral("Wort-Ende"), QStringLiteral("a/b"), QStringLiteral("AVL"),
                           QStringLiteral("errorlevel"), QStringLiteral("TAPE"), QStringLiteral("\t ")};
  wordsAgree_ = true;
  unsigned seed = 1;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int sample = 0; sample < 40; ++sample) {
    QString text;
    int length = 150 + int(next() % 500);
    while (text.size() < length) text += words[next() % 12] + (next() % 4 ? QStringLiteral(" ") : QString());
    int lines = WrapWords(text);
    if (lines && lines != LineCountOf(LayoutOf(text).get())) return false;
  }
  return true;
}

// A word's advance as the layout shapes it; before a space, a last character that kerns with the
// space is shaped with it (the pair's kerning belongs to the first of the two).
qreal DisplayLines::WordWidth(QStringView word, bool beforeSpace) {
  if (words_.size() > 100000) words_.clear();
  beforeSpace = beforeSpace && kernsSpace_[word.back().unicode()];
  // The word and the space after it lie side by side in the block's text: looked up in place.
  const QString seen = QString::fromRawData(word.data(), word.size() + (beforeSpace ? 1 : 0));
  auto it = words_.constFind(seen);
  if (it != words_.constEnd()) return it.value();
  QString key(seen.data(), seen.size());
  qreal width = metrics_->horizontalAdvance(key) - (beforeSpace ? space_ : 0);
  words_.insert(key, width);
  return width;
}

// How much a space before the character c is shortened by their kerning, shaped once per character.
qreal DisplayLines::SpaceKern(char16_t c) {
  if (std::isnan(spaceKern_[c])) {
    const QString pair = QLatin1Char(' ') + QString(QChar(c));
    spaceKern_[c] = metrics_->horizontalAdvance(pair) - space_ - metrics_->horizontalAdvance(pair.mid(1));
  }
  return spaceKern_[c];
}

// The line-break opportunities within the word text[i, j), as offsets from its start. The rules
// look no further from within a word than at the character on each side (a space, a tab or the
// text's end), so the word is looked up with those in place of running the break finder over
// every block.
const std::vector<qsizetype>& DisplayLines::InnerBreaks(const QString& text, qsizetype i, qsizetype j) {
  if (inner_.size() > 100000) inner_.clear();
  const qsizetype before = i > 0 ? 1 : 0, after = j < text.size() ? 1 : 0;
  const QString seen = QString::fromRawData(text.data() + i - before, j - i + before + after);
  auto it = inner_.constFind(seen);
  if (it != inner_.constEnd()) return it.value();
  QString key(seen.data(), seen.size());
  std::vector<qsizetype> cuts;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, key);
  for (qsizetype p = breaks.toNextBoundary(); p > 0 && p < before + j - i; p = breaks.toNextBoundary())
    if (p > before) cuts.push_back(p - before);
  return inner_.insert(key, std::move(cuts)).value();
}

// The display lines of a block as QTextLine's word wrap makes them, worked out from the widths
// of its words, for a block whose only break opportunities follow its spaces and tabs: a word goes
// to the next line when it does not fit behind the spaces before it, a tab when the line is full
// before or after it, and trailing spaces stay on their line. 0 when the block is not of that kind
// or a decision falls within a pixel (and a glyph's overhang) of the edge; it is then laid out.
int DisplayLines::WrapWords(const QString& text) {
  if (!wordsAgree_) return 0;
  constexpr qreal kSure = 1;
  const qreal edge = available_;
  // Whether a line of width w with a last glyph that reaches o past its advance might be too wide.
  auto unsure = [&](qreal w, qreal o) { return w + o >= edge - kSure && w <= edge + kSure; };
  qreal x = 0, pending = 0;  // the line's width, and the spaces behind it
  bool started = false;  // the line holds a character
  int lines = 1;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n;) {
    char16_t u = text[i].unicode();
    if (u == u' ') {
      pending += space_;
      if (pending > edge - kSure) return 0;
      ++i;
      continue;
    }
    if (u == u'\t') {
      if (started && unsure(x + pending, overhang_)) return 0;
      if (started && x + pending > edge) {
        ++lines;
        x = pending = 0;
        started = false;
      }
      x += pending;
      started |= pending > 0;
      // A tab at the very start of a display line reaches the first stop, with nothing to round.
      qreal next = (std::floor(x / tabStop_) + 1) * tabStop_;
      if (x > 0 && (next - x < kSure || next - x > tabStop_ - kSure)) return 0;
      pending = next - x;
      ++i;
      // Only what follows a tab (a space too) finds the line full after it: a tab that ends the
      // text stays on its line.
      const bool more = i < n;
      if (more && started && unsure(x + pending, overhang_)) return 0;
      if (more && started && x + pending > edge) {
        ++lines;
        x = pending = 0;
        started = false;
        continue;
      }
      x += pending;
      pending = 0;
      started = true;
      continue;
    }
    qsizetype j = i;
    qreal estimate = 0;  // a word far wider than the line is laid out without shaping it here
    while (j < n && text[j] != u' ' && text[j] != u'\t') {
      char16_t c = text[j].unicode();
      if (c >= 0x100 || advance_[c] < 0) return 0;
      estimate += advance_[c];
      ++j;
    }
    if (estimate > edge + 2 * maxAdvance_) return 0;
    const bool beforeSpace = j < n && text[j] == u' ';
    // A space before a character that kerns with it: the kerning shortens that space.
    char16_t first = text[i].unicode();
    if (i > 0 && text[i - 1] == u' ' && kernsSpace_[first]) pending += SpaceKern(first);
    qreal whole = WordWidth(QStringView(text).mid(i, j - i), beforeSpace), sum = 0;
    // Break opportunities within the word (after a hyphen, a slash ...) cut it into pieces that
    // are placed one by one.
    const std::vector<qsizetype>& cuts = InnerBreaks(text, i, j);
    auto nextCut = cuts.begin();
    for (qsizetype from = i; from < j;) {
      qsizetype to = nextCut != cuts.end() ? i + *nextCut++ : j;
      qreal w = to - from == j - i ? whole : WordWidth(QStringView(text).mid(from, to - from), to == j && beforeSpace);
      sum += w;
      const qreal o = overhangOf_[text[to - 1].unicode()];
      if (w + o >= edge - kSure) return 0;  // a piece wider than the line breaks anywhere
      if (started && unsure(x + pending + w, o)) return 0;
      if (started && x + pending + w > edge) {
        ++lines;
        x = w;
      } else {
        x += pending + w;
      }
      pending = 0;
      started = true;
      from = to;
    }
    if (sum != whole) return 0;  // the pieces kern with each other
    i = j;
  }
  return lines;
}

// Counts the blocks [first, stop); those only a layout can count are added to unsure.
bool DisplayLines::Measure(int first, int stop, std::vector<QTextBlock>* unsure) {
  bool changed = false;
  QTextBlock block = edit_->document()->findBlockByNumber(first);
  for (int n = first; n < stop && block.isValid(); ++n, block = block.next()) {
    if (int lines = Estimate(block)) changed |= Store(block, lines);
    else unsure->push_back(block);
  }
  return changed;
}

bool DisplayLines::Store(QTextBlock block, int lines) {
  if (block.lineCount() == lines) return false;
  block.setLineCount(lines);
  return true;
}

// Lays the blocks out and stores their counts, many side by side: a text layout may be used in
// any thread (Qt shapes text there with fonts of that thread's own), so each layout is made here
// with its text, font and options and only laid out by a helper thread.
bool DisplayLines::LayOut(std::vector<QTextBlock>* blocks) {
  const std::size_t count = blocks->size();
  std::vector<std::unique_ptr<QTextLayout>> layouts;
  layouts.reserve(count);
  for (const QTextBlock& block : *blocks) layouts.push_back(LayoutOf(block.text()));
  std::vector<int> lines(count);
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next++) < count;) lines[i] = LineCountOf(layouts[i].get());
  };
  // A few blocks are not worth handing over. The pool's threads stay a while, and with them the
  // fonts they have opened.
  QThreadPool* pool = QThreadPool::globalInstance();
  const int helpers = count < 32 ? 0 : std::clamp(pool->maxThreadCount(), 1, 4) - 1;
  QSemaphore done;
  for (int t = 0; t < helpers; ++t)
    pool->start([&] {
      work();
      done.release();
    });
  work();
  done.acquire(helpers);
  bool changed = false;
  for (std::size_t i = 0; i < count; ++i) changed |= Store((*blocks)[i], lines[i]);
  blocks->clear();
  return changed;
}

void DisplayLines::MeasureUpTo(int blockNumber) {
  Refresh();
  if (!wrap_) {
    dirty_.clear();
    return;
  }
  bool changed = false;
  std::vector<QTextBlock> unsure;
  while (!dirty_.empty() && dirty_.front().first <= blockNumber) {
    auto [first, stop] = dirty_.front();
    int end = std::min(stop, blockNumber + 1);
    changed |= Measure(first, end, &unsure);
    if (end >= stop) dirty_.pop_front();
    else dirty_.front().first = end;
  }
  changed |= LayOut(&unsure);
  Done(changed);
}

bool DisplayLines::MeasureFor(qint64 budgetNs) {
  Refresh();
  if (!wrap_) {
    dirty_.clear();
    return false;
  }
  QElapsedTimer clock;
  clock.start();
  bool changed = false;
  std::vector<QTextBlock> unsure;
  while (!dirty_.empty() && clock.nsecsElapsed() < budgetNs) {
    auto& range = dirty_.front();
    int end = std::min(range.second, range.first + 200);
    changed |= Measure(range.first, end, &unsure);
    if (end >= range.second) dirty_.pop_front();
    else range.first = end;
    if (unsure.size() >= 64) changed |= LayOut(&unsure);
  }
  changed |= LayOut(&unsure);
  Done(changed);
  return !dirty_.empty();
}

// The view takes the new line counts for its scroll bar and keeps its top line: once, when every
// block is counted, rather than after every slice.
void DisplayLines::Done(bool changed) {
  changed_ |= changed;
  if (!changed_ || !dirty_.empty()) return;
  changed_ = false;
  QAbstractTextDocumentLayout* layout = edit_->document()->documentLayout();
  emit layout->documentSizeChanged(layout->documentSize());
}

// ---------------------------------------------------------------------------------------------
// The widget

MemoWidget::MemoWidget(QtMemoPeer* peer, TMemo* memo) : MouseWidget(memo), peer_(peer) {
  setUndoRedoEnabled(false);
  setAttribute(Qt::WA_KeyCompression, false);
  setAcceptDrops(false);  // the edit control takes no drops
  viewport()->setMouseTracking(true);
  document()->setDocumentMargin(2);
}

bool MemoWidget::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: case QEvent::MouseMove: {
      // The scroll area leaves its own mouse events alone; one sent to it (by a test robot or an
      // accessibility tool) reaches the text as if it had come to the text area.
      // (One the text area leaves unaccepted comes back here and goes no further.)
      auto* m = static_cast<QMouseEvent*>(e);
      QPointF p = viewport()->mapFrom(this, m->position());
      if (forwarding_ || !viewport()->rect().contains(p.toPoint())) return QPlainTextEdit::event(e);
      QMouseEvent inView(m->type(), p, m->scenePosition(), m->globalPosition(), m->button(), m->buttons(),
                         m->modifiers());
      forwarding_ = true;
      QCoreApplication::sendEvent(viewport(), &inView);
      forwarding_ = false;
      return true;
    }
    case QEvent::KeyPress:
      break;
    default:
      return QPlainTextEdit::event(e);
  }
  if (e->type() != QEvent::KeyPress) return QPlainTextEdit::event(e);
  // QWidget moves the focus on Tab before the key arrives; the control's OnKeyDown comes first.
  auto* k = static_cast<QKeyEvent*>(e);
  // Set only while the base class handles this key; focusNextPrevChild reads it.
  tabKey_ = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
  bool result = QPlainTextEdit::event(e);
  tabKey_ = false;
  return result;
}

bool MemoWidget::focusNextPrevChild(bool next) {
  // With false returned, QWidget delivers Tab as an ordinary key press, which takes it through the
  // peer to HandleKey.
  if (tabKey_) return false;
  return QPlainTextEdit::focusNextPrevChild(next);
}

void MemoWidget::resizeEvent(QResizeEvent* e) {
  QPlainTextEdit::resizeEvent(e);
  if (peer_ && e->oldSize().width() != e->size().width()) peer_->Relaid();
}

void MemoWidget::keyPressEvent(QKeyEvent* e) {
  if (peer_) peer_->Key(e);
  else QPlainTextEdit::keyPressEvent(e);
}

void MemoWidget::keyReleaseEvent(QKeyEvent* e) {
  QPlainTextEdit::keyReleaseEvent(e);
  if (peer_) peer_events::KeyRelease(peer_->memo(), e);
}

// Qt gets only the preedit part to display. The committed text goes through TypeText instead, so
// that read-only, the length limit and the undo record apply to it as to typed keys.
void MemoWidget::inputMethodEvent(QInputMethodEvent* e) {
  if (!peer_ || e->commitString().isEmpty()) {
    QPlainTextEdit::inputMethodEvent(e);
    return;
  }
  QInputMethodEvent preedit(e->preeditString(), e->attributes());
  QPlainTextEdit::inputMethodEvent(&preedit);
  QString text = e->commitString();
  Application->Guarded([&] { peer_->TypeText(text); });
  e->accept();
}

void MemoWidget::mousePressEvent(QMouseEvent* e) {
  // Windows knows no triple click: the third click places the caret as any click does, where Qt
  // would select the line with its break.
  bool third = e->button() == Qt::LeftButton && doubleClicked_.isValid() &&
               doubleClicked_.elapsed() < QApplication::doubleClickInterval() &&
               (e->position().toPoint() - doubleClickAt_).manhattanLength() < QApplication::startDragDistance();
  doubleClicked_.invalidate();
  if (third) {
    QTextCursor c = textCursor();
    c.setPosition(cursorForPosition(e->position().toPoint()).position(),
                  e->modifiers() & Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    setTextCursor(c);
    ToControl(e);
    return;
  }
  // A click into the selection only places the caret: the edit control drags no text.
  QTextCursor cursor = textCursor();
  if (e->button() == Qt::LeftButton && !(e->modifiers() & Qt::ShiftModifier) && cursor.hasSelection()) {
    int p = cursorForPosition(e->position().toPoint()).position();
    if (p >= cursor.selectionStart() && p <= cursor.selectionEnd()) {
      cursor.setPosition(p);
      setTextCursor(cursor);
    }
  }
  MouseWidget::mousePressEvent(e);
}

void MemoWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    doubleClicked_.start();
    doubleClickAt_ = e->position().toPoint();
  }
  MouseWidget::mouseDoubleClickEvent(e);
}

void MemoWidget::focusInEvent(QFocusEvent* e) {
  QPlainTextEdit::focusInEvent(e);
  if (peer_) peer_events::FocusIn(peer_->memo());
}

void MemoWidget::focusOutEvent(QFocusEvent* e) {
  QPlainTextEdit::focusOutEvent(e);
  if (peer_) peer_events::FocusOut(peer_->memo());
}

void MemoWidget::showEvent(QShowEvent* e) {
  QPlainTextEdit::showEvent(e);
  // StartIdle does nothing while the memo is hidden, so measuring left over from that time starts
  // here.
  if (peer_) peer_->StartIdle();
}

// X11's middle-button paste of the selection comes here; Windows' edit control has none (its
// paste keys and commands go through the memo itself), and it takes no drops.
bool MemoWidget::canInsertFromMimeData(const QMimeData*) const { return false; }
void MemoWidget::insertFromMimeData(const QMimeData*) {}

// ---------------------------------------------------------------------------------------------
// The peer

QtMemoPeer::QtMemoPeer(TMemo* memo)
    : QtControlPeer(memo, new MemoWidget(this, memo)), memo_(memo), lines_(edit()), idle_(new QTimer(edit())) {
  MemoWidget* e = edit();
  e->setFocusPolicy(memo->TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
  idle_->setSingleShot(true);
  idle_->setInterval(0);
  QObject::connect(idle_, &QTimer::timeout, e, [this] {
    if (lines_.MeasureFor(4'000'000)) StartIdle();
  });
  QObject::connect(doc(), &QTextDocument::contentsChange, e, [this](int from, int, int added) {
    lines_.Changed(from, added);
    StartIdle();
    if (!ownEdit_) ForeignChange();
  });
  QObject::connect(e, &QPlainTextEdit::cursorPositionChanged, e, [this] { CaretMoved(); });
  QObject::connect(e, &QPlainTextEdit::selectionChanged, e, [this] { CaretMoved(); });
  for (bool vertical : {true, false}) {
    QScrollBar* bar = vertical ? e->verticalScrollBar() : e->horizontalScrollBar();
    QObject::connect(bar, &QAbstractSlider::actionTriggered, e,
                     [this, vertical](int action) { QueueScroll(vertical, action); });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, e, [this, vertical] { QueueScroll(vertical, -1); });
  }
  ApplyWrap();
  ApplySelectionColours();
}

QtMemoPeer::~QtMemoPeer() {
  // Cleared first, so that Notify does not call a control that is being destroyed.
  memo_ = nullptr;
  if (MemoWidget* e = edit()) {
    e->Detach();
    idle_->stop();
    // The connected lambdas capture this peer but are tied to the widget. They are cut here so
    // that none runs should the widget outlive the peer.
    QObject::disconnect(doc(), nullptr, e, nullptr);
    QObject::disconnect(e->verticalScrollBar(), nullptr, e, nullptr);
    QObject::disconnect(e->horizontalScrollBar(), nullptr, e, nullptr);
    QObject::disconnect(e, nullptr, e, nullptr);
  }
}

MemoWidget* QtMemoPeer::edit() const { return static_cast<MemoWidget*>(widget()); }

QTextDocument* QtMemoPeer::doc() const { return edit()->document(); }

void QtMemoPeer::StartIdle() {
  // A timer already running is left alone; starting it again would only postpone it.
  if (lines_.Pending() && edit()->isVisible() && !idle_->isActive()) idle_->start();
}

void QtMemoPeer::SetFont(const TFont& font) {
  QtControlPeer::SetFont(font);
  // Tab stops every eight average characters, as the edit control sets them.
  edit()->setTabStopDistance(8 * QFontMetricsF(edit()->font()).averageCharWidth());
  ApplySelectionColours();
  Relaid();
}

void QtMemoPeer::SetColor(TColor color) {
  QtControlPeer::SetColor(color);
  // A hidden selection is painted in a copy of the window colours, which must be taken again once
  // the colour has changed.
  ApplySelectionColours();
}

void QtMemoPeer::SetBounds(int left, int top, int width, int height) {
  QtControlPeer::SetBounds(left, top, width, height);
  StartIdle();
}

// ---- offsets

int QtMemoPeer::ToOffset(int pos) const {
  // In "ab", break, "cd" the "c" has position 3 and lies in block 1, so its offset is 4, as in
  // "ab\r\ncd". A position without a block counts as lying in the last one.
  QTextBlock block = doc()->findBlock(pos);
  return pos + (block.isValid() ? block.blockNumber() : doc()->blockCount() - 1);
}

int QtMemoPeer::ToPos(int offset) const {
  if (offset <= 0) return 0;
  // The block whose first offset (position plus block number) is the last one not after offset.
  int lo = 0, hi = doc()->blockCount() - 1;
  // Block starts plus block numbers rise steadily, which allows a binary search. Rounding mid up
  // is needed: with lo and hi adjacent, lo = mid would otherwise never advance.
  while (lo < hi) {
    int mid = (lo + hi + 1) / 2;
    if (doc()->findBlockByNumber(mid).position() + mid <= offset) lo = mid;
    else hi = mid - 1;
  }
  // In "ab\r\ncd" offset 3 falls before the LF. Block 1 starts at offset 4, so block 0 is found
  // and min(3, 2) gives position 2, the end of "ab". An offset past the text ends at the last
  // position in the same way.
  QTextBlock block = doc()->findBlockByNumber(lo);
  // An offset between CR and LF stands at the end of the line.
  return std::min(offset - lo, block.position() + block.length() - 1);
}

std::string QtMemoPeer::GetText() const { return AnsiOf(doc()->toRawText()); }

// One copy of the document's text, handed over converted in pieces: walking the blocks costs
// a lookup in the document's tree for each line, which on a big file is most of a save.
void QtMemoPeer::WriteText(const ByteSink& sink) const {
  constexpr qsizetype kPiece = 1 << 16;
  const QString raw = doc()->toRawText();
  std::string piece;
  for (qsizetype at = 0; at < raw.size(); at += kPiece) {
    piece.clear();
    AppendAnsi(QStringView(raw).mid(at, kPiece), &piece);
    if (!sink(piece.data(), piece.size())) return;
  }
}

// The character count includes a final separator that is not text. "ab", break, "cd" gives 6 - 1
// for the characters and 2 - 1 for the extra half of the break: 6, the length of "ab\r\ncd".
int QtMemoPeer::TextLength() const { return doc()->characterCount() - 1 + doc()->blockCount() - 1; }

void QtMemoPeer::SetAllText(const std::string& text) {
  QString q = ToDocText(text);
  ++ownEdit_;
  edit()->setPlainText(q);
  --ownEdit_;
  lines_.Loaded(text);
  doc()->setUndoRedoEnabled(false);
  undo_ = UndoRecord();
  modified_ = false;
  expectedCaret_ = -1;
  // Windows shows a text just set from its start.
  edit()->verticalScrollBar()->setValue(0);
  edit()->horizontalScrollBar()->setValue(0);
  edit()->ensureCursorVisible();
  Notify();
}

int QtMemoPeer::GetSelStart() const { return ToOffset(edit()->textCursor().selectionStart()); }

int QtMemoPeer::GetSelLength() const {
  QTextCursor c = edit()->textCursor();
  // The difference of two offsets, not of positions: a selection over one line break has length 2.
  return ToOffset(c.selectionEnd()) - ToOffset(c.selectionStart());
}

int QtMemoPeer::GetCaret() const { return ToOffset(edit()->textCursor().position()); }

void QtMemoPeer::SetSelection(int anchor, int caret, bool scrollCaret) {
  expectedCaret_ = -1;
  Select(ToPos(anchor), ToPos(caret), scrollCaret);
}

void QtMemoPeer::Select(int anchor, int caret, bool scrollCaret) {
  QTextCursor c(doc());
  // The first call drops the old anchor and the second keeps the new one. The caret may lie before
  // the anchor.
  c.setPosition(anchor);
  c.setPosition(caret, QTextCursor::KeepAnchor);
  QScrollBar* v = edit()->verticalScrollBar();
  QScrollBar* h = edit()->horizontalScrollBar();
  // Setting the cursor can scroll the caret into view, so the scroll positions are saved here and
  // put back when no scrolling was asked for.
  int top = v->value(), left = h->value();
  edit()->setTextCursor(c);
  if (scrollCaret) {
    edit()->ensureCursorVisible();
  } else {
    v->setValue(top);
    h->setValue(left);
  }
}

std::string QtMemoPeer::GetSelText() const { return AnsiOf(edit()->textCursor().selectedText()); }

void QtMemoPeer::ReplaceSel(const std::string& text, bool canUndo) {
  QTextCursor c = edit()->textCursor();
  // The read-only state and the length limit are not applied here; both belong to the user's input
  // paths. As kOther the replacement is an undo step of its own.
  Edit(c.selectionStart(), c.selectionEnd(), ToDocText(text), kOther, canUndo);
}

// ---- lines

QTextLine QtMemoPeer::LineAt(const QTextBlock& block, int posInBlock) const {
  auto* layout = qobject_cast<QPlainTextDocumentLayout*>(doc()->documentLayout());
  // Blocks are laid out lazily, and one never displayed has no lines to search until this call.
  layout->ensureBlockLayout(block);
  return block.layout()->lineForTextPosition(posInBlock);
}

// Only a block that wraps needs its layout; a block of one line is its own display line.
int QtMemoPeer::LineOfPos(int pos) const {
  QTextBlock block = doc()->findBlock(pos);
  if (!lines_.Wrapping()) return block.blockNumber();
  lines_.MeasureUpTo(block.blockNumber());
  if (block.lineCount() == 1) return block.firstLineNumber();
  QTextLine line = LineAt(block, pos - block.position());
  return block.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0);
}

int QtMemoPeer::LineStart(int line) const {
  if (line < 0) return -1;
  if (!lines_.Wrapping()) return line < doc()->blockCount() ? doc()->findBlockByNumber(line).position() : -1;
  // The block found for a line number is right only if the blocks up to it are measured. If they
  // are not, they are measured and the search is repeated, since new counts can shift the line
  // into another block.
  for (;;) {
    if (line >= doc()->lineCount()) {
      if (!lines_.Pending()) return -1;
      // The line may lie past the known total only because blocks are unmeasured. It is reported
      // missing once nothing is pending.
      lines_.MeasureAll();
      continue;
    }
    QTextBlock block = doc()->findBlockByLineNumber(line);
    if (!lines_.Measured(block.blockNumber())) {
      lines_.MeasureUpTo(block.blockNumber());
      continue;
    }
    int piece = line - block.firstLineNumber();
    if (piece == 0) return block.position();
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(doc()->documentLayout());
    layout->ensureBlockLayout(block);
    QTextLine start = block.layout()->lineAt(piece);
    return block.position() + (start.isValid() ? start.textStart() : 0);
  }
}

int QtMemoPeer::LineCount() const {
  if (!lines_.Wrapping()) return doc()->blockCount();
  // The total needs each block's count, so this finishes at once what the idle timer would have
  // spread out.
  lines_.MeasureAll();
  return doc()->lineCount();
}

int QtMemoPeer::LineFromChar(int charIndex) const {
  // Offsets outside the text are clamped: a negative one gives the first line, one past the end
  // the last.
  return LineOfPos(ToPos(std::clamp(charIndex, 0, TextLength())));
}

int QtMemoPeer::LineIndex(int line) const {
  int pos = LineStart(line);
  return pos < 0 ? -1 : ToOffset(pos);
}

int QtMemoPeer::LineLength(int charIndex) const {
  if (charIndex < 0 || charIndex > TextLength()) return 0;
  int pos = ToPos(charIndex);
  QTextBlock block = doc()->findBlock(pos);
  // The length of the block less its separator; a line break does not count towards the line.
  if (!lines_.Wrapping() || lines_.LinesOf(block) == 1) return block.length() - 1;
  QTextLine line = LineAt(block, pos - block.position());
  return line.isValid() ? line.textLength() : 0;
}

std::string QtMemoPeer::Line(int line) const {
  int pos = LineStart(line);
  if (pos < 0) return "";
  QTextBlock block = doc()->findBlock(pos);
  // LineStart has just measured this block, so its line count can be read directly.
  if (!lines_.Wrapping() || block.lineCount() == 1) return AnsiOf(block.text());
  QTextLine piece = LineAt(block, pos - block.position());
  return AnsiOf(block.text().mid(piece.textStart(), piece.textLength()));
}

// ---- properties

void QtMemoPeer::SetWordWrap(bool wrap) {
  wordWrap_ = wrap;
  ApplyWrap();
}

void QtMemoPeer::SetScrollBars(int scrollBars) {
  scrollBars_ = scrollBars;
  ApplyWrap();
}

void QtMemoPeer::ApplyWrap() {
  bool horizontal = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
  bool vertical = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
  edit()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  edit()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // A horizontal scroll bar means horizontal scrolling: the edit control then does not wrap.
  edit()->setLineWrapMode(wordWrap_ && !horizontal ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  Relaid();
}

void QtMemoPeer::SetReadOnly(bool readOnly) {
  // This call sets the interaction flags itself, so the flags for a read-only memo have to follow
  // it. Calling it with false restores the editing flags.
  edit()->setReadOnly(readOnly);
  // The caret still moves and selects in a read-only edit control.
  if (readOnly) edit()->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void QtMemoPeer::SetHideSelection(bool hide) {
  hideSelection_ = hide;
  ApplySelectionColours();
}

// Without the focus Qt paints the selection in the inactive colours: the window's own colours
// hide it, the active colours keep it visible (HideSelection False).
void QtMemoPeer::ApplySelectionColours() {
  QPalette pal = edit()->palette();
  if (hideSelection_) {
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Inactive, QPalette::Base));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Inactive, QPalette::Text));
  } else {
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Active, QPalette::HighlightedText));
  }
  edit()->setPalette(pal);
}

void QtMemoPeer::SetAlignment(TAlignment a) {
  QTextOption option = doc()->defaultTextOption();
  option.setAlignment(a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft);
  // Alignment is not part of the measuring key: it moves lines sideways but does not change where
  // they break.
  doc()->setDefaultTextOption(option);
}

// ---- editing

void QtMemoPeer::Apply(int from, int to, const QString& text) {
  QTextCursor c(doc());
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  // A counter rather than a flag, so that an edit started from within another does not end the
  // protection early.
  ++ownEdit_;
  if (text.isEmpty()) c.removeSelectedText();
  else c.insertText(text);
  --ownEdit_;
}

// Joins an edit to the open undo step if it continues it, and otherwise starts a new step. The
// step means: the inserted text at pos now stands where the removed text stood.
void QtMemoPeer::Record(int from, int to, const QString& removed, const QString& text, EditKind kind) {
  if (undo_.valid && undo_.open) {
    int end = undo_.pos + int(undo_.inserted.size());
    // Typing "a" at 5 and then "b" at 6 continues the step, because 5 + 1 = 6; the inserted text
    // becomes "ab". Typing over a selection has from != to and starts a new step.
    if (kind == kTyping && from == to && from == end) {
      undo_.inserted += text;
      return;
    }
    if (kind == kBackspace && to == end) {
      // Backspace first takes back characters typed in this step. After that it reaches older
      // text: deleting the "y" and then the "x" of "xy" leaves "xy" as removed and moves pos back
      // by one each time.
      if (!undo_.inserted.isEmpty()) {
        undo_.inserted.chop(1);
      } else {
        undo_.removed.prepend(removed);
        undo_.pos = from;
      }
      return;
    }
    if (kind == kDeleteForward && from == end) {
      undo_.removed.append(removed);
      return;
    }
  }
  undo_.valid = true;
  // A step of kind kOther is closed from the start, so no later edit joins it.
  undo_.open = kind != kOther;
  undo_.pos = from;
  undo_.removed = removed;
  undo_.inserted = text;
}

void QtMemoPeer::Edit(int from, int to, const QString& text, EditKind kind, bool canUndo) {
  // With nothing removed and nothing inserted the undo record stays, and the control gets no
  // change notice.
  if (from == to && text.isEmpty()) return;
  QTextCursor c(doc());
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  // Recorded before Apply, while the removed text can still be read. An edit that is not undoable
  // clears the record, whose positions would no longer fit the text.
  if (canUndo) Record(from, to, c.selectedText(), text, kind);
  else undo_ = UndoRecord();
  Apply(from, to, text);
  int caret = from + int(text.size());
  // Set before Select, whose cursor signals reach CaretMoved; with the position expected, the
  // typing run stays open.
  expectedCaret_ = caret;
  Select(caret, caret, true);
  modified_ = true;
  Notify();
}

bool QtMemoPeer::Undo() {
  if (!undo_.valid) return false;
  UndoRecord last = undo_;
  // If "abc" was typed over "xy" at 5, the range 5 to 8 becomes "xy" again. The swapped record
  // lets the next undo replace 5 to 7 with "abc".
  Apply(last.pos, last.pos + int(last.inserted.size()), last.removed);
  // Undoing again puts the change back.
  undo_ = UndoRecord();
  undo_.valid = true;
  undo_.pos = last.pos;
  undo_.removed = last.inserted;
  undo_.inserted = last.removed;
  expectedCaret_ = -1;
  Select(last.pos, last.pos + int(last.removed.size()), true);
  modified_ = true;
  Notify();
  return true;
}

QString QtMemoPeer::RoomFor(const QString& text) const {
  if (maxLength_ <= 0) return text;
  // The selection is about to be replaced, so its length counts as free. A limit of zero or less
  // means no limit.
  int room = maxLength_ - (TextLength() - GetSelLength());
  QString fit;
  for (QChar c : text) {
    // A break costs two, as in TextLength. With a limit of 10 and 9 characters present, a typed
    // break finds a room of 1 and is refused. The text is cut at the first character that does not
    // fit.
    room -= c == u'\n' ? 2 : 1;
    if (room < 0) break;
    fit += c;
  }
  return fit;
}

void QtMemoPeer::TypeText(const QString& text) {
  if (memo_->ReadOnly()) return;
  std::string typed = WithCrLf(AnsiOf(text));
  // ES_OEMCONVERT: what has no form in the OEM code page does not stay as typed.
  if (oemConvert_) typed = OemToAnsi(AnsiToOem(typed));
  QString fit = RoomFor(ToDocText(typed));
  if (fit.isEmpty()) return;
  QTextCursor c = edit()->textCursor();
  Edit(c.selectionStart(), c.selectionEnd(), fit, kTyping);
}

void QtMemoPeer::Backspace() {
  if (memo_->ReadOnly()) return;
  QTextCursor c = edit()->textCursor();
  // Deleting a selection is a step of its own; only single characters join a run. At the start of
  // a block the character removed is the separator, which joins two lines.
  if (c.hasSelection()) Edit(c.selectionStart(), c.selectionEnd(), QString(), kOther);
  else if (c.position() > 0) Edit(c.position() - 1, c.position(), QString(), kBackspace);
}

void QtMemoPeer::DeleteForward() {
  if (memo_->ReadOnly()) return;
  QTextCursor c = edit()->textCursor();
  if (c.hasSelection()) Edit(c.selectionStart(), c.selectionEnd(), QString(), kOther);
  else if (c.position() < doc()->characterCount() - 1) Edit(c.position(), c.position() + 1, QString(), kDeleteForward);
}

void QtMemoPeer::Notify() {
  if (memo_) memo_->Change();
}

// A change the peer did not make itself (Qt's own handling): it cannot be undone.
void QtMemoPeer::ForeignChange() {
  undo_ = UndoRecord();
  modified_ = true;
  expectedCaret_ = -1;
  Application->Guarded([this] { Notify(); });
}

// Moving the caret ends the typing run that one undo takes back.
void QtMemoPeer::CaretMoved() {
  // While an edit is being applied the cursor passes through positions that say nothing about the
  // user; Edit checks the final one through Select.
  if (ownEdit_) return;
  QTextCursor c = edit()->textCursor();
  if (c.hasSelection() || c.position() != expectedCaret_) undo_.open = false;
}

// ---- keys

void QtMemoPeer::Key(QKeyEvent* e) {
  QPointer<QWidget> alive(edit());
  bool taken = peer_events::KeyPress(memo_, e);
  if (!alive) return;
  if (taken) {
    e->accept();
    return;
  }
  Application->Guarded([&] { HandleKey(e); });
}

// Undo and the clipboard keys go through the control as messages, so its own message handling sees
// them as it would under Windows.
void QtMemoPeer::Perform(UINT msg) { memo_->Perform(msg, 0, 0); }

// The edit control scrolls by a page and moves the caret by as many lines, up to the first or last
// line, also where the view cannot scroll any further (Qt's caret then moves only with the view).
void QtMemoPeer::PageCaret(bool down, bool select) {
  MemoWidget* w = edit();
  int page = std::max(1, w->viewport()->height() / std::max(1, w->fontMetrics().lineSpacing()));
  QScrollBar* bar = w->verticalScrollBar();
  bar->setValue(bar->value() + (down ? bar->pageStep() : -bar->pageStep()));
  QTextCursor c = w->textCursor();
  QTextCursor::MoveMode mode = select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
  if (!c.movePosition(down ? QTextCursor::Down : QTextCursor::Up, mode, page))
    c.movePosition(down ? QTextCursor::EndOfLine : QTextCursor::StartOfLine, mode);
  w->setTextCursor(c);
  w->ensureCursorVisible();
}

// The keys of the Windows edit control; anything else goes on to the window.
void QtMemoPeer::HandleKey(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods = e->modifiers();
  const bool ctrl = mods & Qt::ControlModifier, shift = mods & Qt::ShiftModifier, alt = mods & Qt::AltModifier;
  e->accept();
  switch (e->key()) {
    case Qt::Key_PageUp: case Qt::Key_PageDown:
      if (alt) break;
      if (ctrl) edit()->KeyToQt(e);
      else PageCaret(e->key() == Qt::Key_PageDown, shift);
      return;
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_Home: case Qt::Key_End:
      if (alt) break;
      edit()->KeyToQt(e);
      return;
    case Qt::Key_Backspace:
      if (alt && !ctrl && !shift) Perform(EM_UNDO);
      else if (!alt && !ctrl) Backspace();
      return;
    case Qt::Key_Delete:
      if (shift && !ctrl && !alt) Perform(WM_CUT);
      else if (!shift && !ctrl && !alt) DeleteForward();
      return;
    case Qt::Key_Insert:
      if (ctrl && !shift && !alt) Perform(WM_COPY);
      else if (shift && !ctrl && !alt) Perform(WM_PASTE);
      return;
    case Qt::Key_Return: case Qt::Key_Enter:
      if (alt) break;
      if (memo_->WantReturns || ctrl) TypeText(QStringLiteral("\n"));
      else e->ignore();
      return;
    case Qt::Key_Tab: case Qt::Key_Backtab: {
      if (alt) break;
      bool back = shift || e->key() == Qt::Key_Backtab;
      // In a dialog Ctrl+Tab puts a tab into the text even where Tab moves on.
      if (!back && (memo_->WantTabs || ctrl)) TypeText(QStringLiteral("\t"));
      else if (!ctrl) edit()->FocusNext(!back);
      return;
    }
    default:
      break;
  }
  if (ctrl && !alt) {
    switch (e->key()) {
      case Qt::Key_Z: Perform(EM_UNDO); return;
      case Qt::Key_X: Perform(WM_CUT); return;
      case Qt::Key_C: Perform(WM_COPY); return;
      case Qt::Key_V: Perform(WM_PASTE); return;
      default: e->ignore(); return;
    }
  }
  QString text = e->text();
  bool printable = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
  // Alt alone belongs to the menus; Ctrl+Alt is AltGr.
  if (printable && (!alt || ctrl)) TypeText(text);
  else e->ignore();
}

// ---- scrolling

int QtMemoPeer::FirstVisibleLine() const {
  QTextBlock top = edit()->TopBlock();
  if (!lines_.Wrapping()) return top.blockNumber();
  // With wrapping the bar's value counts display lines, which is exact only once the blocks above
  // the top one are measured. Hence the bar is read after this call.
  lines_.MeasureUpTo(top.blockNumber());
  return edit()->verticalScrollBar()->value();
}

void QtMemoPeer::ScrollLines(int lines, int chars) {
  if (lines) {
    int target = std::max(0, FirstVisibleLine() + lines);
    // If the target lay in unmeasured text, the bar's range could still be too short and setValue
    // would stop early. A target past the end is limited by the bar.
    LineStart(target);  // measures the lines up to the target
    edit()->verticalScrollBar()->setValue(target);
  }
  if (chars) {
    QScrollBar* h = edit()->horizontalScrollBar();
    // The horizontal bar counts pixels, so characters are converted by the average character
    // width.
    h->setValue(h->value() + chars * QFontMetrics(edit()->font()).averageCharWidth());
  }
}

void QtMemoPeer::ScrollCaret() { edit()->ensureCursorVisible(); }

void QtMemoPeer::Scroll(bool vertical, int request, int position) {
  // While a scroll by the user is being reported, the bar has already moved. Carrying out the
  // resulting request would scroll a second time.
  if (delivering_) return;
  QScrollBar* bar = vertical ? edit()->verticalScrollBar() : edit()->horizontalScrollBar();
  switch (request) {
    case SB_LINEUP: bar->setValue(bar->value() - bar->singleStep()); break;
    case SB_LINEDOWN: bar->setValue(bar->value() + bar->singleStep()); break;
    case SB_PAGEUP: bar->setValue(bar->value() - bar->pageStep()); break;
    case SB_PAGEDOWN: bar->setValue(bar->value() + bar->pageStep()); break;
    case SB_THUMBPOSITION: case SB_THUMBTRACK: bar->setValue(position); break;
    case SB_TOP: bar->setValue(bar->minimum()); break;
    case SB_BOTTOM: bar->setValue(bar->maximum()); break;
    default: break;
  }
}

// The user scrolled: once the scroll bar has moved, the control gets the Windows message.
void QtMemoPeer::QueueScroll(bool vertical, int action) {
  int request;
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: request = SB_LINEDOWN; break;
    case QAbstractSlider::SliderSingleStepSub: request = SB_LINEUP; break;
    case QAbstractSlider::SliderPageStepAdd: request = SB_PAGEDOWN; break;
    case QAbstractSlider::SliderPageStepSub: request = SB_PAGEUP; break;
    case QAbstractSlider::SliderToMinimum: request = SB_TOP; break;
    case QAbstractSlider::SliderToMaximum: request = SB_BOTTOM; break;
    case QAbstractSlider::SliderMove: request = SB_THUMBTRACK; break;
    case -1: request = SB_THUMBPOSITION; break;
    default: return;
  }
  // The action signal comes before the bar takes its new value, so the message waits for the next
  // turn of the event loop. With the widget as context, the call is dropped if the widget is gone
  // by then.
  QTimer::singleShot(0, edit(), [this, vertical, request] {
    if (!memo_) return;
    QPointer<QWidget> alive(edit());
    QScrollBar* bar = vertical ? edit()->verticalScrollBar() : edit()->horizontalScrollBar();
    LPARAM position = LPARAM(MAKELONG(WORD(bar->value()), 0));
    delivering_ = true;
    Application->Guarded([&] { memo_->Perform(vertical ? WM_VSCROLL : WM_HSCROLL, request, position); });
    // The handler may have destroyed the memo; the flag is then left alone because the peer no
    // longer exists.
    if (alive) delivering_ = false;
  });
}

std::unique_ptr<MemoPeer> CreateMemoPeer(TMemo* memo) { return std::make_unique<QtMemoPeer>(memo); }
