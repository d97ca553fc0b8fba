#pragma once
// Rescales its form from the resolution it was designed at to the screen, when the form loads.
#include "platform/vcl/classes.h"

class TWinControl;

class TScaler : public TComponent {
 public:
  explicit TScaler(TComponent* AOwner) : TComponent(AOwner) {}
  int Xdevelop = 640;
  int Ydevelop = 480;
  void Loaded() override;
  // Scales a control and its children by num/den: positions, sizes and font heights.
  static void ScaleBy(TWinControl* control, int num, int den);
};
