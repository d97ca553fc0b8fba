#pragma once
#include "platform/vcl/forms.h"

class Tattrib : public TForm {
 public:
  explicit Tattrib(TComponent* AOwner);
};

extern Tattrib* attrib;
