// A private home for a shell benchmark: the settings, runtime and home
// folders in a temporary folder, so that a run touches none of the user's.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

namespace zm::bench {

// Points the XDG variables and HOME into Home (mode 0700 each) and the Qt
// platform to offscreen unless one is chosen; answers Home's path.
inline std::string PrepareBenchHome(const QTemporaryDir &Home) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::string Root = Home.path().toStdString();
  for (const char *Name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_RUNTIME_DIR", "HOME"}) {
    const std::string Dir = Root + "/" + Name;
    QDir().mkpath(QString::fromStdString(Dir));
    QFile::setPermissions(QString::fromStdString(Dir),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv(Name, Dir.c_str(), 1);
  }
  return Root;
}

}  // namespace zm::bench
