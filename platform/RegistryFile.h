// The per-user registry stand-in: a file in the registry-export format at
// $XDG_CONFIG_HOME/TaxZemra/registry.reg (default ~/.config/...), e.g.
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\TaxZemra]
//   "REGISTER_MESSAGE_NAME_1"="ZemraKestromMessaging"
//   "RECEIVER_HANDLE"=dword:0000000c
//
// Read only. Key paths and value names are compared without regard to case;
// the first matching value wins. Text values take the escapes \\ and \".
// A file in UTF-8, UTF-16LE (as an export writes it) or UTF-16BE, each with
// its byte-order mark, reads the same values (texts in UTF-8). A registry
// file that is not a regular file (a FIFO, say) reads as no file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace zm {

enum class TRegDataType { rdUnknown, rdString, rdInteger, rdBinary };

class TRegistry {
 public:
  // The per-user registry file (RegistryFilePath(), found when a key is
  // opened; no configuration folder reads as no file).
  TRegistry();
  // Another registry file (tests).
  explicit TRegistry(std::string fileName);

  // $XDG_CONFIG_HOME/TaxZemra/registry.reg; raises ESpecialFolderError when
  // the per-user configuration folder cannot be found.
  static std::string RegistryFilePath();

  // Opens a key under HKEY_CURRENT_USER ("Software\TaxZemra"; a leading
  // "\" or "HKEY_CURRENT_USER\" is accepted) for reading. False when the file
  // or the key is missing. Reads the file once; the values stay until
  // CloseKey or the next OpenKeyReadOnly.
  bool OpenKeyReadOnly(std::string_view key);
  void CloseKey();
  bool KeyIsOpen() const { return Open_; }

  bool ValueExists(std::string_view name) const;
  TRegDataType GetDataType(std::string_view name) const;  // rdUnknown when missing

  // Text of a string value; empty when the value is missing. A value of
  // another type raises ERegistryException "Invalid data type for '<name>'".
  std::string ReadString(std::string_view name) const;
  // A dword value. Missing or of another type: ERegistryException.
  int32_t ReadInteger(std::string_view name) const;
  bool ReadBool(std::string_view name) const { return ReadInteger(name) != 0; }

 private:
  struct TValue {
    TRegDataType Type = TRegDataType::rdUnknown;
    std::string Text;
    uint32_t Number = 0;
  };
  const TValue *Find(std::string_view name) const;

  std::string FileName_;  // empty: the per-user file
  bool Open_ = false;
  std::map<std::string, TValue> Values_;  // keyed by upper-cased name
};

}  // namespace zm
