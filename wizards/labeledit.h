#pragma once
// An edit field that brings its own caption label and keeps it beside or above itself.
#include <string>

#include "platform/vcl/stdctrls.h"

enum TLabelAlignment : unsigned char { laLeft, laTop };
enum TOperation { opInsert, opRemove };

class TLabelEdit : public TEdit {
 public:
  explicit TLabelEdit(TComponent* AOwner);
  ~TLabelEdit() override;

  // The label, or null once it was removed.
  TLabel* Label() const { return label_; }
  TLabelAlignment LabelAlignment() const { return alignment_; }
  short Gap() const { return gap_; }

  virtual std::string GetLabelCaption() const;
  virtual void SetLabelCaption(const std::string& value);
  virtual void SetLabelAlignment(TLabelAlignment value);
  // A negative gap raises Exception "Displayment must be positive.".
  virtual void SetGap(short value);
  virtual void UpdateLabelPosition();

  void SetParent(TWinControl* parent) override;
  // A component is inserted or removed; the removed label is forgotten.
  virtual void Notification(TComponent* component, TOperation operation);

  // Moving or sizing the field (WM_MOVE, WM_SIZE) places the label again.
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void InitPeer() override;
  void FontChanged() override;

 private:
  TLabel* label_ = nullptr;
  TLabelAlignment alignment_ = laLeft;
  short gap_ = 6;
};
