// Whether a debugger is attached to this process (TracerPid in
// /proc/self/status is not 0).
#pragma once

namespace zm {

bool IsDebuggerPresent();

}  // namespace zm
