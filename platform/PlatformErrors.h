// Errors raised by the platform layer. Each carries its fixed English text.
#pragma once

#include "base/Errors.h"

namespace zm {

// A settings (INI) file could not be written.
class EIniFileException : public Exception {
 public:
  using Exception::Exception;
};

// A registry value was read with the wrong type, or a required value is missing.
class ERegistryException : public Exception {
 public:
  using Exception::Exception;
};

// A special folder could not be found or made.
class ESpecialFolderError : public Exception {
 public:
  using Exception::Exception;
};

// The window-message layer could not set up its folder, socket or window.
class EWindowMessageError : public Exception {
 public:
  using Exception::Exception;
};

// A run-time library could not be loaded.
class EDynamicLibraryError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace zm
