/*
 * Pairs six plain check boxes with six negated ones, each with a click handler of its own, so that
 * a letter and its negation can react to one another. OKBtn and CancelBtn have handlers of their
 * own too.
 */
#pragma once
// The /O: picker (Tattrib): check boxes for the sort letters of DIR /O:, written into the wizard's
// dirooptions on OK.
#include <string>

#include "platform/vcl/buttons.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/header.h"
#include "platform/vcl/stdctrls.h"

class Tattrib : public TForm {
 public:
  explicit Tattrib(TComponent* AOwner);

  TGroupBox* GroupBox2;
  THeader* Header1;
  TCheckBox *oname, *oext, *odate, *osize, *odir, *ocomp;
  TCheckBox *onotname, *onotext, *onotdate, *onotsize, *onotdir, *onotcomp;
  TLabel* Label5;
  TBitBtn *OKBtn, *CancelBtn;

  void OKBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);
  void onameClick(TObject* Sender);
  void oextClick(TObject* Sender);
  void odateClick(TObject* Sender);
  void osizeClick(TObject* Sender);
  void odirClick(TObject* Sender);
  void ocompClick(TObject* Sender);
  void onotnameClick(TObject* Sender);
  void onotextClick(TObject* Sender);
  void onotdateClick(TObject* Sender);
  void onotsizeClick(TObject* Sender);
  void onotdirClick(TObject* Sender);
  void onotcompClick(TObject* Sender);

 private:
  // handler is a pointer to a member function, so this one helper can wire boxes to different
  // click methods; it needs a form object to be called on.
  TCheckBox* MakeBox(const char* name, const std::string& caption, int left, int row, void (Tattrib::*handler)(TObject*));
};

extern Tattrib* attrib;
