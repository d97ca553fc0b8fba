#pragma once
// The tabbed notebook: pages behind a row of tabs, one page shown at a time.
#include <string>
#include <vector>

#include "platform/vcl/controls.h"

class TabbedNotebookPeer;
class TTabbedNotebook;

// One page of a notebook; the parent of the controls shown on it.
class TTabPage : public TWinControl {
 public:
  TTabPage(TTabbedNotebook* notebook, const std::string& caption);
  TTabbedNotebook* Notebook() const { return notebook_; }
  // Only the page shown answers accelerators.
  void WndProc(TMessage& message) override;

 protected:
  std::unique_ptr<ControlPeer> CreatePeer() override;

 private:
  TTabbedNotebook* notebook_;
};

class TTabbedNotebook : public TWinControl {
 public:
  explicit TTabbedNotebook(TComponent* AOwner);

  // Adds a page with this tab caption at the end; the notebook owns and parents it.
  TTabPage* AddPage(const std::string& caption);
  int PageCount() const { return int(pages_.size()); }
  TTabPage* Page(int index) const { return pages_[index]; }
  int IndexOfPage(const TTabPage* page) const;
  // The page shown; setting it shows that page.
  int PageIndex() const { return pageIndex_; }
  void SetPageIndex(int v);
  TTabPage* ActivePage() const { return pageIndex_ < 0 ? nullptr : pages_[pageIndex_]; }
  // The font of the tabs (the pages use the notebook's Font).
  TFont& TabFont() { return tabFont_; }

  // Runs after the user switched to another page.
  TNotifyEvent OnChange;

  void SetBounds(int left, int top, int width, int height) override;
  // The area that a page takes inside the tabs' frame.
  TRect PageRect() const;

  // Called by the widget set when the user chose a tab.
  void UserChosePage(int index);
  TabbedNotebookPeer* notebookPeer() const { return notebookPeer_; }

 protected:
  std::unique_ptr<ControlPeer> CreatePeer() override;
  void InitPeer() override;
  void DestroyPeer() override;

 private:
  void PlacePages();
  std::vector<TTabPage*> pages_;
  int pageIndex_ = -1;
  TFont tabFont_;
  TabbedNotebookPeer* notebookPeer_ = nullptr;
};
