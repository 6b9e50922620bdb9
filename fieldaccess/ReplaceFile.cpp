#include "fieldaccess/ReplaceFile.h"

#include "platform/AtomicFile.h"
#include "base/Errors.h"

namespace zm {

void ReplaceFile(const std::string &FileName, const std::string &Contents) {
  int err = 0;
  if (SaveFileAtomically(FileName, Contents, &err)) return;
  if (err == NotARegularFile) throw EInOutError::NotRegular(FileName);
  throw EInOutError::FromErrno(err, true);
}

}  // namespace zm
