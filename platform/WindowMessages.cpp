/*
 * Carries small fixed-size messages between processes over datagram sockets whose paths are
 * derived from window handles. A TWindowEndpoint claims a free handle under a file lock, writes
 * its description, binds its socket and enters itself in LocalWindows. PostMessage sends one
 * packet and forgets it; SendMessageTimeout binds a reply socket, sends, and waits for the packet
 * that ProcessMessages returns to it. Within the thread that owns the window, a send becomes a
 * plain call of Dispatch. The owner has to keep calling ProcessMessages or WaitAndProcessMessages,
 * or packets stay queued and senders from elsewhere time out.
 */
#include "platform/WindowMessages.h"

#include "platform/PlatformErrors.h"
#include "platform/AtomicFile.h"
#include "base/Text.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstddef>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace zm {


namespace {

constexpr uint32_t PacketMagic = 0x315A4D57u;  // "WMZ1"
constexpr uint32_t FirstRegisteredMessage = 0xC000;
constexpr uint32_t LastRegisteredMessage = 0xFFFF;
constexpr HWND FirstHandle = 0x00010004;
constexpr HWND LastHandle = 0x7FFFFFFC;  // handles stay positive as 32-bit integers
constexpr HWND HandleStep = 4;

enum class TPacketKind : uint32_t { Post = 1, Send = 2, Reply = 3 };

// Sent as raw memory: eight four-byte fields, 32 bytes without padding. ReceivePacket compares the
// exact size, so processes that talk to each other must agree on this layout.
struct TPacket {
  uint32_t Magic;
  uint32_t Kind;
  uint32_t Target;
  uint32_t Msg;
  uint32_t WParam;
  int32_t LParam;
  // Pairs a reply with its send; posts carry 0, and SendMessageTimeout counts up from 1.
  uint32_t Id;
  int32_t Result;
};

// Descriptors closed on every path.
struct TFd {
  int Fd = -1;
  explicit TFd(int fd = -1) : Fd(fd) {}
  ~TFd() {
    if (Fd >= 0) ::close(Fd);
  }
  // A copy would close the same descriptor twice, so copying is ruled out.
  TFd(const TFd &) = delete;
  TFd &operator=(const TFd &) = delete;
};

// Handle 0x00010004 gives "<folder>/w00010004". EnumWindows relies on this form, one "w" and eight
// hexadecimal digits, to tell sockets from the other files of the folder.
std::string SocketPath(const std::string &folder, HWND window) {
  char name[16];
  std::snprintf(name, sizeof name, "/w%08X", window);
  return folder + name;
}

bool MakeAddress(const std::string &path, sockaddr_un &address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  // The path must leave room for a terminating zero, which the memset has already put in place; a
  // longer path is refused rather than cut, as a cut one would name another socket.
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.data(), path.size());
  return true;
}

int NewSocket() {
  // Non-blocking, so that a full queue at the receiver shows up as an error and not as a stall.
  // SO_PASSCRED below makes the kernel attach the sender's credentials; without it ReceivePacket
  // would drop every packet.
  int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd >= 0) {
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on);
  }
  return fd;
}

// Whether a socket is bound at the path now.
bool SocketAlive(const std::string &path) {
  sockaddr_un address;
  if (!MakeAddress(path, address)) return false;
  TFd probe(::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  if (probe.Fd < 0) return false;
  // Connecting a datagram socket sends nothing to the other side. A socket file whose process has
  // ended refuses the connection, so the file alone does not count as a window.
  return ::connect(probe.Fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
}

// An exclusive lock on a file of the folder, held while the object lives.
class TFolderLock {
 public:
  explicit TFolderLock(const std::string &path) : Fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (Fd_.Fd >= 0) {
      // Waits until the other holder is done, starting again when a signal interrupts. Closing the
      // descriptor in TFd's destructor gives the lock up.
      while (::flock(Fd_.Fd, LOCK_EX) != 0 && errno == EINTR) {
      }
    }
  }
  int Fd() const { return Fd_.Fd; }

 private:
  TFd Fd_;
};

bool ReadFd(int fd, std::string &content) {
  content.clear();
  if (::lseek(fd, 0, SEEK_SET) < 0) return false;
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    content.append(buffer, static_cast<size_t>(n));
  }
}

bool WriteFd(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // A write may take only part of the text; the loop goes on with the rest.
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The windows of this process, for sends from the owning thread.
std::mutex LocalMutex;
// The pointers are not owned. The constructor enters a window as its last step and the destructor
// removes it first; both hold LocalMutex.
std::map<HWND, TWindowEndpoint *> LocalWindows;

// The dispatch of a received packet; false when it is to be dropped.
bool ReceivePacket(int fd, TPacket &packet, sockaddr_un &from, socklen_t &fromLength) {
  for (;;) {
    // The buffer holds exactly one packet: a longer datagram is cut and marked MSG_TRUNC, a
    // shorter one shows in the byte count, and both are rejected below.
    iovec io{&packet, sizeof packet};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
    msghdr header{};
    std::memset(&from, 0, sizeof from);
    header.msg_name = &from;
    header.msg_namelen = sizeof from;
    header.msg_iov = &io;
    header.msg_iovlen = 1;
    header.msg_control = control;
    header.msg_controllen = sizeof control;
    ssize_t n = ::recvmsg(fd, &header, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;  // nothing more waiting
    fromLength = header.msg_namelen;
    const ucred *credentials = nullptr;
    for (cmsghdr *c = CMSG_FIRSTHDR(&header); c; c = CMSG_NXTHDR(&header, c))
      if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_CREDENTIALS &&
          c->cmsg_len == CMSG_LEN(sizeof(ucred)))
        credentials = reinterpret_cast<const ucred *>(CMSG_DATA(c));
    // Only this user's processes may talk to our windows; anything else,
    // or anything not shaped as a message, is read and dropped.
    if (!credentials || credentials->uid != ::getuid() || n != static_cast<ssize_t>(sizeof packet) ||
        (header.msg_flags & MSG_TRUNC) || packet.Magic != PacketMagic) {
      // A rejected packet still returns true with its magic cleared, so callers skip it and read
      // on; false would end their loop with good packets still waiting.
      packet.Magic = 0;
    }
    return true;
  }
}

bool SendPacket(int fd, const std::string &path, const TPacket &packet) {
  sockaddr_un address;
  if (!MakeAddress(path, address)) return false;
  for (;;) {
    ssize_t n = ::sendto(fd, &packet, sizeof packet, MSG_DONTWAIT | MSG_NOSIGNAL,
                         reinterpret_cast<const sockaddr *>(&address), sizeof address);
    if (n < 0 && errno == EINTR) continue;
    return n == static_cast<ssize_t>(sizeof packet);
  }
}

// The first line is the class name and all that follows is the title, so a title may hold line
// breaks but a class name may not.
void WriteInfo(const std::string &folder, HWND window, const std::string &className,
               const std::string &title) {
  // A runtime file: replaced whole, never flushed (it means nothing after a crash).
  if (!ReplaceRuntimeFile(SocketPath(folder, window) + ".info", className + "\n" + title))
    throw EWindowMessageError("Cannot publish the window " + className);
}

bool ReadInfo(HWND window, std::string &className, std::string &title) {
  className.clear();
  title.clear();
  if (window == 0) return false;
  std::string folder;
  try {
    folder = WindowMessageFolder();
  } catch (const EWindowMessageError &) {
    return false;
  }
  std::string content;
  if (!ReadWholeFile(SocketPath(folder, window) + ".info", content)) return false;
  size_t nl = content.find('\n');
  if (nl == std::string::npos) return false;
  className = content.substr(0, nl);
  title = content.substr(nl + 1);
  return true;
}

// Line breaks become blanks, because ReadInfo takes the first one as the end of the class name:
// "Main\nForm" is published as "Main Form".
std::string Clean(std::string_view text) {
  std::string s(text);
  std::replace(s.begin(), s.end(), '\n', ' ');
  return s;
}

}  // namespace

std::string WindowMessageFolder() {
  const char *runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || runtime[0] != '/')
    throw EWindowMessageError("XDG_RUNTIME_DIR is not set; window messages are not available");
  std::string folder = std::string(runtime);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  folder += "/zemra-windows";
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    throw EWindowMessageError("Cannot make the folder " + folder);
  struct stat st {};
  // lstat does not follow a symbolic link, so a link in the folder's place is refused. The owner
  // is checked before the mode is changed.
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
    throw EWindowMessageError("The folder " + folder + " is not this user's own");
  if ((st.st_mode & 07777) != 0700 && ::chmod(folder.c_str(), 0700) != 0)
    throw EWindowMessageError("Cannot make the folder " + folder + " private");
  return folder;
}

// The file "messages" is both the lock and the table. The lock is held from the read to the write,
// so two processes cannot give out the same number. Failures give 0 and do not raise.
uint32_t RegisterWindowMessage(std::string_view name) {
  if (name.empty()) return 0;
  for (char c : name)
    if (static_cast<unsigned char>(c) < 32) return 0;
  std::string folder;
  try {
    folder = WindowMessageFolder();
  } catch (const EWindowMessageError &) {
    return 0;
  }
  TFolderLock lock(folder + "/messages");
  if (lock.Fd() < 0) return 0;
  std::string content;
  if (!ReadFd(lock.Fd(), content)) return 0;
  // One line per name: "<number in hexadecimal> <name>".
  uint32_t number = FirstRegisteredMessage;  // the next free one
  size_t pos = 0;
  while (pos < content.size()) {
    size_t nl = content.find('\n', pos);
    // The position stays at the start of the cut line, so the ftruncate below removes it and the
    // new entry takes its place.
    if (nl == std::string::npos) break;  // a line cut short by a failed write
    std::string_view line(content.data() + pos, nl - pos);
    pos = nl + 1;
    size_t blank = line.find(' ');
    int32_t known = 0;
    if (blank == std::string_view::npos || !TryStrToInt("$" + std::string(line.substr(0, blank)), known) ||
        known < static_cast<int32_t>(FirstRegisteredMessage) || known > static_cast<int32_t>(LastRegisteredMessage))
      continue;
    if (SameText(line.substr(blank + 1), name)) return static_cast<uint32_t>(known);
    // One above the highest number seen: after C000 and C001 the next is C002. Lines that cannot
    // be read are skipped but stay in the file.
    number = std::max(number, static_cast<uint32_t>(known) + 1);
  }
  if (number > LastRegisteredMessage) return 0;
  if (pos < content.size() && ::ftruncate(lock.Fd(), static_cast<off_t>(pos)) != 0) return 0;
  char hex[16];
  std::snprintf(hex, sizeof hex, "%04X ", number);
  // If this write stops halfway, the line has no line break at its end and the next registration
  // clears it away.
  if (::lseek(lock.Fd(), static_cast<off_t>(pos), SEEK_SET) < 0 ||
      !WriteFd(lock.Fd(), std::string(hex) + std::string(name) + "\n"))
    return 0;
  return number;
}

// The lock on "handles" is held until the constructor ends, so no other process can probe, unlink
// and bind the same path meanwhile. That file keeps the last handle given, in decimal.
TWindowEndpoint::TWindowEndpoint(std::string_view className, std::string_view title)
    : ClassName_(Clean(className)), Title_(title), Owner_(std::this_thread::get_id()) {
  std::string folder = WindowMessageFolder();
  TFolderLock lock(folder + "/handles");
  if (lock.Fd() < 0) throw EWindowMessageError("Cannot create the window " + ClassName_);
  std::string content;
  ReadFd(lock.Fd(), content);
  int32_t last = 0;
  HWND candidate = FirstHandle;
  // The search starts after the last handle: a stored 65540 (0x00010004) gives 65544. Empty,
  // unreadable or out-of-range content starts again at FirstHandle, and so does a stored
  // LastHandle.
  if (TryStrToInt(std::string(TrimView(content)), last) && last >= static_cast<int32_t>(FirstHandle) &&
      static_cast<HWND>(last) < LastHandle)
    candidate = static_cast<HWND>(last) + HandleStep;
  TFd socket(NewSocket());
  if (socket.Fd < 0) throw EWindowMessageError("Cannot create the window " + ClassName_);
  // Up to 4096 handles are probed, going round to FirstHandle after LastHandle. A handle whose
  // socket still answers is passed over.
  for (uint32_t tries = 0; tries < 4096; ++tries, candidate += HandleStep) {
    if (candidate > LastHandle) candidate = FirstHandle;
    std::string path = SocketPath(folder, candidate);
    if (SocketAlive(path)) continue;
    ::unlink(path.c_str());  // left by a program that ended without closing its window
    sockaddr_un address;
    if (!MakeAddress(path, address)) throw EWindowMessageError("The folder " + folder + " has too long a path");
    // Written before the bind: the socket is what makes the window visible, so whoever finds it
    // alive can already read its class name and title.
    WriteInfo(folder, candidate, ClassName_, Title_);
    if (::bind(socket.Fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
      ::unlink((path + ".info").c_str());
      continue;
    }
    Handle_ = candidate;
    break;
  }
  if (Handle_ == 0) throw EWindowMessageError("Cannot create the window " + ClassName_);
  char number[16];
  std::snprintf(number, sizeof number, "%u\n", Handle_);
  // The stored number is only a starting point. If it cannot be saved, the next window probes from
  // an older one and still passes over handles in use.
  if (::ftruncate(lock.Fd(), 0) == 0) {
    ::lseek(lock.Fd(), 0, SEEK_SET);
    WriteFd(lock.Fd(), number);
  }
  // Ownership moves from the local guard to the object. Until here an exception closes the socket
  // through TFd.
  Socket_ = std::exchange(socket.Fd, -1);
  std::lock_guard<std::mutex> guard(LocalMutex);
  LocalWindows[Handle_] = this;
}

TWindowEndpoint::~TWindowEndpoint() {
  {
    std::lock_guard<std::mutex> guard(LocalMutex);
    // Leaves the table first, so that a send from this process no longer finds a window that is
    // being destroyed.
    LocalWindows.erase(Handle_);
  }
  try {
    std::string path = SocketPath(WindowMessageFolder(), Handle_);
    ::unlink(path.c_str());
    ::unlink((path + ".info").c_str());
  } catch (const EWindowMessageError &) {
  }
  if (Socket_ >= 0) ::close(Socket_);
}

void TWindowEndpoint::SetTitle(std::string_view title) {
  Title_ = std::string(title);
  WriteInfo(WindowMessageFolder(), Handle_, ClassName_, Title_);
}

int32_t TWindowEndpoint::Dispatch(const TWindowMessage &message) { return Proc_ ? Proc_(message) : 0; }

int TWindowEndpoint::ProcessMessages() {
  int handled = 0;
  TPacket packet{};
  sockaddr_un from;
  socklen_t fromLength = 0;
  while (ReceivePacket(Socket_, packet, from, fromLength)) {
    // Drops what ReceivePacket rejected, and packets meant for another handle.
    if (packet.Magic != PacketMagic || packet.Target != Handle_) continue;
    auto kind = static_cast<TPacketKind>(packet.Kind);
    if (kind != TPacketKind::Post && kind != TPacketKind::Send) continue;
    ++handled;
    int32_t result = 0;
    std::exception_ptr failure;
    // An exception of the window procedure is held back until the answer, with result 0, has gone
    // out; otherwise the sender would wait for its whole timeout. It is then passed on, and
    // packets not yet read stay in the socket for the next call.
    try {
      result = Dispatch({packet.Msg, packet.WParam, packet.LParam});
    } catch (...) {
      failure = std::current_exception();
    }
    // An answer needs a sender bound to a path. An unbound sender gives no usable address, and the
    // leading "/" excludes addresses that are not file paths.
    if (kind == TPacketKind::Send && fromLength > offsetof(sockaddr_un, sun_path) + 1 &&
        from.sun_path[0] == '/') {
      // Copying the packet keeps Id and Target, which SendMessageTimeout compares to recognise its
      // answer.
      TPacket reply = packet;
      reply.Kind = static_cast<uint32_t>(TPacketKind::Reply);
      reply.Result = result;
      std::string path(from.sun_path, strnlen(from.sun_path, sizeof from.sun_path));
      // The result is ignored: a sender that has given up has already removed its path, and then
      // there is nobody to tell.
      SendPacket(Socket_, path, reply);
    }
    if (failure) std::rethrow_exception(failure);
  }
  return handled;
}

int TWindowEndpoint::WaitAndProcessMessages(int timeoutMs) {
  pollfd p{Socket_, POLLIN, 0};
  int r;
  do {
    r = ::poll(&p, 1, timeoutMs < 0 ? -1 : timeoutMs);
  } while (r < 0 && errno == EINTR);
  // Gives 0 both when the time runs out and when poll fails.
  return r > 0 ? ProcessMessages() : 0;
}

bool IsWindow(HWND window) {
  if (window == 0) return false;
  try {
    return SocketAlive(SocketPath(WindowMessageFolder(), window));
  } catch (const EWindowMessageError &) {
    return false;
  }
}

std::string GetClassName(HWND window) {
  std::string className, title;
  // The description file can outlast a process that ended abruptly, so the socket is probed before
  // the file is believed.
  return IsWindow(window) && ReadInfo(window, className, title) ? className : std::string();
}

std::string GetWindowText(HWND window) {
  std::string className, title;
  return IsWindow(window) && ReadInfo(window, className, title) ? title : std::string();
}

void EnumWindows(const std::function<bool(HWND window)> &callback) {
  // Unlike IsWindow, this lets EWindowMessageError pass to the caller when the folder is unusable.
  std::string folder = WindowMessageFolder();
  std::vector<HWND> windows;
  if (DIR *dir = ::opendir(folder.c_str())) {
    while (dirent *entry = ::readdir(dir)) {
      std::string_view name = entry->d_name;
      int32_t handle = 0;
      // "w00010004" has nine characters and gives 65540. The ".info" files are longer, and reply
      // sockets begin with "r".
      if (name.size() == 9 && name[0] == 'w' && TryStrToInt("$" + std::string(name.substr(1)), handle) &&
          handle > 0)
        windows.push_back(static_cast<HWND>(handle));
    }
    ::closedir(dir);
  }
  std::sort(windows.begin(), windows.end());
  // The directory is already closed, so an exception of the callback leaks nothing. Each window is
  // probed just before its turn, since an earlier callback may have closed it; windows created
  // meanwhile are not visited.
  for (HWND window : windows)
    if (IsWindow(window) && !callback(window)) break;
}

bool PostMessage(HWND window, uint32_t msg, uint32_t wParam, int32_t lParam) {
  if (window == 0) return false;
  std::string path;
  try {
    path = SocketPath(WindowMessageFolder(), window);
  } catch (const EWindowMessageError &) {
    return false;
  }
  // One socket made at the first post serves the whole process. It is never bound, as a post
  // expects no answer.
  static const int sender = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (sender < 0) return false;
  TPacket packet{PacketMagic, static_cast<uint32_t>(TPacketKind::Post), window, msg, wParam, lParam, 0, 0};
  return SendPacket(sender, path, packet);
}

bool SendMessageTimeout(HWND window, uint32_t msg, uint32_t wParam, int32_t lParam, int timeoutMs,
                        int32_t &result) {
  result = 0;
  if (window == 0) return false;
  {
    std::unique_lock<std::mutex> guard(LocalMutex);
    auto it = LocalWindows.find(window);
    // Only the owning thread may call the window procedure directly. A window of another thread of
    // this process goes through the socket like a foreign one.
    if (it != LocalWindows.end() && it->second->OwnedByThisThread()) {
      TWindowEndpoint *endpoint = it->second;
      // Unlocked before the call, because the window procedure may itself send messages or create
      // and destroy windows, which take the same mutex.
      guard.unlock();
      result = endpoint->Dispatch({msg, wParam, lParam});
      return true;
    }
  }
  std::string folder;
  try {
    folder = WindowMessageFolder();
  } catch (const EWindowMessageError &) {
    return false;
  }
  std::string target = SocketPath(folder, window);
  if (!SocketAlive(target)) return false;

  // A socket of its own for the answer, bound in the private folder.
  static std::atomic<uint32_t> counter{0};
  // The process number and this counter together name the reply socket, for example "/r1234-1", so
  // sends running at the same time do not share one.
  const uint32_t id = ++counter;
  char name[48];
  std::snprintf(name, sizeof name, "/r%d-%u", static_cast<int>(::getpid()), id);
  std::string replyPath = folder + name;
  sockaddr_un address;
  if (!MakeAddress(replyPath, address)) return false;
  TFd socket(NewSocket());
  if (socket.Fd < 0) return false;
  ::unlink(replyPath.c_str());
  if (::bind(socket.Fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) return false;
  // Removes the reply path on every way out from here on, an early return included.
  struct TUnlink {
    std::string Path;
    ~TUnlink() { ::unlink(Path.c_str()); }
  } unlinkReply{replyPath};

  using Clock = std::chrono::steady_clock;
  // One deadline covers both the retries while the queue is full and the wait for the answer. A
  // negative timeout counts as 0 here, not as waiting without limit.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  auto remaining = [&]() {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Kept at 0 or above, because poll takes a negative timeout as no limit.
    return static_cast<int>(std::max<long long>(0, left));
  };
  TPacket packet{PacketMagic, static_cast<uint32_t>(TPacketKind::Send), window, msg, wParam, lParam, id, 0};
  // A full queue gives EAGAIN and is tried again after a millisecond. Any other error ends the
  // send at once.
  while (!SendPacket(socket.Fd, target, packet)) {
    if (errno != EAGAIN || remaining() == 0) return false;  // gone, or its queue stayed full
    ::usleep(1000);
  }
  for (;;) {
    pollfd p{socket.Fd, POLLIN, 0};
    int r = ::poll(&p, 1, remaining());
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    TPacket reply{};
    sockaddr_un from;
    socklen_t fromLength = 0;
    // Packets that do not match the kind, the id and the window are read and passed over; the
    // outer loop then waits again with the time that is left.
    while (ReceivePacket(socket.Fd, reply, from, fromLength)) {
      if (reply.Magic == PacketMagic && reply.Kind == static_cast<uint32_t>(TPacketKind::Reply) &&
          reply.Id == id && reply.Target == window) {
        result = reply.Result;
        return true;
      }
    }
  }
}

}  // namespace zm
