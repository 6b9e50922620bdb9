// Read-only access to the files inside a compiled help file.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/help/HelpFileStamp.h"

struct chmFile;

namespace zm {

class TChmFile {
 public:
  // Opens the file; IsOpen() is false when it is missing or cannot be read.
  explicit TChmFile(const std::string &Path);
  ~TChmFile();
  TChmFile(const TChmFile &) = delete;
  TChmFile &operator=(const TChmFile &) = delete;

  bool IsOpen() const { return FHandle != nullptr; }
  const std::string &Path() const { return FPath; }
  // The file at the path is no longer the one opened: replaced, changed in
  // place or gone. What it would read now is not to be trusted.
  bool ChangedOnDisk() const { return !(HelpFileStampOf(FPath) == FStamp); }

  // The bytes of the file at Name inside the help file ("Front_page.htm",
  // "/images/a.png"); none when it is not there, cannot be read or the name
  // leads outside the file's own tree.
  std::optional<std::string> Read(const std::string &Name) const;

  // The topic the help file opens on; "Front_page.htm" when it names none.
  std::string DefaultTopic() const;
  // The help file's title; empty when it names none.
  std::string Title() const;

  // Name made absolute inside the help file ("/a/b.htm"); empty when it would
  // climb above the top or holds a control character.
  static std::string NormalName(const std::string &Name);

 private:
  // The text of a record of the file's "#SYSTEM" file; empty when missing.
  std::string SystemRecord(unsigned RecordCode) const;

  std::string FPath;
  THelpFileStamp FStamp;  // taken before the file is opened
  chmFile *FHandle = nullptr;
};

}  // namespace zm
