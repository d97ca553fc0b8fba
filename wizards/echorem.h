#pragma once
#include "platform/vcl/forms.h"

class Techoremdlg : public TForm {
 public:
  explicit Techoremdlg(TComponent* AOwner);
};

extern Techoremdlg* echoremdlg;
