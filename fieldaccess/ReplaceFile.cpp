#include "fieldaccess/ReplaceFile.h"

#include "platform/AtomicFile.h"
#include "base/Errors.h"

namespace zm {

void ReplaceFile(const std::string &FileName, const std::string &Contents) {
  int err = 0;
  std::string link;
  if (SaveFileAtomically(FileName, Contents, &err, &link)) return;
  if (err == NotARegularFile) throw EInOutError::NotRegular(FileName);
  if (err == ForeignLink) throw EInOutError::ForeignLink(link);
  throw EInOutError::FromErrno(err, true);
}

}  // namespace zm
