#include "shell/tests/ShellTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <sys/prctl.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/WindowMessages.h"

namespace zm::test {

namespace {

// Generous: only a hung stand-in ever reaches it.
constexpr int WaitLimitMs = 20000;

// Must name the same variables the constructor sets, as the destructor clears exactly these.
const char *const EnvNames[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_RUNTIME_DIR", "HOME"};

// One polling step: handles events for up to 10 ms, then sleeps 2 ms so that the waiting loops do
// not spin.
void Pump() {
  QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QThread::msleep(2);
}

}  // namespace

TTestHome::TTestHome() {
  // Checked first, so a failure leaves the environment untouched.
  if (!Dir.isValid()) throw std::runtime_error("no temporary folder");
  const std::string root = Root();
  const std::string folders[] = {ConfigHome(), ConfigDirs(), root + "/run", root + "/home", DataDir()};
  for (const auto &f : folders) QDir().mkpath(QString::fromLocal8Bit(f));
  // The XDG rules want a runtime folder that only its owner can use.
  QFile::setPermissions(QString::fromLocal8Bit(root + "/run"),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  setenv("XDG_CONFIG_HOME", ConfigHome().c_str(), 1);
  setenv("XDG_CONFIG_DIRS", ConfigDirs().c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (root + "/run").c_str(), 1);
  setenv("HOME", (root + "/home").c_str(), 1);
}

TTestHome::~TTestHome() {
  // The variables are removed, not put back to the values they had before the test.
  for (const char *name : EnvNames) unsetenv(name);
}

std::string TTestHome::Root() const { return Dir.path().toStdString(); }
std::string TTestHome::ConfigHome() const { return Root() + "/config"; }
std::string TTestHome::ConfigDirs() const { return Root() + "/etc-xdg"; }
// The space in the name puts every DIR= parameter built from it to the test of holding one.
std::string TTestHome::DataDir() const { return Root() + "/Data Files"; }

void TTestHome::WriteRegistry(const std::vector<std::string> &valueLines) const {
  std::string text = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\TaxZemra]\r\n";
  for (const auto &line : valueLines) text += line + "\r\n";
  WriteFile(ConfigHome() + "/TaxZemra/registry.reg", text);
}

void TTestHome::WriteFile(const std::string &fileName, const std::string &text) {
  QDir().mkpath(QFileInfo(QString::fromLocal8Bit(fileName)).path());
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + fileName);
}

// A file that does not exist reads as empty text, so a record can be polled before its first line
// is written.
std::string TTestHome::ReadFile(const std::string &fileName) {
  std::ifstream in(fileName, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

THubStandIn::THubStandIn(const TTestHome &home, const std::vector<std::string> &options) {
  static int count = 0;
  const std::string base = home.Root() + "/hub" + std::to_string(++count);
  RecordFile = base + ".record";
  const std::string ready = base + ".ready";
  QStringList args = {"--record", QString::fromStdString(RecordFile), "--ready", QString::fromStdString(ready),
                      "--parent", QString::number(QCoreApplication::applicationPid())};
  for (const auto &o : options) args << QString::fromLatin1(o);
  Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // The stand-in ends with the test, however the test ends.
  Process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
  Process.start(ZM_HUBSTANDIN, args);
  QElapsedTimer timer;
  timer.start();
  while (!QFileInfo::exists(QString::fromStdString(ready))) {
    // A program that cannot be started also shows up as NotRunning, so this ends the wait early in
    // that case.
    if (Process.state() == QProcess::NotRunning || timer.elapsed() > WaitLimitMs)
      throw std::runtime_error("the hub stand-in did not start");
    Pump();
  }
  // The ready file holds the window handle as a decimal number.
  Handle_ = uint32_t(std::stoul(TTestHome::ReadFile(ready)));
}

THubStandIn::~THubStandIn() {
  Process.terminate();
  Process.waitForFinished(WaitLimitMs);
}

std::vector<std::string> THubStandIn::Lines() const {
  std::vector<std::string> lines;
  std::istringstream in(TTestHome::ReadFile(RecordFile));
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// Raises nothing when the time runs out: the caller gets the lines there are and must check their
// number.
std::vector<std::string> THubStandIn::WaitForLines(size_t n) const {
  QElapsedTimer timer;
  timer.start();
  std::vector<std::string> lines = Lines();
  while (lines.size() < n && timer.elapsed() < WaitLimitMs) {
    Pump();
    lines = Lines();
  }
  return lines;
}

std::vector<std::string> THubStandIn::Settle() const {
  // Messages arrive in the order they were posted: once a marker posted now
  // is recorded, everything posted before it is too.
  static int32_t marker = 0;
  ++marker;
  PostMessage(Handle_, 0x0401, 0, marker);
  // The leading space makes the whole number match: marker 2 looks for " 2", which a line ending
  // in " 12" does not have.
  const std::string markerLine = " " + std::to_string(marker);
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    std::vector<std::string> lines = Lines(), result;
    bool seen = false;
    for (const auto &line : lines) {
      if (line.rfind("OTHER 0x0401 ", 0) == 0) {
        seen = seen || (line.size() >= markerLine.size() &&
                        line.compare(line.size() - markerLine.size(), markerLine.size(), markerLine) == 0);
        continue;
      }
      result.push_back(line);
    }
    if (seen || timer.elapsed() > WaitLimitMs) return result;
    Pump();
  }
}

int32_t THubStandIn::Query(const TTestHome &, uint32_t window, uint32_t wParam, bool &answered,
                           const std::string &hubMessage) {
  QProcess query;
  QStringList args = {"--query", QString::number(window), "--wparam", QString::number(wParam)};
  if (!hubMessage.empty()) args << "--hub-message" << QString::fromLatin1(hubMessage);
  query.start(ZM_HUBSTANDIN, args);
  QElapsedTimer timer;
  timer.start();
  // The module's window answers from this process's event loop.
  while (query.state() != QProcess::NotRunning && timer.elapsed() < WaitLimitMs) {
    Pump();
    query.waitForFinished(1);
  }
  answered = query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0;
  // A window may itself answer -1, so callers tell a failure by answered and not by the value.
  return answered ? int32_t(query.readAllStandardOutput().trimmed().toLong()) : -1;
}

}  // namespace zm::test
