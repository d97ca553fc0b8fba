/*
 * Keeps the notebook's page list and shown index in step with a native peer that exists only part
 * of the time. State set without a peer is held in the members and handed over in InitPeer.
 * Program changes go through SetPageIndex to the peer, while the user's choices come back through
 * UserChosePage, which alone runs OnChange.
 */
#include "platform/vcl/tabnotbk.h"

#include <algorithm>

#include "platform/vcl/peers.h"

namespace {
// Tab row height and frame of the notebook, as its pages' bounds report them.
constexpr int kTabHeight = 24;
constexpr int kFrame = 4;
}  // namespace

TTabPage::TTabPage(TTabbedNotebook* notebook, const std::string& caption)
    : TWinControl(notebook), notebook_(notebook) {
  SetText(caption);
  SetParentColor(true);
}

std::unique_ptr<ControlPeer> TTabPage::CreatePeer() { return CreateTabPagePeer(this); }

TTabbedNotebook::TTabbedNotebook(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 300, 250);
  SetTabStop(true);
  SetParentColor(true);
  tabFont_.SetName("MS Sans Serif");
  tabFont_.SetHeight(-11);
  tabFont_.OnChange = [this](TObject*) {
    if (notebookPeer_) notebookPeer_->SetTabFont(tabFont_);
  };
}

void TTabPage::WndProc(TMessage& message) {
  // A hidden page drops the accelerator, so its controls cannot react to a key while another page
  // is shown.
  if (message.Msg == CM_DIALOGCHAR && notebook_->PageIndex() != notebook_->IndexOfPage(this)) return;
  TWinControl::WndProc(message);
}

TTabPage* TTabbedNotebook::AddPage(const std::string& caption) {
  auto* page = new TTabPage(this, caption);
  pages_.push_back(page);
  TRect r = PageRect();
  page->SetBounds(r.Left, r.Top, r.Width(), r.Height());
  page->SetParent(this);
  // Holds only for the first page, which becomes the page shown.
  if (pageIndex_ < 0) SetPageIndex(0);
  return page;
}

int TTabbedNotebook::IndexOfPage(const TTabPage* page) const {
  auto it = std::find(pages_.begin(), pages_.end(), page);
  return it == pages_.end() ? -1 : int(it - pages_.begin());
}

void TTabbedNotebook::SetPageIndex(int v) {
  if (v < 0 || v >= PageCount()) return;
  // Stored before the peer is told: should the peer report the change back, UserChosePage finds
  // the same index and does not run OnChange.
  pageIndex_ = v;
  if (notebookPeer_) notebookPeer_->SetPageIndex(v);
}

void TTabbedNotebook::UserChosePage(int index) {
  if (index < 0 || index >= PageCount() || index == pageIndex_) return;
  pageIndex_ = index;
  if (OnChange) OnChange(this);
}

TRect TTabbedNotebook::PageRect() const {
  // The default 300 by 250 gives (4, 28, 296, 246). The max calls keep a tiny notebook from
  // yielding a negative page size.
  return Rect(kFrame, kTabHeight + kFrame, std::max(kFrame, Width() - kFrame),
              std::max(kTabHeight + kFrame, Height() - kFrame));
}

void TTabbedNotebook::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  PlacePages();
}

void TTabbedNotebook::PlacePages() {
  TRect r = PageRect();
  for (TTabPage* page : pages_) page->SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

std::unique_ptr<ControlPeer> TTabbedNotebook::CreatePeer() {
  auto peer = CreateTabbedNotebookPeer(this);
  // Only borrowed; the returned pointer carries the ownership.
  notebookPeer_ = peer.get();
  return std::unique_ptr<ControlPeer>(std::move(peer));
}

void TTabbedNotebook::InitPeer() {
  TWinControl::InitPeer();
  notebookPeer_->SetTabFont(tabFont_);
  if (pageIndex_ >= 0) notebookPeer_->SetPageIndex(pageIndex_);
}

void TTabbedNotebook::DestroyPeer() {
  // Cleared before the base class runs, so no method can reach the peer while it is being
  // destroyed.
  notebookPeer_ = nullptr;
  TWinControl::DestroyPeer();
}
