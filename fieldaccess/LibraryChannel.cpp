/*
 * Holds the last error's text and the message handler in globals that all callers share.
 */
#include "fieldaccess/LibraryChannel.h"

#include <cstdio>

namespace zm {

namespace {
std::string gLastError;
TMessageHandler gMessageHandler = nullptr;
}  // namespace

void ClearLastError() { gLastError.clear(); }

void SetLastError(std::string_view text) { gLastError.assign(text); }

// A pointer taken from this text with c_str() is good only until the next clear or set.
const std::string &LastError() { return gLastError; }

void SetMessageHandler(TMessageHandler handler) { gMessageHandler = handler; }

void ShowErrorMessage(const std::string &text) {
  if (gMessageHandler) {
    gMessageHandler(text.c_str());
    return;
  }
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace zm
