/*
 * Answers a context number with a topic file name in two steps: a short table of fixed numbers is
 * searched first, then the edit codes. The edit codes are kept as compact text lists, which are
 * expanded once into a set of full context numbers. A number found in that set is taken apart
 * arithmetically to build the file name, so no name is stored for it. Expanding and taking apart
 * must use the same number layout, or covered codes would get wrong names.
 */
#include "shell/help/HelpTopicMap.h"

#include <memory>
#include <string_view>
#include <unordered_set>

namespace zm {

namespace {

// One context number and the topic it names, matched by equality only.
struct TFixedTopic {
  int32_t Context;
  const char *Topic;
};

// Context 0 is a real entry here, so a request from a control without a context gets the front
// page and not an empty name. The other numbers lie far below WBase and cannot clash with an edit
// code.
constexpr TFixedTopic FixedTopics[] = {
    {0, "Front_page.htm"},    {116, "Validation.htm"},          {1049, "PDF_options.htm"},
    {15001, "Completing_the_form.htm"}, {15002, "Finalise_form.htm"},
};

// A context number is base + 100 * n + letter, with letter 0 for a code without one, 1 for A, 2
// for B and so on. The bases are 1,000,000 apart, so n has to stay below 10000: a W code with n =
// 10000 would land on VBase and be read as a V code.
constexpr int32_t VBase = 99000000;
constexpr int32_t WBase = 98000000;

// The edit codes the help file has a topic for, by their number n (the code's
// digits). "a-b" is a range of n; in the lettered list each n is followed by
// its letters, "A-C" a range of letters.
constexpr std::string_view WTopics =
    "501-507, 510-513, 516-518, 520-522, 551-553, 561-563, 569-571, 588, 610, 628-629, 653, 706-707, 995, "
    "1000-1001, 1003-1014";

// The pieces are joined into one string with nothing put between them, so each line but the last
// must end in its separator. Without it, the last number of one line and the first of the next
// would be parsed as a single item.
constexpr std::string_view VTopics =
    "1-9, 11-15, 17-23, 25, 27-28, 30-32, 35, 37-40, 42-44, 49-51, 55, 58, 66, 69-71, 75-77, 80-87, 92, 94-95, "
    "99-100, 103, 105-106, 110, 113, 118-119, 121, 125-128, 130-135, 139-141, 143-146, 151-152, 154, 156-157, "
    "167, 170-171, 175-176, 179-181, 184, 191-193, 195, 197, 199, 204-205, 211-212, 214, 217, 221, 230-231, 233, "
    "236-239, 242, 244, 248-251, 253, 266, 270, 272-273, 279, 281-282, 285-287, 289-290, 295, 297, 302, 304, "
    "306-307, 310-313, 318-320, 322-323, 325, 334-335, 338, 340-342, 344-345, 348-356, 360, 364-365, 368-372, "
    "382, 389-392, 395, 400, 402-404, 409-411, 414, 420, 422-423, 426-428, 436, 439, 441, 443-446, 449-456, 459, "
    "461-470, 481-482, 486-487, 490-491, 497-498, 500, 502, 504, 506-507, 511-513, 521, 549-550, 552, 555, 557, "
    "559, 600-601, 604, 607, 609-610, 615, 619, 621, 626, 636-637, 703-706, 708-709, 721, 723, 732, 801-804, "
    "946-947, 949, 954, 958-960, 962-965, 967, 969, 972-973, 976, 981-982, 985-987, 1004-1005, 1031-1041, 1043, "
    "1049-1050, 1052-1057, 1066, 1068, 1101, 1106, 1108, 1118, 1122, 1126, 1129, 1132-1133, 1136, 1139, "
    "1141-1142, 1145, 1178, 1184-1185, 1187, 1193-1195, 1199-1201, 1203-1204, 1206-1208, 1210-1217, 1219-1220, "
    "1305-1307, 1310-1312, 1318, 1321-1335, 1340, 1344-1345, 1348, 1350, 1352, 1356-1357, 1359-1361, 1363-1364, "
    "1366-1367, 1369-1370, 1374-1378, 1380-1382, 1392, 1398, 1400, 1403-1405, 1407, 1412, 1415-1416, 1418, 1423, "
    "1426-1428, 1430-1431, 1435, 1437-1439, 1444, 1449, 1451, 1464-1473, 1475-1478, 1480, 1483, 1485-1486, 1489, "
    "1492, 1494-1495, 1498-1500, 1509, 1515-1520, 1522, 1525, 1527, 1531, 1533, 1537, 1539, 1541-1547, "
    "1549-1550, 1553, 1555-1559, 1561-1562, 1566-1571, 1577-1578, 1581-1582, 1584-1585, 1591, 1597-1599, 1601, "
    "1604, 1618-1619, 1621, 1623, 1625, 1627-1630, 1632, 1634, 1639, 1644, 1648, 1656, 1660-1664, 1674, 1677, "
    "1685-1688, 1690-1692, 1694, 1700-1702, 1704-1713, 1715, 1719-1720, 1722-1731, 1733-1741, 1744-1748, 1750, "
    "1753-1767, 1772-1773, 1775-1776, 1778-1780, 1783-1784, 1788-1789, 1792-1793, 1799, 1801-1805, 1808-1811, "
    "1813, 1815-1820, 1822-1823, 1826, 1829-1835, 1837-1842, 1844, 1846-1847, 1849-1886, 1888, 1890-1891, "
    "1894-1898, 1901-1906, 1908-1918, 1920-1921, 1923, 1929-1932, 1935-1936, 1938-1941, 1944-1946, 1948-1952, "
    "1954-1957, 1959-1961, 1963-1965, 1969-1980, 1982, 1987-1994, 1996-2021, 2023-2026, 2030, 2032-2034, "
    "2037-2038, 2040, 2042-2043, 2047, 2049-2050, 2052-2068, 2071-2083, 2086, 2088, 2090-2091";

// Semicolons part the entries and commas part the letters within an entry. Only the letters listed
// count: "10 B" covers 99,001,002, but neither 99,001,001 nor the bare 99,001,000.
constexpr std::string_view VLetterTopics =
    "10 B; 24 A-B; 26 B; 34 A-B; 41 A-B; 45 A-B; 46 A-B; 47 A-B; 48 F; 52 A-C; 53 A-C, F-J; 61 A-D; 63 A-D; "
    "64 A-B; 65 A-B; 67 A-B; 89 A-B; 91 A-D; 93 A-B; 96 A-B; 97 A-B; 104 A-E; 108 A-B; 109 A-D; 112 A-B; "
    "117 E-G, I-J; 124 A-B; 136 C; 137 A-E; 138 A-C; 142 A-B; 148 A-B; 149 A-B; 150 A-B; 153 A, W; "
    "169 B-E, G-H, K-N; 172 A-E; 173 A-B; 178 A-B; 182 A-E; 183 A-B; 185 A; 186 B-C; 189 A-C; 196 A-C; 198 A-B; "
    "210 A-M; 222 A-B; 232 A-E; 234 A-B; 235 A-B; 243 A-B; 247 A-B; 255 A-B; 256 A-B; 257 A-B; 267 A-D; "
    "268 A-B; 269 A-D; 271 A-B; 274 A-B; 276 A-B; 277 A-B; 278 A-B; 280 A-B; 300 A-B; 301 A-D; 303 A-E; "
    "309 A, C, E; 315 A-B; 316 A-B; 321 A-B; 326 A-I, K-L; 327 A-B; 331 A-C; 332 A-B; 336 A-B; 337 A-G; 339 A; "
    "346 A-B; 357 A-B; 361 A-B; 374 A-L; 375 A-B; 379 A; 380 A-B; 383 A-B; 394 A-C; 396 B, D; 397 A; "
    "401 A-F, H-K; 405 A-B; 406 A; 408 A; 412 A-D; 416 A-B; 417 A-B; 418 A-D; 419 A-B; 421 A-B; 424 A-B; "
    "425 A-B; 430 A-B; 434 A-B; 435 A-B; 438 A-B; 440 A-B; 442 A-B; 457 A-B; 458 A-B; 460 A-B; 471 A-B; "
    "472 A-B; 473 A-B; 474 A; 475 A-B; 476 A-B; 477 A-B; 479 A-B; 480 A-B, D-E, G-I, K-L; 485 A-B; 488 A-B; "
    "489 A-B; 492 A-B; 493 A-B; 494 A-B; 495 A-B; 499 A-B; 509 A-B; 514 A-B; 516 A-B; 518 A-B; 520 A-C; "
    "528 A-D; 530 A-C; 539 A; 540 A; 541 A; 542 A; 543 A; 544 A; 545 A; 546 A; 547 A; 548 A; 551 A; 562 A-C; "
    "571 A-B; 602 A-D; 605 A-B; 606 A-B; 608 A-B; 631 A-B; 632 A-F, H-I; 634 B; 635 A-B; 641 A-B; 702 A-C; "
    "715 A-B; 716 A-B; 733 A-B; 734 A-B; 950 A-B; 956 A-K; 961 A-D; 968 A-B; 970 A-B; 974 A-B; 977 A-B; "
    "979 A-B; 980 A-B; 983 A-B; 1017 A-B; 1018 A-B; 1019 B-C; 1026 A-B; 1027 A-B; 1047 D; 1058 A-M; 1060 F, H; "
    "1061 G; 1063 G; 1064 G; 1089 B, G-J, L, N-T; 1090 A-B; 1099 A-B; 1103 A-C; 1107 A-B; 1109 A-B; "
    "1114 A, C, E-F; 1128 A-B; 1146 A-B; 1158 A-B; 1163 A-B; 1182 A-E; 1191 A-C; 1301 A-B; 1303 A-C; 1304 A-B; "
    "1317 A-B; 1319 A-D; 1320 A-B; 1337 A-B; 1338 A-D; 1339 A-B; 1341 A-B; 1346 A; 1349 A-B; 1354 A-B; "
    "1372 A-B; 1373 A-C, E-F; 1379 A-C; 1383 A-B; 1384 A-B; 1386 B-C; 1391 A-B; 1393 A-B, D-E; 1397 A-B; "
    "1401 A-B; 1410 A-E; 1421 A-C; 1422 A-B; 1432 A-E; 1434 A-B; 1441 A-B; 1442 C-H; 1446 A-B; 1447 A-B; "
    "1450 A-B; 1461 A-H; 1479 A-B; 1481 A-G; 1482 A-G; 1484 A-C; 1487 A-C; 1488 A-B; 1490 A; 1491 A-B; "
    "1493 A-B; 1503 B-E; 1507 A, C-G; 1513 A-B; 1523 A-B; 1526 B, D-E; 1532 A-C; 1535 C-H; 1536 A-C; 1548 A-C; "
    "1551 A-B; 1552 A-B; 1560 A-C, E; 1563 A-D; 1564 B-D; 1565 B-C; 1572 A-G; 1579 A-B; 1580 A-C; 1586 A-B; "
    "1587 A-B; 1588 A-C; 1589 A-C; 1590 A-D; 1595 A-B; 1596 A-B; 1600 A-C; 1605 A-C; 1607 B; 1608 A-B; "
    "1609 A-C; 1611 A-C; 1612 A-B; 1615 A-B; 1616 A-K; 1622 A-B; 1624 A-E; 1626 A-B; 1631 A-B; 1633 A-B; "
    "1635 A-B; 1636 A-B; 1637 A-B; 1638 A-B; 1640 A-F; 1641 A-C; 1643 A-B; 1645 A-B; 1646 A-B; 1649 A-B; "
    "1651 A-B; 1652 A-B; 1653 A-B; 1654 A-B; 1655 A-B; 1658 A-H, J-L; 1659 A-B; 1665 A-B; 1673 A-B; 1678 A-B; "
    "1680 A-B; 1682 A-H; 1684 B; 1693 A-B; 1699 A-C; 1703 A-B; 1716 A-B; 1749 A-B; 1769 A-D; 1777 A-B; "
    "1787 A-B; 1794 A-B; 1795 A-B; 1796 A; 1797 A-D; 1824 A-B; 1825 A-B; 1836 A-B; 1887 A-B; 1889 A-B; "
    "1899 A-B; 1900 A-C; 1924 A-G; 1925 A-F; 1926 A-B; 1927 A-B; 1928 A-B; 1933 A-B; 1934 A-H; 1958 A-B; "
    "1966 A-B; 1967 A-B; 1968 A-B; 1981 A-B; 1983 A-C, E-F; 1984 A-C, E-F; 1985 A-C, E-F; 1986 A-C; 2069 A-B; "
    "2089 A-G";

// Strips blanks only, not tabs or line ends. The result is a view into the caller's text, so that
// text must outlive it; the lists here are literals and do.
std::string_view Trim(std::string_view S) {
  while (!S.empty() && S.front() == ' ') S.remove_prefix(1);
  while (!S.empty() && S.back() == ' ') S.remove_suffix(1);
  return S;
}

// Calls Each(item) for every item of a list separated by Separator.
template <typename F>
void ForEachItem(std::string_view List, char Separator, F Each) {
  // An empty list gives no call, and a separator at the very end adds no empty item. Two
  // separators in a row would pass an empty item on, which the lettered ranges below cannot take.
  while (!List.empty()) {
    const size_t End = List.find(Separator);
    Each(Trim(List.substr(0, End)));
    if (End == std::string_view::npos) break;
    List.remove_prefix(End + 1);
  }
}

// Expects digits only and checks nothing: a blank or letter would be worked into the number, and
// an empty string gives 0.
int32_t ToInt(std::string_view S) {
  int32_t N = 0;
  for (char C : S) N = N * 10 + (C - '0');
  return N;
}

// "a" or "a-b" as a range of numbers or letters.
template <typename F>
void ForEachInRange(std::string_view Item, bool Letters, F Each) {
  // A single value becomes a range whose two ends are equal. No blanks are trimmed around the
  // dash, so the lists must write "a-b" without them. A range written backwards yields nothing.
  const size_t Dash = Item.find('-');
  const std::string_view First = Item.substr(0, Dash);
  const std::string_view Last = Dash == std::string_view::npos ? First : Item.substr(Dash + 1);
  // 'A' is 65, so letters become 1 for A up to 26 for Z. Only the first character is read, and it
  // must exist.
  const int32_t From = Letters ? First[0] - 64 : ToInt(First);
  const int32_t To = Letters ? Last[0] - 64 : ToInt(Last);
  for (int32_t I = From; I <= To; ++I) Each(I);
}

// The set is built on the first call and kept until the program ends; the language makes that
// first build happen once even when threads race. Later calls only look numbers up. A code listed
// twice is stored once.
const std::unordered_set<int32_t> &CoveredNumbers() {
  static const std::unordered_set<int32_t> Set = [] {
    std::unordered_set<int32_t> S;
    ForEachItem(WTopics, ',', [&](std::string_view Item) {
      ForEachInRange(Item, false, [&](int32_t N) { S.insert(WBase + 100 * N); });
    });
    ForEachItem(VTopics, ',', [&](std::string_view Item) {
      ForEachInRange(Item, false, [&](int32_t N) { S.insert(VBase + 100 * N); });
    });
    // For "53 A-C, F-J" the part before the first blank gives n = 53, and the rest gives letters 1
    // to 3 and 6 to 10. That stores 99,005,301 to 99,005,303 and 99,005,306 to 99,005,310.
    ForEachItem(VLetterTopics, ';', [&](std::string_view Entry) {
      const size_t Blank = Entry.find(' ');
      const int32_t N = ToInt(Entry.substr(0, Blank));
      ForEachItem(Entry.substr(Blank + 1), ',', [&](std::string_view Letters) {
        ForEachInRange(Letters, true, [&](int32_t Letter) { S.insert(VBase + 100 * N + Letter); });
      });
    });
    return S;
  }();
  return Set;
}

std::string FourDigits(int32_t N) {
  std::string S = std::to_string(N);
  // The size is compared before subtracting because it is unsigned: 4 - 5 would wrap to a huge
  // count of zeros. So 53 becomes "0053", while five digits or more stay as they are.
  return std::string(S.size() < 4 ? 4 - S.size() : 0, '0') + S;
}

}  // namespace

std::string THelpTopicMap_DI::GetTopic(int32_t Context) {
  for (const TFixedTopic &Fixed : FixedTopics)
    if (Fixed.Context == Context) return Fixed.Topic;
  return GetEditCodeTopic(Context);
}

std::string THelpTopicMap_DI::GetEditCodeTopic(int32_t Context) {
  // This test comes first because the arithmetic below relies on it: a number under WBase would
  // leave a negative rest. It also turns away numbers that are well formed but not listed, such as
  // 99,104,701, since 1047 is listed with D only.
  if (!CoveredNumbers().count(Context)) return {};
  const bool IsV = Context >= VBase;
  // For 99,005,306 the rest is 5306, so n is 53 and the letter 6, which gives "V0053F.htm". For
  // 98,100,300 the rest is 100300, so n is 1003 with letter 0, and the name is "W1003.htm".
  const int32_t Rest = Context - (IsV ? VBase : WBase);
  const int32_t N = Rest / 100;
  const int32_t Letter = Rest % 100;
  std::string Topic = (IsV ? "V" : "W") + FourDigits(N);
  if (Letter >= 1) Topic += static_cast<char>(64 + Letter);
  return Topic + ".htm";
}

std::string THelpTopicMap::GetTopic(const std::string &, int32_t Context) {
  // One map object for this one request.
  auto Map = std::make_unique<THelpTopicMap_DI>();
  // The name is returned by value, so it outlives the map object, which is freed on return.
  return Map->GetTopic(Context);
}

// Counts distinct numbers, each lettered variant on its own, and leaves the fixed topics out. It
// builds the set if no lookup has done so yet.
int CoveredEditCodeTopicCount() { return static_cast<int>(CoveredNumbers().size()); }

}  // namespace zm
