/*
 * Works out where a job's documents lie by looking the job up in the hub's tables, and makes such
 * folders on request. GetJobFolders reads the product first; only a job of another product goes on
 * to GetJobClientId and the second table. Both ids pass IsFolderName before they become part of a
 * path. SetDataDir must come first: without a data folder the lookups answer empty.
 */
#include "shell/docman/DocumentManager.h"

#include "platform/AtomicFile.h"
#include "shell/docman/DbfTable.h"

namespace zm {

namespace {

constexpr const char *SharedProduct = "QZJ";

// Folds only a to z, whatever the locale; other bytes must match exactly.
bool SameIgnoringAsciiCase(const std::string &a, const std::string &b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = char(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = char(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

void TdmDocumentManager::SetDataDir(const std::string &folder) {
  DataDir_ = folder;
  if (DataDir_.empty()) return;
  if (DataDir_.back() == '\\') DataDir_.back() = '/';
  if (DataDir_.back() != '/') DataDir_ += '/';
}

bool TdmDocumentManager::IsSharedProduct(const std::string &code) { return SameIgnoringAsciiCase(code, SharedProduct); }

bool TdmDocumentManager::IsFolderName(const std::string &id) {
  if (id.empty() || id.find("..") != std::string::npos) return false;
  // Unsigned, so that UTF-8 bytes above 127 do not count as negative and fail the
  // control-character test.
  for (unsigned char c : id)
    if (c < 32 || c == 127 || c == '/' || c == '\\') return false;
  return true;
}

// The id is returned unchecked; GetJobFolders tests it.
std::string TdmDocumentManager::GetJobClientId(const std::string &job) const {
  if (DataDir_.empty()) return std::string();
  const TDbfTable table(DataDir_ + SharedJobTableName);
  const int record = table.Seek(KeyTag, job);
  return record < 0 ? std::string() : table.FieldText(record, ClientField);
}

TdmDocumentManager::TJobFolders TdmDocumentManager::GetJobFolders(const std::string &job) const {
  TJobFolders folders;
  if (DataDir_.empty() || !IsFolderName(job)) return folders;
  const TDbfTable jobs(DataDir_ + JobTableName);
  const int record = jobs.Seek(KeyTag, job);
  if (record < 0) return folders;
  if (IsSharedProduct(jobs.FieldText(record, ProductField))) {
    folders.JobFolder = DataDir_ + "Documents/Shared/JOB_" + job + "/";
    return folders;
  }
  const std::string client = GetJobClientId(job);
  // Also catches the empty id of a job without a client.
  if (!IsFolderName(client)) return folders;
  folders.ClientFolder = DataDir_ + "Documents/Clients/CLI_" + client + "/";
  folders.JobFolder = folders.ClientFolder + "JOB_" + job + "/";
  return folders;
}

bool TdmDocumentManager::ForceFolder(const std::string &folder) {
  std::string link;
  const int error = MakeFolderForSaves(folder, &link);
  // Negative means a refused link and raises; a positive error only gives false.
  if (error < 0) throw SaveError(error, folder, link, false);
  return error == 0;
}

}  // namespace zm
