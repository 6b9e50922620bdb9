/*
 * Holds the field tables of schedules L, Z, BH and A and builds a specification list from each.
 * Create hands a new list to Populated, and the Populate of each class passes its table to Fill.
 * The V codes and notes in the last two columns are separated by spaces and are the names under
 * which the edit-code tables keep their rows, so a code added here needs a row there.
 */
#include "validation/ScheduleSpecLists.h"

namespace zm {

namespace {

// The group range names the first and last tag of a repeating group, and each member row repeats
// it: GRW, GRX and GRY all carry GRW-GRY. V1623 stands on both fields it reads. On XXX, V1624A and
// V1624B are MainOnly and have no effect inside the schedule, while V1624D runs there and reads
// the main form's schedule names.
const TELSSpecRow LRows[] = {
    {"XXX", "Y", "Text", "", "", "Start of schedule information", "", "1", "V368 V1624A V1624B V1624D", ""},
    {"GRW", "Y", "Text", "49", "GRW-GRY", "Role/s to be updated", "", "1", "V35 V1623", "N339"},
    {"GRX", "Y", "Integer", "49", "GRW-GRY", "Correspondence type/s selected", "", "2", "V35 V1623", "N340"},
    {"GRY", "Y", "Text", "49", "GRW-GRY", "Correspondence to be received by Agent/Client", "", "1", "V35", "N341"},
};

// A code that compares fields of this schedule stands on each field it reads, so V1634 is on GSI
// and GSK, and V1637A on all five name fields from GSM to GSQ. When a rule gains an input, its
// code belongs on that field's row too. V1628 and V1629 also read GRU and GRT, which are fields of
// the main form and have no row here. M506 acts when the next item has the same tag, as when GSR
// occurs twice in a row.
const TELSSpecRow ZRows[] = {
    {"XXX", "", "TEXT", "", "", "Start of schedule information", "", "1", "V368 V1624A V1624C V1624E V1628 V1629", ""},
    {"GSI", "", "Integer", "", "", "Australian Business Number", "", "11", "V1200 V1204 V1629 V1634 V1635A", "N241"},
    {"GSJ", "", "Integer", "", "", "Business Number - Division Part", "", "3", "V1635A", ""},
    {"GSK", "", "Integer", "", "", "Tax File Number", "", "9", "V20 V1203 V1629 V1634 V1635B", ""},
    {"GSL", "", "Integer", "", "", "Trailing Numeric/CAC", "", "3", "V35 V1635B", ""},
    {"GSM", "", "Rstd name text", "", "", "Title", "", "15", "V1215 V1637A", ""},
    {"GSN", "", "Rstd name text", "", "", "Family Name", "", "30", "V137A V138B V138C V139 V140 V141 V1636A V1636B V1637A", "M501"},
    {"GSO", "", "Rstd name text", "", "", "Suffix", "", "3", "V1216 V1637A", ""},
    {"GSP", "", "Rstd name text", "", "", "First Name", "", "15", "V137A V138B V138C V139 V140 V141 V1637A V1637B", "M501 M505"},
    {"GSQ", "", "Rstd name text", "", "", "Other Given Names", "", "30", "V137A V138B V138C V139 V140 V141 V1637A V1637B", "M501"},
    {"GSR", "", "Name text", "2", "", "Non-Individual Name", "", "38", "V137B V137C V137D V137E V138A V138C V139 V1636A V1636B", "M501 M502 M503 M506"},
    {"GSS", "", "Text", "", "", "Liquidation Code", "", "1", "V35", "N405"},
    {"GRW", "", "Text", "49", "GRW-GRY", "Role/s to be updated", "", "1", "V35 V1623 V1628 V1629", "N339"},
    {"GRX", "", "Integer", "49", "GRW-GRY", "Correspondence type/s selected", "", "2", "V35 V1623 V1628 V1629", "N340"},
    {"GRY", "", "Text", "49", "GRW-GRY", "Correspondence to be received by Agent/Client", "", "1", "V35 V1628 V1629", "N341"},
};

// Group ranges follow the order of the rows, not the alphabet: FEG-FEJ includes FDX, FDY and FDZ,
// which sort before FEG. FIJ lies between the two groups and belongs to neither, so the rules read
// it as a single value beside the list of FEJ values. Moving the end of a group means changing the
// range text on all its rows. Of the V480 codes named here, V480A alone runs inside the schedule;
// the others are MainOnly.
const TELSSpecRow BHRows[] = {
    {"XXX", "", "Text", "", "", "Start of schedule information", "", "2", "V35 V368 V480B V480D V480E V480G", ""},
    {"FEG", "", "Text", "100", "FEG-FEJ", "Associated person - sex code", "", "1", "V35 V243A V243B V404", ""},
    {"FDX", "", "Rstd name text", "100", "FEG-FEJ", "Name of associated person - title", "", "15", "V243A V243B V404 V1215", ""},
    {"FDY", "", "Rstd name text", "100", "FEG-FEJ", "Name of associated person - family name", "", "30", "V137A V138B V138C V139 V140 V141 V404 V481", "M501"},
    {"FDZ", "", "Rstd name text", "100", "FEG-FEJ", "Name of associated person - suffix", "", "3", "V404 V1216", ""},
    {"FEA", "", "Rstd name text", "100", "FEG-FEJ", "Name of associated person - first name", "", "15", "V137A V138B V138C V139 V140 V141 V404 V482", "M501"},
    {"FED", "", "Rstd name text", "100", "FEG-FEJ", "Name of associated person - other given names", "", "30", "V137A V138B V138C V139 V140 V141 V404 V482", "M501"},
    {"FEN", "", "Date8", "100", "FEG-FEJ", "Associated person - date of birth", "", "8", "V237 V404", ""},
    {"FEI", "", "Integer", "100", "FEG-FEJ", "Associated person - tax file number", "", "9", "V20 V404", ""},
    {"FEJ", "", "Text", "100", "FEG-FEJ", "Associated person - position held code", "", "3", "V35 V404 V480A V480B V480D V480E V480H V480I V480K V480L V485A V485B", "N177"},
    {"FIJ", "", "Question", "", "", "If the position held is a Public Officer, is the Public Officer also a director of the company?", "", "1", "V480H V485A V485B", ""},
    {"FEK", "", "Name text", "100", "FEK-IJR", "Associated organisation - non-individual name", "", "200", "V137B V137C V137D V137E V138A V139 V403 V481 V1939", "M501 M502 M503"},
    {"FEL", "", "Integer", "100", "FEK-IJR", "Associated organisation - tax file number", "", "9", "V20 V403 V1939", ""},
    {"FEM", "", "Text", "100", "FEK-IJR", "Associated organisation - position held code", "", "3", "V35 V403 V480A V480B V480D V480E V480K", "N191"},
    {"IJR", "", "Integer", "M", "FEK-IJR", "ACN/ARBN of the Associate Organisation", "", "9", "V19 V1939", ""},
};

// V117J and V513 are MainOnly, so on this XXX row they do nothing inside the schedule, whereas
// V802 has no such condition. AEB names neither V codes nor notes.
const TELSSpecRow ARows[] = {
    {"XXX", "", "Text", "", "", "Start of schedule information", "", "1", "V35 V117J V360 V364 V368 V513 V802", ""},
    {"AEB", "Y", "Text", "", "", "Text of other attachments", "", "", "", ""},
};

}  // namespace

std::unique_ptr<TLScheduleSpecList> TLScheduleSpecList::Create() {
  // The new list is owned by a unique_ptr before Populated starts, so it is freed if filling
  // raises.
  return Populated(std::unique_ptr<TLScheduleSpecList>(new TLScheduleSpecList));
}
void TLScheduleSpecList::Populate() { Fill(LRows); }

std::unique_ptr<TZScheduleSpecList> TZScheduleSpecList::Create() {
  return Populated(std::unique_ptr<TZScheduleSpecList>(new TZScheduleSpecList));
}
// All four tables have the same row type, so naming the wrong one would still compile and give
// this schedule another's fields.
void TZScheduleSpecList::Populate() { Fill(ZRows); }

std::unique_ptr<TBHScheduleSpecList> TBHScheduleSpecList::Create() {
  return Populated(std::unique_ptr<TBHScheduleSpecList>(new TBHScheduleSpecList));
}
void TBHScheduleSpecList::Populate() { Fill(BHRows); }

std::unique_ptr<TAScheduleSpecList> TAScheduleSpecList::Create() {
  return Populated(std::unique_ptr<TAScheduleSpecList>(new TAScheduleSpecList));
}
void TAScheduleSpecList::Populate() { Fill(ARows); }

}  // namespace zm
