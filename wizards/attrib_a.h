#pragma once
// The /A: picker (Tattribute): check boxes for the attribute letters of DIR /A:, written into the
// wizard's diraoptions on OK.
#include <string>

#include "platform/vcl/buttons.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/header.h"
#include "platform/vcl/stdctrls.h"

class Tattribute : public TForm {
 public:
  explicit Tattribute(TComponent* AOwner);

  TGroupBox* GroupBox1;
  THeader* Header1;
  // Both declarations list the letters in the same order: adir pairs with anotdir, aarchive with
  // anotarchive.
  TCheckBox *adir, *ahidden, *asystem, *awritep, *aarchive;
  TCheckBox *anotdir, *anothidden, *anotsystem, *anotwritep, *anotarchive;
  TLabel* Label3;
  TBitBtn *OKBtn, *CancelBtn;

  void OKBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);
  void adirClick(TObject* Sender);
  void ahiddenClick(TObject* Sender);
  void asystemClick(TObject* Sender);
  void awritepClick(TObject* Sender);
  void aarchiveClick(TObject* Sender);
  void anotdirClick(TObject* Sender);
  void anothiddenClick(TObject* Sender);
  void anotsystemClick(TObject* Sender);
  void anotwritepClick(TObject* Sender);
  void anotarchiveClick(TObject* Sender);

 private:
  // left is the column's x inside GroupBox1 and row counts from 0 at the top; the handler is run
  // on each click.
  TCheckBox* MakeBox(const char* name, const std::string& caption, int left, int row, void (Tattribute::*handler)(TObject*));
};

extern Tattribute* attribute;
