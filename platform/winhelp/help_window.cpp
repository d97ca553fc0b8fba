/*
 * Shows one help file at a time in a window with a button bar, and offers a search dialog over
 * that file's keywords. Command lines, buttons, links and search choices that pick a topic all end
 * in ShowTopic, which puts it on screen and records the one being left. The current topic and the
 * history are indexes into the loaded file, so SetFile drops them when a different file comes in.
 * The dialog keeps a pointer to the window's file and its own copy of the keyword list, and hands
 * its choice back as a topic index through a signal.
 */
#include "platform/winhelp/help_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/win/drives.h"
#include "platform/win/text.h"

namespace {
QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string S(const QString& q) { return q.toStdString(); }

// A file argument is a DOS path ("C:\QUINVEL\morva.hlp") or a host path.
QString HostPathOf(const QString& arg) {
  if (arg.startsWith('/')) return arg;
  std::string host = DosToHost(Utf8ToAnsi(S(arg)));
  // A path that DosToHost cannot map is passed on as typed, so that OpenFile fails on it and names
  // it in its message.
  return host.empty() ? arg : Q(host);
}
}  // namespace

SearchDialog::SearchDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Suchen"));
  setWindowModality(Qt::WindowModal);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* prompt = new QLabel(QStringLiteral("Geben Sie ein &Wort ein, oder wählen Sie eins aus der Liste aus.\n"
                                           "Wählen Sie dann \"Themen auflisten\"."), this);
  word = new QLineEdit(this);
  prompt->setBuddy(word);
  keywords = new QListWidget(this);
  left->addWidget(prompt);
  left->addWidget(word);
  left->addWidget(keywords);
  auto* upperButtons = new QVBoxLayout;
  closeButton = new QPushButton(QStringLiteral("Schließen"), this);
  listTopics = new QPushButton(QStringLiteral("&Themen auflisten"), this);
  upperButtons->addWidget(closeButton);
  upperButtons->addWidget(listTopics);
  upperButtons->addStretch();
  top->addLayout(left, 1);
  top->addLayout(upperButtons);
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  auto* bottom = new QHBoxLayout;
  auto* lower = new QVBoxLayout;
  auto* foundLabel = new QLabel(QStringLiteral("Wählen Sie ein T&hema aus, und wählen Sie dann \"Gehe zu\"."), this);
  found = new QListWidget(this);
  foundLabel->setBuddy(found);
  lower->addWidget(foundLabel);
  lower->addWidget(found);
  goTo = new QPushButton(QStringLiteral("&Gehe zu"), this);
  auto* lowerButtons = new QVBoxLayout;
  lowerButtons->addWidget(goTo);
  lowerButtons->addStretch();
  bottom->addLayout(lower, 1);
  bottom->addLayout(lowerButtons);
  layout->addLayout(top, 3);
  layout->addWidget(line);
  layout->addLayout(bottom, 2);
  resize(460, 380);

  // textEdited fires for typing only, not for setText. A click in the list can therefore copy its
  // word into the field without starting a new prefix search, and Start has to call SelectPartial
  // itself.
  connect(word, &QLineEdit::textEdited, this, &SearchDialog::SelectPartial);
  connect(word, &QLineEdit::returnPressed, this, &SearchDialog::ListTopics);
  connect(keywords, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { word->setText(item->text()); });
  connect(keywords, &QListWidget::itemDoubleClicked, this, &SearchDialog::ListTopics);
  connect(listTopics, &QPushButton::clicked, this, &SearchDialog::ListTopics);
  connect(found, &QListWidget::itemDoubleClicked, this, &SearchDialog::Go);
  connect(goTo, &QPushButton::clicked, this, &SearchDialog::Go);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Must run before the dialog is shown and again for another file. The file is kept by pointer and
// has to outlive its use here; the keyword list is a copy. Rows of the list widget match list_ one
// to one, which ListTopics relies on, so the widget must not be sorted on its own.
void SearchDialog::Start(const HelpFile& file, const QString& partial) {
  file_ = &file;
  list_ = file.Keywords();
  keywords->clear();
  for (const HelpKeyword& k : list_) keywords->addItem(Q(k.word));
  found->clear();
  goTo->setEnabled(false);
  word->setText(partial);
  SelectPartial(partial);
  word->setFocus();
}

// Selects the first keyword whose folded beginning equals the folded text: "dr" finds "Drucken".
// Empty text compares zero characters and so selects the first keyword. A keyword shorter than the
// text never matches.
void SearchDialog::SelectPartial(const QString& text) {
  std::string fold = FoldCase(S(text));
  for (std::size_t i = 0; i < list_.size(); ++i)
    if (FoldCase(list_[i].word).compare(0, fold.size(), fold) == 0) {
      keywords->setCurrentRow(int(i));
      keywords->scrollToItem(keywords->item(int(i)), QAbstractItemView::PositionAtTop);
      return;
    }
  // Without a match no row stays current, so ListTopics lists nothing instead of the topics of an
  // earlier selection.
  keywords->setCurrentRow(-1);
}

void SearchDialog::ListTopics() {
  found->clear();
  int row = keywords->currentRow();
  if (!file_ || row < 0 || row >= int(list_.size())) return;
  for (int t : list_[std::size_t(row)].topics) {
    // list_ dates from the last Start, while file_ points at the window's file, which may have
    // been read again since. If it now has 5 topics, an old index 5 is skipped here rather than
    // read past the end.
    if (t >= int(file_->topics.size())) continue;
    // Passing found as the parent appends the item and gives the list ownership of it.
    auto* item = new QListWidgetItem(Q(file_->topics[std::size_t(t)].title), found);
    // The row in this list is not the topic's index: for a keyword with topics 2 and 7, row 1 has
    // to carry 7.
    item->setData(Qt::UserRole, t);
  }
  found->setCurrentRow(0);
  goTo->setEnabled(true);
  goTo->setDefault(true);
}

void SearchDialog::Go() {
  QListWidgetItem* item = found->currentItem();
  // The list may be empty, and then there is no current item.
  if (!item) return;
  // Closes the dialog before the topic changes. accept() only hides it, so the item can still be
  // read afterwards.
  accept();
  emit TopicChosen(item->data(Qt::UserRole).toInt());
}

HelpWindow::HelpWindow() {
  setWindowTitle(QStringLiteral("Windows-Hilfe"));
  resize(560, 460);
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new QWidget(central);
  auto* buttons = new QHBoxLayout(bar);
  buttons->setContentsMargins(4, 3, 4, 3);
  contentsButton = new QPushButton(QStringLiteral("&Inhalt"), bar);
  searchButton = new QPushButton(QStringLiteral("&Suchen"), bar);
  backButton = new QPushButton(QStringLiteral("&Zurück"), bar);
  previousButton = new QPushButton(QStringLiteral("<<"), bar);
  nextButton = new QPushButton(QStringLiteral(">>"), bar);
  // The buttons keep their size; the window is never narrower than the row of them.
  for (QPushButton* b : {contentsButton, searchButton, backButton, previousButton, nextButton}) {
    // Clicking a button leaves the keyboard focus where it was, so the topic can still be scrolled
    // with the keys.
    b->setFocusPolicy(Qt::NoFocus);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    buttons->addWidget(b);
  }
  buttons->addStretch();
  heading_ = new QLabel(central);
  heading_->setObjectName(QStringLiteral("heading"));
  heading_->setWordWrap(true);
  heading_->setMargin(6);
  heading_->setIndent(6);  // the topic's text stands well clear of the window's edge
  // A label does not paint its own background by default; without this the white set below would
  // not show.
  heading_->setAutoFillBackground(true);
  QPalette pal = heading_->palette();
  pal.setColor(QPalette::Window, Qt::white);
  heading_->setPalette(pal);
  QFont headFont(QStringLiteral("Arial"), 12, QFont::Bold);
  heading_->setFont(headFont);
  auto* rule = new QFrame(central);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Plain);
  body_ = new QTextBrowser(central);
  // The browser would otherwise try to load "topic:ID" as a document. With this off it still emits
  // anchorClicked, which Jump handles.
  body_->setOpenLinks(false);
  body_->setFrameShape(QFrame::NoFrame);
  body_->document()->setDocumentMargin(12);
  body_->setFont(QFont(QStringLiteral("Arial"), 10));
  // Qt applies the default style sheet only to HTML set after it, so this has to come before the
  // first setHtml.
  body_->document()->setDefaultStyleSheet(
      QStringLiteral("a { color: #008000; } pre { font-family: 'Courier New', monospace; } h3 { font-size: 11pt; }"));
  layout->addWidget(bar);
  layout->addWidget(heading_);
  layout->addWidget(rule);
  layout->addWidget(body_, 1);
  setCentralWidget(central);
  // As a direct child the dialog is deleted with the window and is found by BringUp.
  search_ = new SearchDialog(this);
  BuildMenus();

  connect(contentsButton, &QPushButton::clicked, this, &HelpWindow::ShowContents);
  connect(searchButton, &QPushButton::clicked, this, [this] { OpenSearch(QString()); });
  connect(backButton, &QPushButton::clicked, this, &HelpWindow::Back);
  connect(previousButton, &QPushButton::clicked, this, [this] { Browse(-1); });
  connect(nextButton, &QPushButton::clicked, this, [this] { Browse(1); });
  connect(body_, &QTextBrowser::anchorClicked, this, &HelpWindow::Jump);
  connect(search_, &SearchDialog::TopicChosen, this, &HelpWindow::ShowTopic);
  UpdateButtons();
  body_->setHtml(QStringLiteral("<p>Keine Hilfedatei geöffnet. Wählen Sie im Menü \"Datei\" den Befehl "
                                "\"Öffnen\".</p>"));
}

void HelpWindow::BuildMenus() {
  QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("&Datei"));
  fileMenu->addAction(QStringLiteral("Ö&ffnen..."), this, &HelpWindow::OpenFileClick);
  fileMenu->addSeparator();
  fileMenu->addAction(QStringLiteral("&Beenden"), this, &QWidget::close);
  QMenu* editMenu = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
  // Copies the whole topic from its source, not the selection in the browser.
  QAction* copy = editMenu->addAction(QStringLiteral("&Kopieren"), this, [this] {
    if (current_ >= 0) QApplication::clipboard()->setText(Q(TopicPlainText(file_.topics[std::size_t(current_)])));
  });
  copy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
  QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("&Hilfe"));
  helpMenu->addAction(QStringLiteral("Hilfe &benutzen"), this, &HelpWindow::ShowHelpOnHelp);
  helpMenu->addSeparator();
  helpMenu->addAction(QStringLiteral("&Info..."), this, [this] {
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Info"),
                                QStringLiteral("Windows-Hilfe\nDie Hilfeanzeige der Kodrane-Plattform."),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
  });
}

// Qt's own file dialog, with the German wording of the Windows one.
void HelpWindow::OpenFileClick() {
  QFileDialog dialog(this, QStringLiteral("Öffnen"), QFileInfo(path_).path(),
                     QStringLiteral("Hilfedateien (*.hlp *.HLP);;Alle Dateien (*)"));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
  dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Datei&name:"));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
  dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Ö&ffnen"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // If the open file is picked again, SetFile has already restored its topic; ShowContents then
  // moves on to the contents and leaves that topic in the history.
  if (OpenFile(dialog.selectedFiles().first())) ShowContents();
}

// Options may stand before or after the file name. An option that lacks its value, such as a final
// "-k", counts as part of the file name. "--quit" ends the parsing at once, and "-h" wins over a
// file and the other options. The result is empty when the file cannot be loaded or none is open.
QString HelpWindow::Execute(const QStringList& args) {
  if (args.isEmpty()) return TopicId();  // a start without arguments only brings the viewer up
  QStringList fileParts;
  QString keyword, id;
  long context = 0;
  // The flags tell a given option from a missing one: "-n 0" and "-k" with an empty word are
  // requests too.
  bool byContext = false, byKeyword = false, helpOnHelp = false;
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    bool more = i + 1 < args.size();
    if (a == QLatin1String("-n") && more) {
      // toLong gives 0 for text that is not a number, so such a value asks for context 0.
      context = args[++i].toLong();
      byContext = true;
    } else if (a == QLatin1String("-k") && more) {
      keyword = args[++i];
      byKeyword = true;
    } else if (a == QLatin1String("-i") && more) {
      id = args[++i];
    } else if (a == QLatin1String("-h")) {
      helpOnHelp = true;
    } else if (a == QLatin1String("--quit")) {
      close();
      return QString();
    } else {
      fileParts << a;
    }
  }
  if (helpOnHelp) {
    ShowHelpOnHelp();
    return TopicId();
  }
  // A file name with blanks may arrive in pieces.
  QString file = fileParts.join(QLatin1Char(' '));
  // Without a file name the open file stays, so "-k word" alone searches what is already loaded.
  if (!file.isEmpty() && !OpenFile(HostPathOf(file))) return QString();
  if (file_.topics.empty()) return QString();
  // Only one choice is carried out: a context number goes before a keyword, and a keyword before
  // an id. An unknown id shows the contents without a message.
  if (byContext) ShowContext(context);
  else if (byKeyword) ShowKeyword(keyword);
  else if (!id.isEmpty() && file_.Find(S(id)) >= 0) ShowTopic(file_.Find(S(id)));
  else ShowContents();
  return TopicId();
}

void HelpWindow::BringUp() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
  // The dialogs are raised after the window, or it would cover them. The search dialog exists even
  // while closed, hence the check for visible ones.
  for (QDialog* dialog : findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!dialog->isVisible()) continue;
    dialog->raise();
    dialog->activateWindow();
  }
}

bool HelpWindow::OpenFile(const QString& hostPath) {
  // Loads into a local object, so that a failed load leaves the open file and its topic untouched.
  HelpFile file;
  std::string error;
  if (!LoadHelpFile(S(hostPath), &file, &error)) {
    QString name = QFileInfo(hostPath).fileName().toUpper();
    // The file's existence is looked at only after the failure, to choose between the two
    // messages.
    if (!QFileInfo::exists(hostPath)) Report(QStringLiteral("Die Hilfedatei %1 wurde nicht gefunden.").arg(name));
    else Report(QStringLiteral("Die Datei %1 ist keine gültige Hilfedatei.\n%2").arg(name, Q(error)));
    return false;
  }
  SetFile(file, hostPath);
  return true;
}

// Replaces the loaded file; an empty path stands for the built-in help text. For a different file
// no topic is current afterwards and the old text stays on screen, so the caller has to show a
// topic next.
void HelpWindow::SetFile(const HelpFile& file, const QString& path) {
  // The same file read again keeps its place: a search asked for it leaves the topic shown.
  bool same = path == path_;
  int keep = same ? current_ : -1;
  if (!same) {
    // The indexes belong to the old file's topics and would lead to unrelated ones in the new
    // file.
    history_.clear();
    search_->hide();
  }
  file_ = file;
  path_ = path;
  // Otherwise the next ShowTopic would push the old file's index onto the history just cleared.
  current_ = -1;
  if (keep >= 0 && keep < int(file_.topics.size())) ShowTopic(keep);
  QString name = path.isEmpty() ? QString() : QFileInfo(path).fileName().toUpper();
  // The file's own title comes first, then its name, as in "Windows-Hilfe - MORVA.HLP", and the
  // bare program title when there is no path either.
  setWindowTitle(!file_.title.empty() ? Q(file_.title)
                 : name.isEmpty()     ? QStringLiteral("Windows-Hilfe")
                                      : QStringLiteral("Windows-Hilfe - ") + name);
}

// An index out of range is ignored, so callers may pass the -1 of a failed Find. Going from topic
// 3 to 5 pushes 3 for Back; showing the current topic again pushes nothing but renders it anew.
void HelpWindow::ShowTopic(int index) {
  if (index < 0 || index >= int(file_.topics.size())) return;
  if (current_ >= 0 && current_ != index) history_.push_back(current_);
  current_ = index;
  const HelpTopic& t = file_.topics[std::size_t(index)];
  heading_->setText(Q(t.title));
  body_->setHtml(Q(TopicHtml(t)));
  UpdateButtons();
}

void HelpWindow::ShowContents() { ShowTopic(file_.Contents()); }

void HelpWindow::ShowContext(long context) {
  int index = file_.FindContext(context);
  if (index < 0) {
    // The contents are shown first, so that a topic stands behind the message and Execute has an
    // id to return.
    ShowContents();
    Report(QStringLiteral("Das Hilfethema existiert nicht."));
    return;
  }
  ShowTopic(index);
}

void HelpWindow::ShowKeyword(const QString& keyword) {
  HelpKeyword k;
  // Jumps only if exactly one topic lists the keyword. With several topics, none, or an empty
  // word, the choice is left to the search dialog.
  if (!keyword.isEmpty() && file_.FindKeyword(S(keyword), &k) && k.topics.size() == 1) {
    ShowTopic(k.topics.front());
    return;
  }
  // Gives a freshly loaded file a topic behind the dialog; one already shown stays.
  if (current_ < 0) ShowContents();
  OpenSearch(keyword);
}

void HelpWindow::ShowHelpOnHelp() {
  HelpFile file;
  std::string error;
  if (!ParseHelpFile(HelpOnHelpText(), &file, &error)) return;
  // This replaces the open file. Coming from one, the path differs, so the history is cleared as
  // for any other file.
  SetFile(file, QString());
  ShowContents();
}

void HelpWindow::OpenSearch(const QString& partial) {
  if (file_.topics.empty()) return;
  // Refilled on each opening, since the file may have changed since the last one.
  search_->Start(file_, partial);
  search_->show();
  search_->raise();
  search_->activateWindow();
}

void HelpWindow::Back() {
  if (history_.empty()) return;
  int to = history_.back();
  history_.pop_back();
  // Keeps ShowTopic from pushing the topic being left. At topic 5 with history [3], 5 would
  // otherwise be pushed, and Back would swap between 3 and 5 forever.
  current_ = -1;
  ShowTopic(to);
}

// Steps through the topics in file order, not along the history; the topic left still goes into
// the history.
void HelpWindow::Browse(int step) {
  int to = current_ + step;
  if (to >= 0 && to < int(file_.topics.size())) ShowTopic(to);
}

void HelpWindow::Jump(const QUrl& url) {
  // For "topic:ID" the path is the ID. Links with another scheme do nothing, and neither does an
  // unknown ID.
  if (url.scheme() == QLatin1String("topic")) ShowTopic(file_.Find(S(url.path())));
}

// Reads current_ and history_, so it has to run after both are updated. With 4 topics, ">>" is off
// at index 3, since 3 + 1 is not below 4, and "<<" is off at index 0.
void HelpWindow::UpdateButtons() {
  bool any = !file_.topics.empty();
  contentsButton->setEnabled(any);
  searchButton->setEnabled(any && !file_.Keywords().empty());
  backButton->setEnabled(!history_.empty());
  previousButton->setEnabled(current_ > 0);
  nextButton->setEnabled(any && current_ + 1 < int(file_.topics.size()));
}

void HelpWindow::Report(const QString& text) {
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Windows-Hilfe"), text, QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // open() returns at once, unlike exec(), so Execute can go on and its caller gets an answer
  // while the message is still up. The box deletes itself when closed.
  box->open();
}

QString HelpWindow::TopicId() const {
  return current_ >= 0 ? Q(file_.topics[std::size_t(current_)].id) : QString();
}

QString HelpWindow::Heading() const { return heading_->text(); }

QString HelpWindow::BodyText() const { return body_->toPlainText(); }
