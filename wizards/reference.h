#pragma once
// The command reference: a sorted list of MS-DOS commands whose help texts come from befehl.dat.
#include "platform/components/scaler.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/listbox.h"
#include "platform/vcl/menus.h"
#include "wizards/mymemo.h"

class TForm2 : public TForm {
 public:
  explicit TForm2(TComponent* AOwner);

  TListBox* ListBox1;
  TMyMemo* Memo1;
  TPopupMenu* PopupMenu1;
  TMenuItem *Quellen1, *N1, *onecol, *twocols;
  TScaler* Scaler1;

  void ListBox1Click(TObject* Sender);
  void Quellen1Click(TObject* Sender);
  void onecolClick(TObject* Sender);
  void twocolsClick(TObject* Sender);

 private:
  void CreateMenu();
  void CreateList();
  void CreateMemo();
};

extern TForm2* Form2;
