/*
 * Looks for an attached tracer in the kernel's status text for this process; an unreadable text
 * counts as none.
 */
#include "platform/Debugger.h"

#include "platform/AtomicFile.h"
#include "base/Text.h"

#include <string>

namespace zm {

bool IsDebuggerPresent() {
  std::string status;
  if (!ReadWholeFile("/proc/self/status", status)) return false;
  size_t pos = status.find("\nTracerPid:");
  if (pos == std::string::npos) return false;
  // Newline, nine letters and colon make 11.
  pos += 11;
  while (pos < status.size() && (status[pos] == ' ' || status[pos] == '\t')) ++pos;
  // Untraced reads 0; a pid such as 4312 passes on its 4.
  return pos < status.size() && status[pos] >= '1' && status[pos] <= '9';
}

}  // namespace zm
