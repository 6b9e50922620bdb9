// The document-manager folders of a job and its client. The hub keeps its
// jobs in two tables of the client data folder, "JOBS.DBF" (the job's
// product) and "SHARED_JOBS.DBF" (the job's client); the folders lie under
// "Documents" there:
//
//   job of the shared product   <data>/Documents/Shared/JOB_<job>/
//   client                      <data>/Documents/Clients/CLI_<client>/
//   job of any other product    <client folder>JOB_<job>/
//
// The tables are only read. The lookup does not make the folders; the one
// who writes into a folder makes it with ForceFolder first.
//
// Folder paths are file-system names: the data folder's bytes as given,
// the ids from the tables in UTF-8 (QFile::decodeName turns them into a
// QString).
#pragma once

#include <string>

namespace zm {

class TdmDocumentManager {
 public:
  static constexpr const char *JobTableName = "JOBS.DBF";
  static constexpr const char *SharedJobTableName = "SHARED_JOBS.DBF";
  static constexpr const char *KeyTag = "REF_KEY";
  static constexpr const char *ProductField = "PRODUCT_ID";
  static constexpr const char *ClientField = "CLIENT_ID";

  struct TJobFolders {
    std::string ClientFolder;  // with a trailing "/", or empty
    std::string JobFolder;     // with a trailing "/", or empty
  };

  // The client data folder; a trailing "/" is added when it has none (a
  // trailing "\" counts as one and becomes "/"). An empty folder stays empty
  // and then no lookup reads a table or gives a folder.
  void SetDataDir(const std::string &folder);
  const std::string &DataDir() const { return DataDir_; }

  // The folders of the job; both empty when the job or its client is not in
  // the tables, or when the job number or the client id cannot be a folder
  // name (see IsFolderName). A table that cannot be read (missing,
  // damaged, without the key or field) raises EDbfTableError with its
  // reason.
  TJobFolders GetJobFolders(const std::string &job) const;
  // The client of the job from "SHARED_JOBS.DBF"; empty when it has none.
  std::string GetJobClientId(const std::string &job) const;
  // "QZJ" in any case.
  static bool IsSharedProduct(const std::string &code);

  // A job number or client id that may stand in a folder name: not empty,
  // and without "/", "\", "..", or a control character. Anything else could
  // lead out of the data folder.
  static bool IsFolderName(const std::string &id);

  // Makes the folder with every missing parent, walked as a save walks to
  // its folder (MakeFolderForSaves), so that the folder made is the one the
  // export then writes into: true when it exists afterwards, false where it
  // cannot be made (or folder is empty). A link on the way that a save
  // refuses (another user's link in a shared sticky folder, say) has
  // nothing made through it and raises EInOutError with the save's own
  // text for it.
  static bool ForceFolder(const std::string &folder);

 private:
  std::string DataDir_;
};

}  // namespace zm
