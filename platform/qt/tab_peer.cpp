// The tabbed notebook on Qt's tab widget: each page's widget is one tab.
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

#include "platform/qt/native_peer.h"
#include <QMouseEvent>
#include "platform/vcl/tabnotbk.h"

namespace {
// Shows the notebook as a tab widget and serves both as its general control peer and as the peer
// for page index and tab font. A page can exist before its tab does, so the index and captions set
// early are picked up again in AddPage.
class QtNotebookPeer : public NativePeer, public TabbedNotebookPeer {
 public:
  explicit QtNotebookPeer(TTabbedNotebook* notebook)
      : NativePeer(notebook, new NativeWidget<QTabWidget>(notebook)), notebook_(notebook) {
    tabs()->setFocusPolicy(Qt::TabFocus);
    tabs()->tabBar()->setFocusPolicy(Qt::StrongFocus);
    // Only a change made by the user should get here; the methods that move the current tab
    // themselves block the widget's signals first.
    QObject::connect(tabs(), &QTabWidget::currentChanged, [notebook](int index) {
      Application->Guarded([&] { notebook->UserChosePage(index); });
    });
  }
  // The unchecked cast holds because the constructor makes the widget as a QTabWidget.
  QTabWidget* tabs() const { return static_cast<QTabWidget*>(widget_.data()); }

  // A page's widget goes to its place among the tabs.
  void AddPage(TTabPage* page, QWidget* pageWidget) {
    // Inserting the first tab already changes the current index, which would otherwise count as
    // the user's choice.
    QSignalBlocker block(tabs());
    int at = 0;
    // Tabs exist only for pages with a peer, so only those before this page are counted. If page 2
    // arrives while just page 0 has a peer, it becomes tab 1, and page 1 later goes in between.
    for (int i = 0; i < notebook_->IndexOfPage(page); ++i)
      if (notebook_->Page(i)->Peer()) ++at;
    tabs()->insertTab(std::min(at, tabs()->count()), pageWidget, ToQ(page->Caption()));
    // The notebook's index may point past the tabs made so far: with index 2 and one tab, tab 0 is
    // current until later pages arrive and this line runs again.
    if (notebook_->PageIndex() >= 0) tabs()->setCurrentIndex(std::min(notebook_->PageIndex(), tabs()->count() - 1));
  }
  void SetPageCaption(QWidget* pageWidget, const std::string& caption) {
    int i = tabs()->indexOf(pageWidget);
    // A widget that is not yet a tab has index -1; AddPage gives it its caption then.
    if (i >= 0) tabs()->setTabText(i, ToQ(caption));
  }

  void SetFont(const TFont& font) override {
    NativePeer::SetFont(font);
    // The tabs have their own font, put back here in case the base call changed what the tab bar
    // shows.
    tabs()->tabBar()->setFont(ToQFont(tabFont_));
  }
  void SetPageIndex(int index) override {
    QSignalBlocker block(tabs());
    // An index without a tab yet is passed over; AddPage applies it once the tab exists.
    if (index < tabs()->count()) tabs()->setCurrentIndex(index);
  }
  void SetTabFont(const TFont& font) override {
    tabFont_.Assign(font);
    tabs()->tabBar()->setFont(ToQFont(font));
  }

 private:
  TTabbedNotebook* notebook_;
  TFont tabFont_;
};

class PageWidget : public QWidget {
 public:
  explicit PageWidget(TTabPage* page) : page_(page) { setAutoFillBackground(true); }
 protected:
  void mousePressEvent(QMouseEvent* e) override { peer_events::MousePress(page_, e); }
  void mouseMoveEvent(QMouseEvent* e) override { peer_events::MouseMove(page_, e); }
 private:
  TTabPage* page_;
};

// The tab widget places and shows its pages itself.
class QtPagePeer : public QtControlPeer {
 public:
  explicit QtPagePeer(TTabPage* page) : QtControlPeer(page, new PageWidget(page)), page_(page) {}
  // A page that goes is no page the user chose: the tab widget's change signal stays quiet.
  ~QtPagePeer() override {
    QTabWidget* tabs = nullptr;
    // Qt keeps the pages in a stacked widget inside the tab widget, so the search goes up through
    // the ancestors instead of asking the direct parent.
    for (QWidget* w = widget_ ? widget_->parentWidget() : nullptr; w && !tabs; w = w->parentWidget())
      tabs = qobject_cast<QTabWidget*>(w);
    QSignalBlocker block(tabs);
    // Deleted here while the blocker is still in force; it ends with this destructor's body,
    // before the base destructor runs.
    DeleteWidget();
  }
  void SetBounds(int, int, int, int) override {}
  // Only noted: showing or hiding the widget here would interfere with the tab widget, which shows
  // the current page.
  void SetVisible(bool visible) override { visible_ = visible; }
  void SetText(const std::string& text) override {
    QtControlPeer::SetText(text);
    if (auto* nb = dynamic_cast<QtNotebookPeer*>(page_->Notebook()->Peer())) nb->SetPageCaption(widget_, text);
  }
  void SetParentPeer(ControlPeer* parent) override {
    if (auto* nb = dynamic_cast<QtNotebookPeer*>(parent)) nb->AddPage(page_, widget_);
    else QtControlPeer::SetParentPeer(parent);
  }
  void SetColor(TColor color) override {
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window, ToQColor(color));
    widget_->setPalette(pal);
  }

 private:
  TTabPage* page_;
};
}  // namespace

std::unique_ptr<TabbedNotebookPeer> CreateTabbedNotebookPeer(TTabbedNotebook* notebook) {
  return std::make_unique<QtNotebookPeer>(notebook);
}

std::unique_ptr<ControlPeer> CreateTabPagePeer(TTabPage* page) { return std::make_unique<QtPagePeer>(page); }
