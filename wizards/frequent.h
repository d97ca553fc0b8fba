#pragma once
#include "platform/vcl/forms.h"

class TForm6 : public TForm {
 public:
  explicit TForm6(TComponent* AOwner);
};

extern TForm6* Form6;
