// Every edit code and note that the shipped specifications (the DI form and
// the schedules L, Z, BH and A) name, and every code of the dispatch's code
// list, has a row: none of them gives "Unknown VEdit" or "Unknown Note".
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "returndata/DIFormSpecList.h"
#include "base/Text.h"
#include "validation/EditCodeDispatch.h"
#include "validation/ScheduleSpecLists.h"

namespace zm {
namespace {

// The dispatch's code list: 255 V codes and 9 M notes.
const char *const kVCodes[] = {
    // Answered by the controller, without effect, the general rules, the
    // address codes and the DI form's rules.
    "V11", "V19", "V137A", "V137B", "V137C", "V137D", "V137E", "V138A", "V138B", "V138C", "V139", "V140", "V141",
    "V20", "V21", "V253", "V1200", "V1219", "V35", "V39", "V41A", "V41B", "V77", "V451", "V85", "V133", "V964",
    "V112A", "V112B", "V113", "V117J", "V145", "V210A", "V210B", "V210C", "V210D", "V210E", "V210F", "V210G",
    "V210H", "V210I", "V210K", "V1204", "V1211", "V1509", "V1565B", "V1565C", "V1929", "V1931", "V1934A",
    "V1934B", "V1934C", "V1934D", "V1934E", "V1934F", "V1934G", "V1934H", "V1935",
    // V173A to V397A.
    "V173A", "V173B", "V238", "V239", "V344", "V176", "V197", "V199", "V235A", "V235B", "V382", "V210M", "V342",
    "V222A", "V237", "V312", "V243A", "V243B", "V301D", "V360", "V364", "V368", "V375A", "V375B", "V380A",
    "V380B", "V383A", "V383B", "V322", "V325", "V389", "V390", "V391", "V392", "V394A", "V394B", "V394C", "V395",
    "V396B", "V396D", "V397A",
    // V403 to V479A.
    "V403", "V404", "V405A", "V405B", "V406A", "V409", "V410", "V416A", "V416B", "V430A", "V430B", "V452", "V453",
    "V456", "V457A", "V457B", "V458A", "V458B", "V460A", "V460B", "V461", "V464", "V471A", "V471B", "V479A",
    "V450", "V454", "V455", "V459", "V463", "V468", "V469",
    // V479B to V1195.
    "V479B", "V480A", "V480B", "V480D", "V480E", "V480G", "V480H", "V480I", "V480K", "V480L", "V481", "V482",
    "V485A", "V485B", "V486", "V487", "V488A", "V488B", "V489A", "V489B", "V490", "V491", "V492A", "V492B",
    "V493A", "V493B", "V494A", "V494B", "V495A", "V495B", "V498", "V499A", "V499B", "V513", "V571A", "V571B",
    "V802", "V1099A", "V1099B", "V1128C", "V1132", "V1133", "V1136", "V1139", "V1141", "V1142", "V1178", "V1195",
    // V1203 to V1638B.
    "V1203", "V1212", "V1213", "V1214", "V1215", "V1216", "V1217", "V1572A", "V1572B", "V1572C", "V1572D",
    "V1572E", "V1572F", "V1572G", "V1621", "V1622A", "V1622B", "V1623", "V1624A", "V1624B", "V1624C", "V1624D",
    "V1624E", "V1626A", "V1626B", "V1627", "V1628", "V1629", "V1630", "V1632", "V1633A", "V1633B", "V1634",
    "V1635A", "V1635B", "V1636A", "V1636B", "V1637A", "V1637B", "V1638A", "V1638B",
    // V1924A to V2069B.
    "V1924A", "V1924B", "V1924C", "V1924D", "V1924E", "V1924F", "V1924G", "V1925A", "V1925B", "V1925C", "V1925D",
    "V1925E", "V1925F", "V1926A", "V1926B", "V1927A", "V1927B", "V1928A", "V1928B", "V1930", "V1932", "V1933A",
    "V1933B", "V1936", "V1938", "V1939", "V1956", "V1957", "V1958A", "V1958B", "V1959", "V1963", "V1964", "V1987",
    "V2069B"};
const char *const kMCodes[] = {"M501", "M502", "M503", "M505", "M506", "M517", "M569", "M570", "M571"};

// The codes of a specification as the dispatch sees them: trimmed, and of
// the note codes only the M codes (N codes never run).
void AddSpecCodes(const TELSFormSpecList &Spec, std::set<std::string> &V, std::set<std::string> &M) {
  for (int i = 0; i < Spec.Count(); ++i) {
    for (const std::string &Code : Spec.Items(i)->VRules)
      if (!Trim(Code).empty()) V.insert(Trim(Code));
    for (const std::string &Code : Spec.Items(i)->NRules)
      if (!Trim(Code).empty() && Trim(Code)[0] == 'M') M.insert(Trim(Code));
  }
}

std::string Missing(const std::set<std::string> &Codes, const TEditCodeTable &Table) {
  std::string List;
  for (const std::string &Code : Codes)
    if (!Table.Find(Code)) List += (List.empty() ? "" : " ") + Code;
  return List;
}

TEST(EditCodeCoverage, EveryNamedCodeHasARow) {
  std::set<std::string> V(std::begin(kVCodes), std::end(kVCodes));
  std::set<std::string> M(std::begin(kMCodes), std::end(kMCodes));
  ASSERT_EQ(V.size(), 255u);
  ASSERT_EQ(M.size(), 9u);

  AddSpecCodes(*TDIFormSpecList::Create(), V, M);
  AddSpecCodes(*TLScheduleSpecList::Create(), V, M);
  AddSpecCodes(*TZScheduleSpecList::Create(), V, M);
  AddSpecCodes(*TBHScheduleSpecList::Create(), V, M);
  AddSpecCodes(*TAScheduleSpecList::Create(), V, M);
  EXPECT_EQ(V.size(), 255u) << "the specifications name codes outside the code list";
  EXPECT_EQ(M.size(), 9u) << "the specifications name notes outside the code list";

  EXPECT_EQ(Missing(V, VEditTable()), "") << "V codes without a row (Unknown VEdit)";
  EXPECT_EQ(Missing(M, MEditTable()), "") << "M codes without a row (Unknown Note)";
  // All codes found and no more rows than codes: the tables hold exactly the list.
  EXPECT_EQ(VEditTable().Count(), 255);
  EXPECT_EQ(MEditTable().Count(), 9);
}

}  // namespace
}  // namespace zm
