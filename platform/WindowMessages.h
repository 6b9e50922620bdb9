// Window messages between the processes of one user: registered message
// numbers, top-level window endpoints with a class name and a title,
// enumeration, posting and sending.
//
// Everything lives in the private folder $XDG_RUNTIME_DIR/zemra-windows
// (mode 0700, owned by the user). Each window is a Unix-domain datagram
// socket there, named after its 32-bit handle, with a small file beside it
// holding its class name and title. A message whose sender is not this user
// (checked through the peer's credentials) is dropped unread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace zm {

using HWND = uint32_t;  // 0 is no window

struct TWindowMessage {
  uint32_t Msg = 0;
  uint32_t WParam = 0;
  int32_t LParam = 0;
};

// The window procedure: its result is the answer to a sent message (a
// posted message's result is dropped).
using TWindowProc = std::function<int32_t(const TWindowMessage &message)>;

// The private folder of the layer; created (0700) when missing. Raises
// EWindowMessageError when $XDG_RUNTIME_DIR is not set, or the folder cannot
// be made or belongs to someone else.
std::string WindowMessageFolder();

// The number of a registered message, 0xC000 to 0xFFFF: the same for every
// process of the user, names compared without regard to case, safe against
// processes registering at the same time. 0 for an empty name, a name with
// control characters, or when the folder is unusable or the numbers are used up.
uint32_t RegisterWindowMessage(std::string_view name);

// A top-level window: publishes its endpoint on creation and withdraws it
// when destroyed. Messages wait in the socket until ProcessMessages reads
// them (the Qt side does so from a QSocketNotifier on Descriptor()).
class TWindowEndpoint {
 public:
  // Raises EWindowMessageError when the endpoint cannot be published.
  TWindowEndpoint(std::string_view className, std::string_view title);
  ~TWindowEndpoint();
  TWindowEndpoint(const TWindowEndpoint &) = delete;
  TWindowEndpoint &operator=(const TWindowEndpoint &) = delete;

  HWND Handle() const { return Handle_; }
  const std::string &ClassName() const { return ClassName_; }
  const std::string &Title() const { return Title_; }
  void SetTitle(std::string_view title);

  void SetWindowProc(TWindowProc proc) { Proc_ = std::move(proc); }

  // The socket to watch for readability.
  int Descriptor() const { return Socket_; }

  // Reads every message waiting now and hands each to the window procedure,
  // answering sent ones; returns how many were handled (dropped ones do not
  // count). Never blocks.
  int ProcessMessages();

  // Waits up to timeoutMs (negative: without limit) for a message, then
  // handles what is waiting. For programs without an event loop.
  int WaitAndProcessMessages(int timeoutMs);

  // Calls the window procedure directly (a message sent by the thread that
  // owns the window).
  int32_t Dispatch(const TWindowMessage &message);

  // Whether the calling thread created the window.
  bool OwnedByThisThread() const { return Owner_ == std::this_thread::get_id(); }

 private:
  void PublishInfo() const;

  HWND Handle_ = 0;
  int Socket_ = -1;
  std::string ClassName_;
  std::string Title_;
  TWindowProc Proc_;
  std::thread::id Owner_;
};

// Whether a window with this handle exists now.
bool IsWindow(HWND window);

// The window's class name and title; empty when there is no such window.
std::string GetClassName(HWND window);
std::string GetWindowText(HWND window);

// Calls the callback for each top-level window in ascending handle order
// until it answers false. Exceptions of the callback pass to the caller.
void EnumWindows(const std::function<bool(HWND window)> &callback);

// Puts the message into the window's queue and returns at once; false when
// there is no such window or its queue is full.
bool PostMessage(HWND window, uint32_t msg, uint32_t wParam, int32_t lParam);

// Sends the message and waits up to timeoutMs for the window procedure's
// answer. False when there is no such window or no answer came in time.
// A window of the calling thread is called directly.
bool SendMessageTimeout(HWND window, uint32_t msg, uint32_t wParam, int32_t lParam,
                        int timeoutMs, int32_t &result);

}  // namespace zm
