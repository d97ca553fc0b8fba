#pragma once
#include "platform/vcl/forms.h"

class TAboutBox : public TForm {
 public:
  explicit TAboutBox(TComponent* AOwner);
};

extern TAboutBox* AboutBox;
