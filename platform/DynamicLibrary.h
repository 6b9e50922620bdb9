// A library loaded at run time (dlopen / dlsym / dlclose). The object owns
// the handle and closes it when destroyed.
#pragma once

#include <string>

namespace zm {

class TDynamicLibrary {
 public:
  TDynamicLibrary() = default;
  ~TDynamicLibrary();
  TDynamicLibrary(TDynamicLibrary &&other) noexcept;
  TDynamicLibrary &operator=(TDynamicLibrary &&other) noexcept;
  TDynamicLibrary(const TDynamicLibrary &) = delete;
  TDynamicLibrary &operator=(const TDynamicLibrary &) = delete;

  // Loads the library (closing one loaded before); false on failure, with
  // the loader's text in ErrorText().
  bool Load(const std::string &fileName);
  void Unload();
  bool IsLoaded() const { return Handle_ != nullptr; }
  const std::string &ErrorText() const { return ErrorText_; }

  // The address of an exported symbol, or nullptr.
  void *FindSymbol(const char *name) const;
  template <typename Fn>
  Fn *FindFunction(const char *name) const {
    return reinterpret_cast<Fn *>(FindSymbol(name));
  }

 private:
  void *Handle_ = nullptr;
  std::string ErrorText_;
};

}  // namespace zm
