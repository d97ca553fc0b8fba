#include "wizards/labeledit.h"

#include "platform/vcl/sysutils.h"

namespace {
// The companion label tells its edit when it goes away, as a removal notice.
class TEditLabel : public TLabel {
 public:
  explicit TEditLabel(TLabelEdit* edit) : TLabel(nullptr), edit_(edit) {}
  ~TEditLabel() override {
    if (edit_) edit_->Notification(this, opRemove);
  }
  void Release() { edit_ = nullptr; }

 private:
  TLabelEdit* edit_;
};
}  // namespace

TLabelEdit::TLabelEdit(TComponent* AOwner) : TEdit(AOwner) {
  label_ = new TEditLabel(this);
  label_->SetCaption("Edit label");
  label_->SetAutoSize(true);
  label_->SetFocusControl(this);
}

// The window frees its children with itself; a label still in a window when the field goes on its
// own is taken out of it and freed too.
TLabelEdit::~TLabelEdit() {
  if (label_) {
    static_cast<TEditLabel*>(label_)->Release();
    delete label_;
    label_ = nullptr;
  }
}

std::string TLabelEdit::GetLabelCaption() const { return label_ ? label_->Caption() : std::string(); }

void TLabelEdit::SetLabelCaption(const std::string& value) {
  std::string caption = value.substr(0, 255);
  if (!label_ || caption == GetLabelCaption()) return;
  label_->SetCaption(caption);
  UpdateLabelPosition();
}

void TLabelEdit::SetLabelAlignment(TLabelAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  UpdateLabelPosition();
}

void TLabelEdit::SetGap(short value) {
  if (value < 0) throw Exception("Displayment must be positive.");
  if (value == gap_) return;
  gap_ = value;
  UpdateLabelPosition();
}

void TLabelEdit::UpdateLabelPosition() {
  if (!label_) return;
  if (alignment_ == laLeft) {
    label_->SetTop(Top() + (Height() - label_->Height()) / 2);
    label_->SetLeft(Left() - gap_ - label_->Width());
  } else {
    label_->SetTop(Top() - gap_ - label_->Height());
    label_->SetLeft(Left());
  }
}

// While the owner is being destroyed the label stays in its window, which takes it down.
void TLabelEdit::SetParent(TWinControl* parent) {
  bool ownerGoing = Owner() && (Owner()->ComponentState() & csDestroying);
  if (label_ && !ownerGoing) label_->SetParent(parent);
  TEdit::SetParent(parent);
  UpdateLabelPosition();
}

void TLabelEdit::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && component == label_) label_ = nullptr;
}

void TLabelEdit::SetBounds(int left, int top, int width, int height) {
  bool moved = left != Left() || top != Top() || width != Width() || height != Height();
  TEdit::SetBounds(left, top, width, height);
  if (moved) UpdateLabelPosition();
}

// The window's creation moves and sizes the field once more.
void TLabelEdit::InitPeer() {
  TEdit::InitPeer();
  UpdateLabelPosition();
}

// Only a font that comes from the parent places the label again (its own font does not move it).
void TLabelEdit::FontChanged() {
  TEdit::FontChanged();
  if (ParentFont()) UpdateLabelPosition();
}
