#include "returndata/codelists/F10GatewaysList.h"

namespace zm {

namespace {

// Gateway city, then the office codes of that gateway.
constexpr TItemRow kRows[] = {
    {"BRISBANE", "BRI,CHM,TOW,UMG"},
    {"MELBOURNE", "ALB,BXH,CLT,DAN,GEL,HOB,MEL,MPO"},
    {"SYDNEY", "BAN,CAN,CHA,HUR,NEW,PAR,PNR,SYD,WOL"},
    {"WAYMOUTH", "NOR, WAY"},
};

}  // namespace

TF10GatewaysList::TF10GatewaysList() { Populate(); }

void TF10GatewaysList::Populate() { Fill(kRows); }

}  // namespace zm
