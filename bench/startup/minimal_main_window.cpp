// The yardstick for vix's start-up: the least a Qt 6 Widgets program does to
// put a main window with a menu bar on the screen, sized as vix sizes its
// frame when no placement is stored.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  for (const char* title : {"&Soubor", "Úpr&avy", "&Zobrazit", "&Okno", "&Nápověda"})
    window.menuBar()->addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("Položka"));
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    window.resize(screen->availableGeometry().size() * 9 / 10);
  window.show();
  return app.exec();
}
