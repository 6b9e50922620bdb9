// Test support: a private home (settings, registry, window messages) per
// test, and the hub stand-in program recording what the module sends.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace zm::test {

// Points XDG_CONFIG_HOME, XDG_CONFIG_DIRS, XDG_RUNTIME_DIR and HOME at
// folders of a fresh temporary folder for the life of the object.
class TTestHome {
 public:
  TTestHome();
  ~TTestHome();

  std::string Root() const;
  std::string ConfigHome() const;  // per-user application data
  std::string ConfigDirs() const;  // all-users application data
  std::string DataDir() const;     // an empty folder for returns

  // The registry file's values under Software\TaxZemra, as the lines of a
  // registry export ("\"Name\"=\"text\"", "\"Name\"=dword:0000000c").
  void WriteRegistry(const std::vector<std::string> &valueLines) const;
  // A text file, with its folders made when missing.
  static void WriteFile(const std::string &fileName, const std::string &text);
  static std::string ReadFile(const std::string &fileName);

 private:
  QTemporaryDir Dir;
};

// One hub stand-in window, recording every message it receives.
class THubStandIn {
 public:
  explicit THubStandIn(const TTestHome &home, const std::vector<std::string> &options = {});
  ~THubStandIn();

  uint32_t Handle() const { return Handle_; }
  // The record lines "<kind> <message> <wParam> <lParam>" so far.
  std::vector<std::string> Lines() const;
  // Waits (pumping the Qt events of this process) until at least n lines
  // are recorded; answers the lines.
  std::vector<std::string> WaitForLines(size_t n) const;
  // Gives posted messages that may still be on their way the chance to
  // arrive, by a query round trip through this stand-in's queue.
  std::vector<std::string> Settle() const;

  // The hub's query sent to a window: the answer, or nullopt-like -1 with
  // answered false when none came.
  static int32_t Query(const TTestHome &home, uint32_t window, uint32_t wParam, bool &answered,
                       const std::string &hubMessage = "");

 private:
  std::string RecordFile;
  QProcess Process;
  uint32_t Handle_ = 0;
};

}  // namespace zm::test
