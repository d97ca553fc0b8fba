// WINHELP.EXE: the platform's help viewer. One viewer serves every program: a second start hands
// its command line to the running viewer over its local socket and ends.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win/drives.h"
#include "platform/win/help.h"
#include "platform/winhelp/help_window.h"

namespace {

void Serve(QLocalServer* server, HelpWindow* window) {
  QObject::connect(server, &QLocalServer::newConnection, server, [server, window] {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
      auto* buffer = new std::string;
      QObject::connect(socket, &QLocalSocket::disconnected, socket, [socket, buffer] {
        delete buffer;
        socket->deleteLater();
      });
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer, window] {
        QByteArray got = socket->readAll();
        buffer->append(got.constData(), std::size_t(got.size()));
        std::vector<std::string> request;
        HelpRequestState state = ParseHelpRequest(*buffer, &request);
        if (state == HelpRequestState::Incomplete) return;
        buffer->clear();
        if (state == HelpRequestState::Malformed) {
          // Refused: the connection ends without an answer, and the viewer goes on serving.
          socket->disconnectFromServer();
          return;
        }
        QStringList args;
        for (const std::string& a : request) args << QString::fromStdString(a);
        bool quit = args == QStringList{QStringLiteral("--quit")};
        QString shown = window->Execute(args);
        if (!quit) window->BringUp();
        socket->write(shown.toUtf8() + '\n');
        socket->flush();
        socket->disconnectFromServer();
        if (quit) QApplication::quit();
      });
    }
  });
}

void ShowAsAsked(HelpWindow* window) {
  const char* show = std::getenv("KODRANE_CMDSHOW");
  int cmd = show ? std::atoi(show) : 5;
  if (cmd == 3) {
    // Without a window manager a maximised window would keep its size: give it the screen.
    window->setGeometry(window->screen()->availableGeometry());
    window->showMaximized();
  }
  else if (cmd == 2 || cmd == 6 || cmd == 7) window->showMinimized();
  else window->show();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Qt's own texts, such as the text's context menu and the file dialog's columns, in German.
  QTranslator qtGerman;
  if (qtGerman.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtGerman);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  QPalette pal = QApplication::style()->standardPalette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  pal.setColor(QPalette::Button, QColor(192, 192, 192));
  pal.setColor(QPalette::Highlight, QColor(0, 0, 128));
  QApplication::setPalette(pal);
  // Started by the shell, the viewer reads its command line whole, as a Windows program does, so
  // that a file name keeps its blanks and quotes.
  std::vector<std::string> request;
  if (const char* line = std::getenv("KODRANE_CMDLINE")) {
    request = ParseWinHelpCommandLine(line);
  } else {
    for (const QString& a : app.arguments().mid(1)) request.push_back(a.toStdString());
  }
  QStringList args;
  for (const std::string& a : request) args << QString::fromStdString(a);

  // Start-ups one after the other, so that two quick calls never make two viewers.
  EnsureWindowsInstallation();
  int lock = open((KodraneRoot() + "/winhelp.lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
  if (lock >= 0) flock(lock, LOCK_EX);
  if (SendToHelpViewer(request) || args == QStringList{QStringLiteral("--quit")}) return 0;

  HelpWindow window;
  QLocalServer server;
  server.setSocketOptions(QLocalServer::UserAccessOption);
  QString name = QString::fromStdString(HelpViewerSocket());
  QLocalServer::removeServer(name);
  server.listen(name);
  Serve(&server, &window);
  if (lock >= 0) close(lock);

  ShowAsAsked(&window);
  window.Execute(args);
  QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
  return app.exec();
}
