#include "platform/components/scaler.h"

#include "platform/vcl/forms.h"

namespace {
void ScaleChildren(TWinControl* parent, int num, int den) {
  parent->DisableAlign();
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    c->SetBounds(MulDiv(c->Left(), num, den), MulDiv(c->Top(), num, den), MulDiv(c->Width(), num, den),
                 MulDiv(c->Height(), num, den));
    if (!c->ParentFont()) c->Font().SetHeight(MulDiv(c->Font().Height(), num, den));
    if (auto* w = dynamic_cast<TWinControl*>(c)) ScaleChildren(w, num, den);
  }
  parent->EnableAlign();
}
}  // namespace

void TScaler::ScaleBy(TWinControl* control, int num, int den) {
  if (num == den || den <= 0) return;
  control->DisableAlign();
  // Children first: a label that sizes itself to its parent's font then measures the new font at
  // its scaled place instead of being scaled a second time.
  ScaleChildren(control, num, den);
  control->Font().SetHeight(MulDiv(control->Font().Height(), num, den));
  control->SetBounds(control->Left(), control->Top(), MulDiv(control->Width(), num, den),
                     MulDiv(control->Height(), num, den));
  control->EnableAlign();
}

// The form keeps its share of the screen: all sizes grow with the screen's height.
void TScaler::Loaded() {
  TComponent::Loaded();
  auto* form = dynamic_cast<TForm*>(Owner());
  if (Designing() || !form || !Screen) return;
  ScaleBy(form, Screen->Height(), Ydevelop);
}
