#pragma once
#include "platform/vcl/forms.h"

class Tattribute : public TForm {
 public:
  explicit Tattribute(TComponent* AOwner);
};

extern Tattribute* attribute;
