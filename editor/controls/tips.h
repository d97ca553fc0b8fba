#pragma once
// Tips of the day: the component that holds the texts and the window that shows one tip at a time.
#include <string>

#include "platform/vcl/buttons.h"
#include "platform/vcl/classes.h"
#include "platform/vcl/classes_strings.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

class TTips : public TComponent {
 public:
  explicit TTips(TComponent* AOwner);
  ~TTips() override;

  // Texts of at most 255 characters.
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& v);
  const std::string& Header() const { return header_; }
  void SetHeader(const std::string& v);
  const std::string& TipHelp() const { return tipHelp_; }
  void SetTipHelp(const std::string& v);
  bool ShowAtStart() const { return showAtStart_; }
  void SetShowAtStart(bool v) { showAtStart_ = v; }
  TStrings& Tips() { return *tips_; }
  // Copies the given list.
  void SetTips(const TStrings& v);
  int TipsCount() const { return tips_->Count(); }

  // Shows the tips window modally; true when it was closed with "Schließen". ShowAtStart then
  // holds the state of the window's check box, however it was closed.
  bool Execute();

 private:
  std::string header_;
  std::string tipHelp_;
  std::string title_;
  bool showAtStart_ = false;
  TStringList* tips_;
};

class TTipForm : public TForm {
 public:
  explicit TTipForm(TComponent* AOwner);
  ~TTipForm() override;

  TLabel* TipHeader;
  TPanel* Panel1;
  TImage* Image1;
  TLabel* TipHelp;
  TLabel* TipText;
  TCheckBox* ShowAtStart;
  TButton* Ok;
  TBevel* Bevel1;
  TButton* Next;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void NextClick(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);

 private:
  friend class TTips;
  void ShowRandomTip();
  TStringList* TipList = nullptr;
};

extern TTipForm* TipForm;
