#include "returndata/codelists/F11SchedulesList.h"

namespace zm {

namespace {

// Return type, then the schedule codes a return of that type may carry.
constexpr TItemRow kRows[] = {
    {"AI", "B,P,A,T,C,W,PS,BJ,FS"},
    {"CP", "L,Z"},
    {"CR", "A"},
    {"EB", "A"},
    {"EC", "A,O,Y,BL,BS,BK,PS,BP,BN,BX,BT,BC,BZ"},
    {"EF", "A,O,X,Y,BL,BK,BP,PS,BC"},
    {"EI", "B,W,P,A,T,BJ,BK,BL,FE,FB,FC,FD,FQ,PS,FS"},
    {"EP", "O,A,Y,BL,BS,BR,PS"},
    {"ES", "R"},
    {"ET", "O,A,T,X,Y,BG,BL,BS,BR,BK,PS,BP"},
    {"EX", "BN"},
    {"FX", "FS"},
    {"SC", "A"},
    {"SI", "B,P,A,BK,BL,FE,FB,FC,FD,FQ,PS,FS"},
    {"SR", "D"},
    {"SS", "FS"},
    {"TR", "BH"},
};

}  // namespace

TF11SchedulesList::TF11SchedulesList() { Populate(); }

void TF11SchedulesList::Populate() { Fill(kRows); }

}  // namespace zm
