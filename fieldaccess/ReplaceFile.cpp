#include "fieldaccess/ReplaceFile.h"

#include "platform/AtomicFile.h"
#include "base/Errors.h"

namespace zm {

void ReplaceFile(const std::string &FileName, const std::string &Contents) {
  ReplaceFileBeside(TSavePlace(), FileName, Contents, {});  // (no place: found by its name)
}

void ReplaceFileBeside(const TSavePlace &Place, const std::string &FileName, const std::string &Contents,
                       const TReplaceCheck &Check) {
  int err = 0;
  std::string link;
  // An existing file is replaced only where it could have been written over.
  if (SaveWritableFileBeside(Place, FileName, Contents, Check, &err, &link)) return;
  if (err == DataFileItself) throw Exception(kELSOverDataFile);
  throw SaveError(err, FileName, link, true);
}

}  // namespace zm
