/*
 * DI data files made byte by byte, as the hub's stored returns are: the
 * signature, then one entry per field (u16 length and the text, or the
 * multi-value marker EE EE EE EE, a u16 count and the entries).
 */
#ifndef ZM_DI_FIXTURE_H
#define ZM_DI_FIXTURE_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
  char data[1 << 16];
  size_t len;
} ZmBytes;

void ZmPutU16(ZmBytes *b, unsigned v);
void ZmPutText(ZmBytes *b, const char *text);
void ZmPutList(ZmBytes *b, const char *const *items, unsigned n);

/* A DI return that passes every edit code: a production return with a tax
 * agent number, an ABN with its division, no EIN, and claimLines (at most
 * 20) distinct claim lines that break no activity and fuel type rule. */
void ZmValidReturn(ZmBytes *b, const char *signature, unsigned claimLines);
/* The same return with text in the claim lines' field instead of a list
 * (as a damaged or foreign data file can hold). */
void ZmValidReturnWithClaimText(ZmBytes *b, const char *signature, const char *text);

#ifdef __cplusplus
}
#endif

#endif
