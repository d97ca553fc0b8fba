#pragma once
// Push buttons: the plain button and the button with a glyph and a kind.
#include "platform/vcl/controls.h"
#include "platform/vcl/forms.h"

class ButtonPeer;

// A push button. Its ModalResult goes to its form before OnClick runs, so a modally shown form
// closes when the handler returns. The default button answers Enter (unless another button has the
// focus), the cancel button Escape.
class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* AOwner);
  bool Default() const { return default_; }
  void SetDefault(bool v);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool v) { cancel_ = v; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult v) { modalResult_ = v; }

  void Click() override;
  void WndProc(TMessage& message) override;

 protected:
  std::unique_ptr<ControlPeer> CreatePeer() override;
  void InitPeer() override;
  void DestroyPeer() override;
  ButtonPeer* buttonPeer_ = nullptr;

 private:
  // Enter presses this button: it has the focus, or it is the default and no button has it.
  bool AnswersEnter() const;
  bool default_ = false;
  bool cancel_ = false;
  TModalResult modalResult_ = mrNone;
};

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkIgnore };

// A button with a glyph: a picture of NumGlyphs pictures side by side (normal, then disabled).
// A kind other than bkCustom brings the class library's caption, glyph, modal result and
// default/cancel role; bkHelp opens the help context of the button or its nearest parent that has
// one, bkClose closes the form.
class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TComponent* AOwner);
  TBitBtnKind Kind() const { return kind_; }
  void SetKind(TBitBtnKind v);
  TBitmap& Glyph() { return glyph_; }
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int v);

  void Click() override;

 protected:
  void InitPeer() override;

 private:
  void GlyphChanged();
  TBitBtnKind kind_ = bkCustom;
  TBitmap glyph_;
  int numGlyphs_ = 1;
};
