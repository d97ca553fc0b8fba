#pragma once
// The help viewer's window: a topic with its title above, the button bar of Windows Help
// ("Inhalt", "Suchen", "Zurück", "<<", ">>"), and the search dialog.
#include <QDialog>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/winhelp/help_file.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

class SearchDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SearchDialog(QWidget* parent);
  // Fills the keyword list and selects the first keyword that starts with partial.
  void Start(const HelpFile& file, const QString& partial);
  QLineEdit* word;
  QListWidget* keywords;
  QListWidget* found;
  QPushButton* listTopics;
  QPushButton* goTo;
  QPushButton* closeButton;

 signals:
  void TopicChosen(int topic);

 private:
  void SelectPartial(const QString& text);
  void ListTopics();
  void Go();
  const HelpFile* file_ = nullptr;
  std::vector<HelpKeyword> list_;
};

class HelpWindow : public QMainWindow {
  Q_OBJECT
 public:
  HelpWindow();
  // Carries out a WINHELP.EXE command line ("-n 3 file", "-k word file", "-i id file", "-h",
  // "file"; nothing keeps the topic); returns the id of the topic shown afterwards.
  QString Execute(const QStringList& args);

  // Shows the window above the others, and its open dialogs above it: without a window manager
  // nothing else keeps a dialog above the window that opened it.
  void BringUp();
  bool OpenFile(const QString& hostPath);
  void ShowTopic(int index);
  void ShowContents();
  void ShowContext(long context);
  // The topic of an exact keyword; otherwise the search dialog with the first partial match.
  void ShowKeyword(const QString& keyword);
  void ShowHelpOnHelp();
  void OpenSearch(const QString& partial);
  // "Öffnen" of the Datei menu: picks a help file and shows its contents.
  void OpenFileClick();
  void Back();
  void Browse(int step);

  QString TopicId() const;
  QString Heading() const;
  QString BodyText() const;
  const HelpFile& File() const { return file_; }
  SearchDialog* Search() const { return search_; }
  QPushButton* contentsButton;
  QPushButton* searchButton;
  QPushButton* backButton;
  QPushButton* previousButton;
  QPushButton* nextButton;

 private:
  void BuildMenus();
  void Report(const QString& text);
  void UpdateButtons();
  void SetFile(const HelpFile& file, const QString& path);
  void Jump(const QUrl& url);

  HelpFile file_;
  QString path_;
  int current_ = -1;
  std::vector<int> history_;
  QLabel* heading_;
  QTextBrowser* body_;
  SearchDialog* search_;
};

// The viewer's own help, shown by "-h" and "Hilfe benutzen".
const char* HelpOnHelpText();
