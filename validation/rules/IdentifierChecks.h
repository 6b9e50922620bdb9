// The rule library's own identifier checks. They differ at their edges from
// the identifier routines of the edit controls (returndata/identifiers), and
// each serves only its own callers.
#pragma once

#include <string_view>

namespace zm {

// The check-digit test of tax file numbers and other 7- to 9-digit file
// numbers: valid when empty, or 7, 8 or 9 digits, the first not 0, whose
// weighted sum is divisible by 11. Any character that is not a digit makes
// the number invalid. Not trimmed.
bool IsValidFileNumber(std::string_view Text);

// Tax agent number: its digits, padded with leading zeros to 8, not all zero,
// the first eight weighted 7, 9, 8, 4, 6, 3, 5, 1, sum divisible by 11.
bool IsInvalidTaxAgentNumber(std::string_view Text);

// ACN and ARBN: digits padded to 9, not all zero, the ACN check digit.
bool IsInvalidACN(std::string_view Text);

// Not blank after trimming, and every character of the untrimmed text a digit.
bool IsAllDigits(std::string_view Text);

// The rules' ABN check: true when the text is blank, or when its digits
// (everything else dropped) are 11, not all zero, and pass the ABN check.
bool IsValidELSABN(std::string_view Text);

// True when the digits of the text equal an entry of the tax office's test
// identifiers (TestIdentifiers.h); an empty result matches none.
bool IsTestTFN(std::string_view Text);
bool IsTestTaxAgentNumber(std::string_view Text);
bool IsTestABN(std::string_view Text);

// True when Office is one of the lodgment offices of the ELS gateway; the
// test gateway ATOTEST accepts any office.
bool IsValidGateway(std::string_view Gateway, std::string_view Office);

}  // namespace zm
