// The library's exported C functions. Each one clears the last error, does
// its work, and catches every error: the text becomes the last error and the
// caller gets the function's neutral answer. No exception leaves the library.
#include <cstring>
#include <exception>

#include "fieldaccess/DLLRoutines.h"
#include "fieldaccess/FloatText.h"
#include "fieldaccess/HubProgram.h"
#include "fieldaccess/LibraryChannel.h"
#include "fieldaccess/zm2008di.h"
#include "base/Text.h"

namespace zm {
namespace {

// The two text buffers; each holds the text of its function's last call.
constexpr size_t kShortBufferSize = 256;
constexpr size_t kLongBufferSize = 65536;
char gShortBuffer[kShortBufferSize];
char gLongBuffer[kLongBufferSize];

template <class R, class Body>
R Guarded(R Neutral, Body &&body) noexcept {
  ClearLastError();
  try {
    return body();
  } catch (const std::exception &e) {
    SetLastError(e.what());
  } catch (...) {
    SetLastError("Unexpected error");
  }
  return Neutral;
}

template <class Body>
void GuardedVoid(Body &&body) noexcept {
  Guarded(0, [&] {
    body();
    return 0;
  });
}

// Copies Text, cut to Size - 1 bytes, and a zero byte into Buffer.
const char *CopyCut(char *Buffer, size_t Size, const std::string &Text) {
  const size_t n = Text.size() < Size ? Text.size() : Size - 1;
  std::memcpy(Buffer, Text.data(), n);
  Buffer[n] = '\0';
  return Buffer;
}

// Copies Text and a zero byte into the caller's buffer; its length.
int32_t CopyToCaller(char **Buffer, const std::string &Text) {
  if (Buffer == nullptr || *Buffer == nullptr) throw Exception("No buffer was given for the text");
  std::memcpy(*Buffer, Text.data(), Text.size());
  (*Buffer)[Text.size()] = '\0';
  return static_cast<int32_t>(Text.size());
}

// A counted text: the length stands in the four bytes before the first
// character.
std::string CountedText(const char *Value) {
  if (Value == nullptr) return {};
  int32_t length = 0;
  std::memcpy(&length, Value - sizeof length, sizeof length);
  if (length < 0) throw Exception("Invalid text length");
  return std::string(Value, static_cast<size_t>(length));
}

std::string FieldText(int32_t FieldNo) { return CurrentReturn().GetFieldValue(FieldNo); }

void RefuseListCall() { ShowErrorMessage("This form type does not support the GetFieldVBLst call"); }

}  // namespace
}  // namespace zm

using namespace zm;

extern "C" {

char *GetRequiredKestromVersion(char *buffer) {
  return Guarded<char *>(buffer, [&] {
    if (buffer != nullptr) {
      buffer[0] = static_cast<char>(hub::RequiredVersion.size());
      std::memcpy(buffer + 1, hub::RequiredVersion.data(), hub::RequiredVersion.size());
    }
    return buffer;
  });
}

bool IsNULL(int32_t FieldNo) {
  return Guarded(false, [&] { return FieldText(FieldNo).empty(); });
}

const char *GetFieldPCharAll(int32_t FieldNo) {
  return Guarded<const char *>(CopyCut(gLongBuffer, kLongBufferSize, {}), [&] {
    return CopyCut(gLongBuffer, kLongBufferSize, FieldText(FieldNo));
  });
}

double GetFieldVal(int32_t FieldNo, int32_t) {
  return Guarded(0.0, [&] {
    double value = 0;
    return TryStrToFloat(FieldText(FieldNo), value) ? value : 0.0;
  });
}

int32_t GetFieldNum(int32_t FieldNo) {
  return Guarded(0, [&] { return StrToIntDef(FieldText(FieldNo), 0); });
}

void SetFieldVal(int32_t FieldNo, double Value, int32_t) {
  GuardedVoid([&] { CurrentReturn().SetFieldValue(FieldNo, FloatToStr(Value)); });
}

void SetFieldNum(int32_t FieldNo, int32_t Value, int32_t) {
  GuardedVoid([&] { CurrentReturn().SetFieldValue(FieldNo, IntToStr(Value)); });
}

int32_t SetFieldVBLst(int32_t, int32_t) {
  return Guarded(0, [] {
    RefuseListCall();
    return 0;
  });
}

int32_t GetFieldVBLst(int32_t, int32_t) {
  return Guarded(0, [] {
    RefuseListCall();
    return 0;
  });
}

int32_t GetFieldVBString(int32_t FieldNo, char **buffer) {
  return Guarded(0, [&] {
    const std::string text = FieldText(FieldNo);
    return CopyToCaller(buffer, text);
  });
}

int32_t zmDoCommand(int32_t Command, const char *Param, int32_t) {
  return Guarded<int32_t>(dsError, [&] { return DoCommand(Command, Param); });
}

int32_t GetVBVErrorLst(char **buffer) {
  return Guarded(0, [&] {
    CurrentReturn();  // no open return raises before the buffer is looked at
    std::string text;
    for (const std::string &finding : CollectValidationErrors()) {
      text += finding;
      text += "\r\n";
    }
    return CopyToCaller(buffer, text);
  });
}

int32_t GetFieldVBChecked(int32_t FieldNo) {
  return Guarded(0, [&] { return CurrentReturn().GetFieldBool(FieldNo) ? -1 : 0; });
}

bool FieldChecked(int32_t FieldNo) {
  return Guarded(false, [&] { return CurrentReturn().GetFieldBool(FieldNo); });
}

void SetFieldCheckedEx(int32_t FieldNo, int32_t Checked) {
  GuardedVoid([&] { CurrentReturn().SetFieldBool(FieldNo, (Checked & 0xFF) != 0); });
}

void SetFieldUnchecked(int32_t FieldNo) {
  GuardedVoid([&] { CurrentReturn().SetFieldNo(FieldNo); });
}

void SetFieldChecked(int32_t FieldNo) {
  GuardedVoid([&] { CurrentReturn().SetFieldYes(FieldNo); });
}

void SetFieldPCharStr(int32_t FieldNo, const char *Value) {
  GuardedVoid([&] { CurrentReturn().SetFieldValue(FieldNo, Value ? std::string(Value) : std::string()); });
}

const char *GetFieldPCharStr(int32_t FieldNo) {
  return Guarded<const char *>(CopyCut(gShortBuffer, kShortBufferSize, {}), [&] {
    return CopyCut(gShortBuffer, kShortBufferSize, FieldText(FieldNo));
  });
}

void SetFieldStr(int32_t FieldNo, const char *Value, int32_t) {
  GuardedVoid([&] {
    TDIFormFileObject &ret = CurrentReturn();
    ret.SetFieldValue(FieldNo, CountedText(Value));
  });
}

const char *zmGetLastError(void) { return LastError().c_str(); }

void zmSetMessageHandler(void (*handler)(const char *text)) {
  ClearLastError();
  SetMessageHandler(handler);
}

}  // extern "C"
