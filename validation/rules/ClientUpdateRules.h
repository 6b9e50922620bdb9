// The rules of the client-update request: the type of change asked for
// (V1924A to V1924G), the details each request needs or must not carry
// (V1925A to V1928B, V1932, V1933A, V1933B) and the fuel purchase dates of
// the request (V1930). Flags are "Y" or "N", compared exactly.
#pragma once

#include <string>
#include <string_view>

#include "validation/rules/RuleMessages.h"

namespace zm {

// Types of change.
bool RuleV1924A(std::string_view BFG, std::string_view BFH, std::string_view BFI, std::string_view BFJ,
                std::string_view BFK, std::string_view BFL, std::string_view BFM, std::string_view FPE,
                std::string_view FPH, std::string_view FPC, std::string_view FPD, std::string_view FPI,
                std::string &Messages, bool AddLineBreak);
// Fails when BFJ is "Y" together with BFI, BFG or BFH.
bool RuleV1924B(std::string_view BFJ, std::string_view BFI, std::string_view BFG, std::string_view BFH,
                std::string &Messages, bool AddLineBreak);
// Fails when FPE or FPC is "Y" together with FPH, FPD or BFM.
bool RuleV1924C(std::string_view FPC, std::string_view FPD, std::string_view FPE, std::string_view FPH,
                std::string_view BFM, std::string &Messages, bool AddLineBreak);
// Narrower form of V1924C that takes no BFM.
bool RuleV1924D(std::string_view FPC, std::string_view FPD, std::string_view FPE, std::string_view FPH,
                std::string &Messages, bool AddLineBreak);
// FPI and BFM exclude each other.
bool RuleV1924E(std::string_view FPI, std::string_view BFM, std::string &Messages, bool AddLineBreak);
// BFM must not be "Y" together with one of the other eight flags passed.
bool RuleV1924F(std::string_view BFG, std::string_view BFH, std::string_view BFI, std::string_view BFM,
                std::string_view FPC, std::string_view FPD, std::string_view FPE, std::string_view FPH,
                std::string_view FPI, std::string &Messages, bool AddLineBreak);
// BFK and BFL exclude each other; either one alone calls for the details checked by V1928A or
// V1928B.
bool RuleV1924G(std::string_view BFK, std::string_view BFL, std::string &Messages, bool AddLineBreak);

// Details of the entity: BFF is "Y" for an individual, "N" for a
// non-individual.
bool RuleV1925A(std::string_view BFF, std::string_view BFH, std::string_view BFI, std::string_view BFJ,
                std::string_view AAD, std::string_view ABD, std::string_view ABF, std::string_view ABH,
                std::string_view ABQ, std::string &Messages, bool AddLineBreak);
// AAU comes last here but ahead of AAD in V1925D. The parameters share one type, so the compiler
// will not notice a swap.
bool RuleV1925B(std::string_view BFF, std::string_view BFH, std::string_view BFI, std::string_view BFJ,
                std::string_view AAD, std::string_view ABH, std::string_view AAU, std::string &Messages,
                bool AddLineBreak);
// For an individual: ABF, ABD, ABQ and IJC must all be given, and at least one of EBN and AAD.
bool RuleV1925C(std::string_view FPC, std::string_view FPD, std::string_view FPE, std::string_view FPH,
                std::string_view FPI, std::string_view BFF, std::string_view ABF, std::string_view ABD,
                std::string_view ABQ, std::string_view IJC, std::string_view EBN, std::string_view AAD,
                std::string &Messages, bool AddLineBreak);
// For a non-individual: AAU and IJC must be given, and at least one of EBN and AAD.
bool RuleV1925D(std::string_view FPC, std::string_view FPD, std::string_view FPE, std::string_view FPH,
                std::string_view FPI, std::string_view BFF, std::string_view AAU, std::string_view IJC,
                std::string_view EBN, std::string_view AAD, std::string &Messages, bool AddLineBreak);
// ABT is required only when BFG and BFF are both "Y".
bool RuleV1925E(std::string_view BFF, std::string_view BFG, std::string_view ABT, std::string &Messages,
                bool AddLineBreak);
// Counterpart of V1925E for BFF "N", with APP as the previous name.
bool RuleV1925F(std::string_view BFF, std::string_view BFG, std::string_view APP, std::string &Messages,
                bool AddLineBreak);
// Fails for an individual that carries a non-individual name.
bool RuleV1926A(std::string_view BFF, std::string_view AAU, std::string &Messages, bool AddLineBreak);
// Fails for a non-individual as soon as one of ABF, ABD and ABQ is filled.
bool RuleV1926B(std::string_view BFF, std::string_view ABF, std::string_view ABD, std::string_view ABQ,
                std::string &Messages, bool AddLineBreak);
// ABH is not asked for, unlike in V1925A.
bool RuleV1927A(std::string_view BFM, std::string_view BFF, std::string_view ABF, std::string_view ABD,
                std::string_view ABQ, std::string_view AAD, std::string &Messages, bool AddLineBreak);
// Takes BFF first, the reverse of V1927A.
bool RuleV1927B(std::string_view BFF, std::string_view BFM, std::string &Messages, bool AddLineBreak);
// BFL or BFK being "Y" makes IJB, BFY and the individual's details mandatory.
bool RuleV1928A(std::string_view BFL, std::string_view BFK, std::string_view BFF, std::string_view IJB,
                std::string_view BFY, std::string_view ABF, std::string_view ABD, std::string_view ABQ,
                std::string_view AAD, std::string &Messages, bool AddLineBreak);
// The same for a non-individual. AAD precedes AAU here, while V1933B takes AAU first.
bool RuleV1928B(std::string_view BFL, std::string_view BFK, std::string_view BFF, std::string_view IJB,
                std::string_view BFY, std::string_view AAD, std::string_view AAU, std::string &Messages,
                bool AddLineBreak);

// The fuel purchase dates IJM (earliest) and IJN (latest), ddmmyyyy.
bool RuleV1930(std::string_view IJM, std::string_view IJN, std::string &Messages, bool AddLineBreak);

// Fails when AAD and EBN are both given with one of the five flags "Y"; at most one of the two may
// be filled.
bool RuleV1932(std::string_view FPE, std::string_view FPH, std::string_view FPI, std::string_view FPC,
               std::string_view FPD, std::string_view AAD, std::string_view EBN, std::string &Messages,
               bool AddLineBreak);
// Details of an individual whose BFG is "Y"; V1925E asks for the previous name separately.
bool RuleV1933A(std::string_view BFG, std::string_view BFF, std::string_view ABF, std::string_view ABD,
                std::string_view ABQ, std::string_view AAD, std::string &Messages, bool AddLineBreak);
// Needs both AAU and AAD when BFG is "Y" and BFF is "N".
bool RuleV1933B(std::string_view BFG, std::string_view BFF, std::string_view AAU, std::string_view AAD,
                std::string &Messages, bool AddLineBreak);

}  // namespace zm
