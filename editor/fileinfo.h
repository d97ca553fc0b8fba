#pragma once
#include "platform/vcl/forms.h"

class Tform11 : public TForm {
 public:
  explicit Tform11(TComponent* AOwner);
};

extern Tform11* form11;
