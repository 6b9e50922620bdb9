/*
 * Wraps one dlopen handle, with null meaning that nothing is loaded. Load, move assignment and the
 * destructor all go through Unload, and a move empties its source, so two objects never close the
 * same handle.
 */
#include "platform/DynamicLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace zm {

TDynamicLibrary::~TDynamicLibrary() { Unload(); }

TDynamicLibrary::TDynamicLibrary(TDynamicLibrary &&other) noexcept
    : Handle_(std::exchange(other.Handle_, nullptr)), ErrorText_(std::move(other.ErrorText_)) {}

TDynamicLibrary &TDynamicLibrary::operator=(TDynamicLibrary &&other) noexcept {
  if (this != &other) {
    Unload();
    Handle_ = std::exchange(other.Handle_, nullptr);
    ErrorText_ = std::move(other.ErrorText_);
  }
  return *this;
}

bool TDynamicLibrary::Load(const std::string &fileName) {
  Unload();
  ErrorText_.clear();
  if (fileName.empty()) {
    ErrorText_ = "No library named";
    return false;
  }
  // RTLD_NOW resolves the library's undefined symbols here, so a missing one makes Load fail
  // instead of surfacing at a later call.
  Handle_ = ::dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!Handle_) {
    const char *e = ::dlerror();
    ErrorText_ = e ? e : "Cannot load " + fileName;
    return false;
  }
  return true;
}

void TDynamicLibrary::Unload() {
  if (Handle_) {
    ::dlclose(Handle_);
    Handle_ = nullptr;
  }
}

void *TDynamicLibrary::FindSymbol(const char *name) const {
  if (!Handle_ || !name) return nullptr;
  return ::dlsym(Handle_, name);
}

}  // namespace zm
