/*
 * Builds the bytes of a DI return in a ZmBytes buffer. The Put functions append at b->len and
 * advance it, so len must hold the current end before each call. ValidReturn starts it from the
 * signature, discarding earlier content, then writes the fields in table order.
 */
#include "di_fixture.h"

#include <string.h>

void ZmPutU16(ZmBytes *b, unsigned v) {
  /* Low byte first: 0x0102 is stored as 02 01. */
  b->data[b->len++] = (char)(v & 0xFF);
  b->data[b->len++] = (char)(v >> 8);
}

void ZmPutText(ZmBytes *b, const char *text) {
  size_t n = strlen(text);
  ZmPutU16(b, (unsigned)n);
  memcpy(b->data + b->len, text, n);
  b->len += n;
}

void ZmPutList(ZmBytes *b, const char *const *items, unsigned n) {
  ZmPutU16(b, 0xEEEE);
  ZmPutU16(b, 0xEEEE);
  /* Counts entries, not claim lines: two lines of three cells give 6. */
  ZmPutU16(b, n);
  for (unsigned i = 0; i < n; ++i) ZmPutText(b, items[i]);
}

static const char *const claimPairs[20][2] = {
    {"ROAD", "DSL"},  {"AGRI", "DSL"},  {"ELEC", "DSL"},  {"FISH", "DSL"},  {"FSTY", "DSL"},
    {"MARI", "DSL"},  {"MINE", "DSL"},  {"NURS", "DSL"},  {"SPEC", "DSL"},  {"RAIL", "DSL"},
    {"AGRI", "LIKE"}, {"ELEC", "LIKE"}, {"FISH", "LIKE"}, {"FSTY", "LIKE"}, {"MARI", "LIKE"},
    {"MINE", "LIKE"}, {"NURS", "LIKE"}, {"SPEC", "LIKE"}, {"RAIL", "LIKE"}, {"BURN", "SPDI"}};

static void ValidReturn(ZmBytes *b, const char *signature, unsigned claimLines, const char *claimText) {
  static const char *const fields[] = {"", "", "N", "12345676", "53004085616", "001", "", "", "",
                                       "01072008", "15", NULL, "", "", "01072007", "30062008",
                                       "Claimant Pty Ltd", "Y"};
  /* Matches the 20 rows of claimPairs and the 60 cells (20 x 3). */
  if (claimLines > 20) claimLines = 20;
  b->len = strlen(signature);
  memcpy(b->data, signature, b->len);
  for (unsigned f = 0; f < sizeof fields / sizeof *fields; ++f) {
    /* Only the NULL slot, the twelfth, gets here without its own text; claimText fills it, or a
       list when that is NULL too. */
    if (fields[f] || claimText) {
      ZmPutText(b, fields[f] ? fields[f] : claimText);
      continue;
    }
    const char *cells[60];
    unsigned n = 0;
    for (unsigned i = 0; i < claimLines; ++i) {
      cells[n++] = claimPairs[i][0];
      cells[n++] = claimPairs[i][1];
      cells[n++] = "1500";
    }
    ZmPutList(b, cells, n);
  }
}

void ZmValidReturn(ZmBytes *b, const char *signature, unsigned claimLines) {
  ValidReturn(b, signature, claimLines, NULL);
}

void ZmValidReturnWithClaimText(ZmBytes *b, const char *signature, const char *text) {
  /* A NULL text would write a list with count 0. */
  ValidReturn(b, signature, 0, text);
}
