// The list box on a QListWidget, made to answer as Windows' list box: one selected item, rows of
// one height, a single column that scrolls vertically or several columns that scroll sideways.
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>

#include "platform/qt/canvas_peer.h"
#include "platform/qt/native_peer.h"
#include "platform/qt/qt_peer.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/listbox.h"

namespace {
// Every row gets the list's row height; in several columns every item is one column wide. An
// owner-drawn list's items are drawn by the list box, as Windows sends WM_DRAWITEM.
class RowDelegate : public QStyledItemDelegate {
 public:
  RowDelegate(TListBox* box, QObject* parent) : QStyledItemDelegate(parent), box_(box) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (box_->Style() == lbStandard) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    TOwnerDrawState state = 0;
    if (option.state & QStyle::State_Selected) state |= odSelected;
    if (option.state & QStyle::State_HasFocus) state |= odFocused;
    if (!(option.state & QStyle::State_Enabled)) state |= odDisabled;
    const QRect& r = option.rect;
    painter->save();
    painter->setClipRect(r);
    CanvasPeer peer(painter);
    TCanvas canvas;
    canvas.SetPeer(&peer);
    Application->Guarded([&] {
      box_->DrawItemOn(canvas, index.row(), Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1), state);
    });
    painter->restore();
    // Windows frames the focused item after the owner has drawn it.
    if (state & odFocused) {
      QStyleOptionFocusRect focus;
      focus.initFrom(option.widget);
      focus.rect = r;
      focus.state |= QStyle::State_KeyboardFocusChange;
      option.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    return QSize(columnWidth > 0 ? columnWidth : s.width(), rowHeight);
  }
  int columnWidth = 0;
  int rowHeight = 16;

 private:
  TListBox* box_;
};

class ListBoxWidget : public NativeWidget<QListWidget> {
 public:
  explicit ListBoxWidget(TListBox* box) : NativeWidget<QListWidget>(box), box_(box), delegate_(new RowDelegate(box, this)) {
    setItemDelegate(delegate_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideNone);
    setSpacing(0);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setFocusPolicy(Qt::StrongFocus);
    Relayout();
  }

  int SelectedRow() const {
    QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
  }

  void SelectRow(int row) {
    if (row < 0 || row >= count()) {
      clearSelection();
      return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  }

  void SetColumns(int columns) {
    // Windows makes the list anew with the multi-column style; the items and the selection stay.
    int row = SelectedRow();
    columns_ = columns;
    Relayout();
    SelectRow(row);
  }

  void SetItemHeight(int height) {
    itemHeight_ = height;
    Relayout();
  }

  // Items in one column of a multi-column list: as many whole rows as the client area holds.
  int RowsPerColumn() const {
    int h = viewport()->height();
    return std::max(1, h / std::max(1, delegate_->rowHeight));
  }

  int TopRow() const {
    QModelIndex i = indexAt(QPoint(1, 1));
    return i.isValid() ? i.row() : 0;
  }

  void SetTopRow(int row) {
    if (row < 0 || row >= count()) return;
    executeDelayedItemsLayout();
    if (columns_ > 0) {
      QModelIndex first = model()->index(0, 0);
      QModelIndex target = model()->index(row, 0);
      int columnWidth = std::max(1, delegate_->columnWidth);
      int column = (rectForIndex(target).left() - rectForIndex(first).left()) / columnWidth;
      horizontalScrollBar()->setValue(column * HorizontalStepsPerColumn());
    } else {
      verticalScrollBar()->setValue(row);
    }
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    // A Windows list box selects with the left button only, and only on an item.
    mouseSelecting_ = e->button() == Qt::LeftButton && indexAt(e->position().toPoint()).isValid();
    if (mouseSelecting_) QListWidget::mousePressEvent(e);
    peer_events::MousePress(box_, e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (mouseSelecting_ || !(e->buttons() & Qt::LeftButton)) QListWidget::mouseMoveEvent(e);
    peer_events::MouseMove(box_, e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    bool selecting = mouseSelecting_ && e->button() == Qt::LeftButton;
    if (selecting) {
      mouseSelecting_ = false;
      QListWidget::mouseReleaseEvent(e);
      Application->Guarded([this] { box_->UserSelected(SelectedRow()); });
    }
    peer_events::MouseRelease(box_, e, false);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    mouseSelecting_ = e->button() == Qt::LeftButton && indexAt(e->position().toPoint()).isValid();
    if (mouseSelecting_) QListWidget::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton) peer_events::MouseDouble(box_, e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (peer_events::KeyPress(box_, e)) return;
    int before = SelectedRow();
    QListWidget::keyPressEvent(e);
    int after = SelectedRow();
    // Windows reports a selection moved by the keys as it does a mouse selection.
    if (after != before) Application->Guarded([this, after] { box_->UserSelected(after); });
  }
  void contextMenuEvent(QContextMenuEvent* e) override {
    if (!peer_events::ContextMenu(box_, e)) e->ignore();
  }
  // A Windows list box of single selection keeps its selected item: Ctrl with a click or the
  // space bar, which Qt takes for deselecting, selects as without Ctrl.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* e) const override {
    QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, e);
    if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
      return index.isValid() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate;
    return flags;
  }
  void resizeEvent(QResizeEvent* e) override {
    QListWidget::resizeEvent(e);
    if (columns_ > 0) Relayout();
  }
  void changeEvent(QEvent* e) override {
    QListWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange) Relayout();
  }

 private:
  // Windows sizes the rows of a standard list box to its font; the stored item height is the
  // font's at design time, so a larger font (a rescaled window) wins.
  int RowHeight() const { return std::max(itemHeight_, fontMetrics().height()); }

  // With ScrollPerItem a wrapping view scrolls sideways one column per step.
  int HorizontalStepsPerColumn() const {
    return horizontalScrollMode() == QAbstractItemView::ScrollPerItem ? 1 : std::max(1, delegate_->columnWidth);
  }

  void Relayout() {
    delegate_->rowHeight = RowHeight();
    if (columns_ > 0) {
      setFlow(QListView::TopToBottom);
      setWrapping(true);
      setResizeMode(QListView::Adjust);
      setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      delegate_->columnWidth = std::max(1, maximumViewportSize().width() / columns_);
    } else {
      setFlow(QListView::TopToBottom);
      setWrapping(false);
      setResizeMode(QListView::Fixed);
      setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      delegate_->columnWidth = 0;
    }
    scheduleDelayedItemsLayout();
  }

  TListBox* box_;
  RowDelegate* delegate_;
  int columns_ = 0;
  int itemHeight_ = 16;
  bool mouseSelecting_ = false;
};

class QtListBoxPeer : public QtControlPeer, public ListBoxPeer {
 public:
  explicit QtListBoxPeer(TListBox* box) : QtControlPeer(box, new ListBoxWidget(box)) {}
  ListBoxWidget* list() const { return static_cast<ListBoxWidget*>(widget_.data()); }

  void SetItems(const std::vector<std::string>& items) override {
    QStringList texts;
    for (const std::string& s : items) texts << ToQ(s);
    list()->clear();
    list()->addItems(texts);
  }
  void InsertItem(int index, const std::string& text) override { list()->insertItem(index, ToQ(text)); }
  void DeleteItem(int index) override { delete list()->takeItem(index); }
  void SetItem(int index, const std::string& text) override {
    if (QListWidgetItem* item = list()->item(index)) item->setText(ToQ(text));
  }
  void SetItemIndex(int index) override { list()->SelectRow(index); }
  void SetColumns(int columns) override { list()->SetColumns(columns); }
  void SetItemHeight(int height) override { list()->SetItemHeight(height); }
  int TopIndex() const override { return list()->TopRow(); }
  // The items lie on the scroll area's viewport.
  void Invalidate() override { list()->viewport()->update(); }
  void Repaint() override { list()->viewport()->repaint(); }
  void SetTopIndex(int index) override { list()->SetTopRow(index); }
};
}  // namespace

std::unique_ptr<ListBoxPeer> CreateListBoxPeer(TListBox* listBox) {
  return std::make_unique<QtListBoxPeer>(listBox);
}
