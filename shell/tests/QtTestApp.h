// One QApplication for a widget test executable (offscreen platform).
#pragma once

#include <QApplication>

namespace zm::test {

inline QApplication &EnsureApp() {
  static int argc = 1;
  static char name[] = "zm_shell_test";
  static char *argv[] = {name, nullptr};
  // Never destroyed: widgets of static lifetime must not outlive it.
  static QApplication *app = new QApplication(argc, argv);
  return *app;
}

}  // namespace zm::test
