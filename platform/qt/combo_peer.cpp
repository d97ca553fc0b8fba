// The combo box on Qt's own combo box.
#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include "platform/qt/line_edit.h"
#include "platform/qt/native_peer.h"
#include "platform/vcl/stdctrls_edit.h"

namespace {
// Each event goes to the TComboBox first and reaches Qt's own handling only if the control leaves
// it.
class ComboWidget : public NativeWidget<QComboBox> {
 public:
  explicit ComboWidget(TComboBox* combo) : NativeWidget<QComboBox>(combo), combo_(combo) {}
  void showPopup() override {
    // DroppingDown runs before Qt opens the list, so items the control changes there already show
    // in this popup.
    Application->Guarded([this] { combo_->DroppingDown(); });
    QComboBox::showPopup();
  }
 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (peer_events::KeyPress(combo_, e)) return;
    // Only an editable box has a line edit; a pure drop-down list passes its keys straight on to
    // QComboBox.
    if (lineEdit() && EditControlKey(lineEdit(), e)) return;
    QComboBox::keyPressEvent(e);
  }
  // The wheel changes no choice it passes over; an open list scrolls in its own window.
  void wheelEvent(QWheelEvent* e) override { e->ignore(); }
  void contextMenuEvent(QContextMenuEvent* e) override {
    if (!peer_events::ContextMenu(combo_, e)) e->ignore();
  }
 private:
  TComboBox* combo_;
};

class QtComboBoxPeer : public NativePeer, public ComboBoxPeer {
 public:
  explicit QtComboBoxPeer(TComboBox* combo) : NativePeer(combo, new ComboWidget(combo)), combo_(combo) {
    widget_->setFocusPolicy(combo->TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
    QObject::connect(box(), QOverload<int>::of(&QComboBox::activated), [this](int index) {
      if (!syncing_) Application->Guarded([&] { combo_->UserChose(index); });
    });
  }
  QComboBox* box() const { return static_cast<QComboBox*>(widget_.data()); }

  void SetText(const std::string& text) override {
    QLineEdit* edit = box()->lineEdit();
    // Setting equal text would still move the cursor to the end, so text that comes back unchanged
    // while the user types is dropped here. A box that isn't editable has no line edit and shows
    // its current item instead.
    if (!edit || edit->text() == ToQ(text)) return;
    Sync([&] { edit->setText(ToQ(text)); });
  }
  void SetStyle(int style) override {
    bool editable = style != csDropDownList;
    // Turning editable on creates a new line edit, so this return also keeps the setup below from
    // connecting textEdited twice. Turning it off deletes the line edit, and its validator and
    // connection go with it.
    if (editable == box()->isEditable()) return;
    Sync([&] { box()->setEditable(editable); });
    if (!editable) return;
    // A Windows combo box neither completes what is typed nor adds it to its list.
    box()->setInsertPolicy(QComboBox::NoInsert);
    box()->setCompleter(nullptr);
    QLineEdit* edit = box()->lineEdit();
    edit->setValidator(new AnsiValidator(edit));
    MakeWindowsLineEdit(edit, true);
    QObject::connect(edit, &QLineEdit::textEdited, [this](const QString& text) {
      if (!syncing_) Application->Guarded([&] { combo_->UserTyped(FromQ(text)); });
    });
  }
  void SetItems(const std::vector<std::string>& items, int itemIndex, const std::string& text) override {
    // The order matters: Qt may select the first item added to an empty box, so the index is set
    // after the items, with -1 for no choice. Setting the index also rewrites the edit's text, so
    // the text comes last.
    Sync([&] {
      box()->clear();
      for (const std::string& item : items) box()->addItem(ToQ(item));
      box()->setCurrentIndex(itemIndex);
      if (QLineEdit* edit = box()->lineEdit()) edit->setText(ToQ(text));
    });
  }
  void InsertItem(int index, const std::string& item) override {
    Sync([&] { box()->insertItem(index, ToQ(item)); });
  }
  void SetItem(int index, const std::string& item) override {
    Sync([&] { box()->setItemText(index, ToQ(item)); });
  }
  void DeleteItem(int index) override {
    Sync([&] { box()->removeItem(index); });
  }
  void SetItemIndex(int index) override {
    Sync([&] { box()->setCurrentIndex(index); });
  }
  // The colour is the field's; the arrow button keeps the button face.
  void SetColor(TColor color) override {
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Base, ToQColor(color));
    widget_->setPalette(pal);
  }
  bool DroppedDown() const override { return box()->view() && box()->view()->isVisible(); }
  void SetDropDownCount(int count) override { box()->setMaxVisibleItems(std::max(1, count)); }
  void SetMaxLength(int maxLength) override {
    // Zero or less means no limit, for which Qt's own default length stands in.
    if (QLineEdit* edit = box()->lineEdit()) edit->setMaxLength(maxLength > 0 ? maxLength : 32767);
  }

 private:
  template <class F>
  void Sync(F f) {
    // Qt emits its signals inside f(), and the handlers test the flag to tell the program's
    // changes from the user's. Calls must not nest, as the inner one would clear the flag for the
    // rest of the outer one.
    syncing_ = true;
    f();
    syncing_ = false;
  }
  TComboBox* combo_;
  bool syncing_ = false;
};
}  // namespace

std::unique_ptr<ComboBoxPeer> CreateComboBoxPeer(TComboBox* combo) { return std::make_unique<QtComboBoxPeer>(combo); }
