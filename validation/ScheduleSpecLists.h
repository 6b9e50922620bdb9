// The ELS specifications of the schedules L, Z, BH and A.
#pragma once

#include <memory>

#include "returndata/ELSFormSpecList.h"

namespace zm {

// Four sibling specification lists, obtained through their static Create because the constructors
// are protected. Create hands ownership to the caller; in the schedule controllers that result
// goes straight to MakeSpecTables, once per schedule, so one set of tables serves every controller
// of that schedule.
class TLScheduleSpecList : public TELSFormSpecList {
 public:
  static std::unique_ptr<TLScheduleSpecList> Create();
  void Populate() override;

 protected:
  TLScheduleSpecList() = default;
};

class TZScheduleSpecList : public TELSFormSpecList {
 public:
  static std::unique_ptr<TZScheduleSpecList> Create();
  void Populate() override;

 protected:
  TZScheduleSpecList() = default;
};

class TBHScheduleSpecList : public TELSFormSpecList {
 public:
  static std::unique_ptr<TBHScheduleSpecList> Create();
  void Populate() override;

 protected:
  TBHScheduleSpecList() = default;
};

class TAScheduleSpecList : public TELSFormSpecList {
 public:
  static std::unique_ptr<TAScheduleSpecList> Create();
  void Populate() override;

 protected:
  TAScheduleSpecList() = default;
};

}  // namespace zm
