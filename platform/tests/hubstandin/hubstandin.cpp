// zm_hubstandin: a stand-in for the hub's main window, for tests of the
// module's hub link. Built on the same window-message layer as the module.
//
// Listening (the default):
//   zm_hubstandin --record <file> [--ready <file>] [--class <name>] [--title <text>]
//                 [--hub-message <name>] [--start-message <name>] [--parent <pid>]
//   Publishes a top-level window (class "TApplication", title "Zemra Kestrom"
//   unless given), registers the hub message and the start message (names
//   "ZemraKestromMessaging" and "ZemraModuleStartMessage" unless given) and
//   appends one line to the record file for every message it receives:
//       <kind> <message> <wParam> <lParam>
//   kind is HUB, START or OTHER; message and wParam are hexadecimal
//   ("0xC001", "0x00010004"), lParam decimal ("123"). Each line is flushed
//   as it is written. Once the window is published its handle (decimal) is
//   written to the ready file (written whole, then renamed into place), so a
//   test can wait for that file. Runs until SIGTERM or SIGINT, or until the
//   process (the thread) that started it ends, so a test that stops early
//   leaves no stand-in behind; it answers every sent message with 0. A
//   starter that passes its own process number with --parent is checked
//   exactly: when it has already gone by the time the stand-in looks, the
//   stand-in ends at once. Without it, a parent of process 1 means that the
//   starter has gone.
//
// Asking (the hub's query):
//   zm_hubstandin --query <handle> [--wparam <n>] [--hub-message <name>] [--timeout <ms>]
//   Sends the hub message with wParam 3 (or <n>) and lParam 0 to the window
//   <handle> (decimal, or hexadecimal after 0x) and waits up to <ms>
//   (default 5000) for the answer, which it prints in decimal on standard
//   output. Exit status 0 with an answer, 1 without one, 2 for a bad command line.
//
// The windows live in $XDG_RUNTIME_DIR/zemra-windows, so the stand-in and the
// module must run with the same XDG_RUNTIME_DIR.
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>

#include "platform/WindowMessages.h"

namespace {

volatile std::sig_atomic_t Stop = 0;

void OnSignal(int) { Stop = 1; }

int Usage() {
  std::fprintf(stderr,
               "usage: zm_hubstandin --record <file> [--ready <file>] [--class <name>] [--title <text>]\n"
               "                     [--hub-message <name>] [--start-message <name>] [--parent <pid>]\n"
               "       zm_hubstandin --query <handle> [--wparam <n>] [--hub-message <name>] [--timeout <ms>]\n");
  return 2;
}

bool ReadNumber(const std::string &text, unsigned long &value) {
  if (text.empty()) return false;
  char *end = nullptr;
  value = std::strtoul(text.c_str(), &end, 0);
  return end && *end == '\0';
}

}  // namespace

int main(int argc, char **argv) {
  std::map<std::string, std::string> options = {
      {"--class", "TApplication"},
      {"--title", "Zemra Kestrom"},
      {"--hub-message", "ZemraKestromMessaging"},
      {"--start-message", "ZemraModuleStartMessage"},
      {"--wparam", "3"},
      {"--timeout", "5000"},
  };
  for (int i = 1; i < argc; i += 2) {
    std::string name = argv[i];
    if (i + 1 >= argc || name.rfind("--", 0) != 0) return Usage();
    options[name] = argv[i + 1];
  }
  try {
    const uint32_t hubMessage = zm::RegisterWindowMessage(options["--hub-message"]);
    if (hubMessage == 0) {
      std::fprintf(stderr, "zm_hubstandin: cannot register %s\n", options["--hub-message"].c_str());
      return 1;
    }

    if (options.count("--query")) {
      unsigned long window = 0, wParam = 0, timeout = 0;
      if (!ReadNumber(options["--query"], window) || !ReadNumber(options["--wparam"], wParam) ||
          !ReadNumber(options["--timeout"], timeout))
        return Usage();
      int32_t result = 0;
      if (!zm::SendMessageTimeout(static_cast<zm::HWND>(window), hubMessage, static_cast<uint32_t>(wParam), 0,
                                  static_cast<int>(timeout), result)) {
        std::fprintf(stderr, "zm_hubstandin: no answer from window %lu\n", window);
        return 1;
      }
      std::printf("%d\n", result);
      return 0;
    }

    if (!options.count("--record")) return Usage();
    const uint32_t startMessage = zm::RegisterWindowMessage(options["--start-message"]);
    std::FILE *record = std::fopen(options["--record"].c_str(), "a");
    if (!record || startMessage == 0) {
      std::fprintf(stderr, "zm_hubstandin: cannot open %s\n", options["--record"].c_str());
      return 1;
    }
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    // Ends with whoever started it, a starter that is already gone included:
    // the death signal is armed first, then the parent is looked at, so a
    // starter that ends in between is seen either way.
    unsigned long starter = 0;
    if (options.count("--parent") && !ReadNumber(options["--parent"], starter)) return Usage();
    if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0) Stop = 1;
    const pid_t parent = ::getppid();
    if (starter != 0 ? parent != static_cast<pid_t>(starter) : parent == 1) Stop = 1;

    zm::TWindowEndpoint window(options["--class"], options["--title"]);
    window.SetWindowProc([&](const zm::TWindowMessage &m) -> int32_t {
      const char *kind = m.Msg == hubMessage ? "HUB" : m.Msg == startMessage ? "START" : "OTHER";
      std::fprintf(record, "%s 0x%04X 0x%08X %d\n", kind, m.Msg, m.WParam, m.LParam);
      std::fflush(record);
      return 0;
    });

    if (options.count("--ready")) {
      const std::string ready = options["--ready"];
      const std::string temp = ready + ".part";
      std::FILE *f = std::fopen(temp.c_str(), "w");
      if (!f || std::fprintf(f, "%u\n", window.Handle()) < 0 || std::fclose(f) != 0 ||
          std::rename(temp.c_str(), ready.c_str()) != 0) {
        std::fprintf(stderr, "zm_hubstandin: cannot write %s\n", ready.c_str());
        return 1;
      }
    }
    while (!Stop) window.WaitAndProcessMessages(100);
    std::fclose(record);
    return 0;
  } catch (const std::exception &e) {
    std::fprintf(stderr, "zm_hubstandin: %s\n", e.what());
    return 1;
  }
}
