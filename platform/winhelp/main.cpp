// WINHELP.EXE: the platform's help viewer. One viewer serves every program: a second start hands
// its command line to the running viewer over its local socket and ends.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win/drives.h"
#include "platform/win/help.h"
#include "platform/winhelp/help_window.h"

namespace {

// A request: the number of arguments, then the arguments, each field ended by '\0'.
bool ParseRequest(const QByteArray& data, QStringList* args) {
  QList<QByteArray> fields = data.split('\0');
  if (fields.size() < 2) return false;
  bool ok = false;
  int count = fields[0].toInt(&ok);
  if (!ok || fields.size() < count + 2) return false;
  args->clear();
  for (int i = 1; i <= count; ++i) *args << QString::fromUtf8(fields[i]);
  return true;
}

void Serve(QLocalServer* server, HelpWindow* window) {
  QObject::connect(server, &QLocalServer::newConnection, server, [server, window] {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
      auto* buffer = new QByteArray;
      QObject::connect(socket, &QLocalSocket::disconnected, socket, [socket, buffer] {
        delete buffer;
        socket->deleteLater();
      });
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer, window] {
        buffer->append(socket->readAll());
        QStringList args;
        if (!ParseRequest(*buffer, &args)) return;
        buffer->clear();
        bool quit = args == QStringList{QStringLiteral("--quit")};
        QString shown = window->Execute(args);
        if (!quit) {
          if (window->isMinimized()) window->showNormal();
          window->show();
          window->raise();
          window->activateWindow();
        }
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
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  QPalette pal = QApplication::style()->standardPalette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  pal.setColor(QPalette::Button, QColor(192, 192, 192));
  pal.setColor(QPalette::Highlight, QColor(0, 0, 128));
  QApplication::setPalette(pal);
  QStringList args = app.arguments().mid(1);
  std::vector<std::string> request;
  for (const QString& a : args) request.push_back(a.toStdString());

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
