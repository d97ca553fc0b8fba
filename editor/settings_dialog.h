#pragma once
#include "platform/vcl/forms.h"

class TForm5 : public TForm {
 public:
  explicit TForm5(TComponent* AOwner);
};

extern TForm5* Form5;
