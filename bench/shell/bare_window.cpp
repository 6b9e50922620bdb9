// The start-up baseline: a bare Qt 6 Widgets program with a main window of
// the module's size, six menus, a toolbar and a status bar. Once the window
// is shown and the event loop runs it writes "ready" on its standard output,
// then runs on until it is ended.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <cstdio>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Tax Zemra 2008 (DI)");
  window.setMinimumSize(790, 480);
  window.resize(800, 560);
  const char *menus[] = {"File", "Edit", "View", "Tools", "Window", "Help"};
  for (const char *name : menus) {
    QMenu *menu = window.menuBar()->addMenu(name);
    for (int i = 1; i <= 3; ++i) menu->addAction(QString("%1 %2").arg(name).arg(i));
  }
  QToolBar *tools = window.addToolBar("Tools");
  for (const char *name : {"Save", "Print", "Docs", "Help"}) tools->addAction(name);
  for (int i = 0; i < 2; ++i) window.statusBar()->addWidget(new QLabel(QString("Panel %1").arg(i)));
  window.setCentralWidget(new QLabel("Client Details"));
  window.show();
  QTimer::singleShot(0, [] {
    std::puts("ready");
    std::fflush(stdout);
  });
  return QApplication::exec();
}
