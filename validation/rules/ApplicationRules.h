// Rules of an application for a tax file number or an ABN: which details an
// individual (FBH "IND"), a non-individual or a TFN-only application (FTT
// "N" with FLG "Y") must or must not give (V322 to V397A). FJL and FLA hold
// the answers to the tax-file-number questions.
#pragma once

#include <string>
#include <string_view>

namespace zm {

using std::string_view;

// The nine tags after FBH go through one shared test, so their order doesn't change the result.
// FBH must stay first, as it is the one compared with "IND".
bool RuleV322(string_view FBH, string_view DZF, string_view DZG, string_view DZH, string_view FLF, string_view FCV,
              string_view DZL, string_view GSH, string_view FHY, string_view FII, std::string &Messages,
              bool AddLineBreak);
// FTT comes before FBH, and both select the applicant: "Y" with any FBH but "IND" switches on this
// rule and V389.
bool RuleV325(string_view FTT, string_view FBH, string_view DZF, string_view DZG, string_view DZH, string_view FHZ,
              string_view FLF, string_view DZO, string_view FII, string_view DZU, string_view FCV,
              std::string &Messages, bool AddLineBreak);
bool RuleV389(string_view FTT, string_view FBH, string_view ABE, string_view ABF, string_view BAW, string_view ABG,
              string_view BBB, string_view ABQ, string_view ABD, std::string &Messages, bool AddLineBreak);
// FJL "N" switches on both this rule and V391, and FBH picks between them, so one applicant can
// fail only one of the two.
bool RuleV390(string_view FJL, string_view FBH, string_view AAD, std::string &Messages, bool AddLineBreak);
bool RuleV391(string_view FJL, string_view FBH, string_view FLA, std::string &Messages, bool AddLineBreak);
bool RuleV392(string_view FBH, string_view ABD, string_view ABF, string_view ABG, string_view ABQ,
              std::string &Messages, bool AddLineBreak);
// From here to V395, FTT and FLG lead and must be exactly "N" and "Y"; a blank in either turns
// these rules off.
bool RuleV394A(string_view FTT, string_view FLG, string_view AAD, string_view ABD, string_view ABE, string_view ABF,
               string_view ABG, string_view BAW, string_view BBB, string_view ABQ, string_view DZG, string_view DZF,
               string_view DZH, string_view FHZ, string_view DYW, std::string &Messages, bool AddLineBreak);
bool RuleV394B(string_view FTT, string_view FLG, string_view FFB, string_view FFO, string_view FFI, string_view FFH,
               string_view FIC, string_view FLE, string_view ABV, string_view BFE, string_view ANH, string_view HFC,
               std::string &Messages, bool AddLineBreak);
bool RuleV394C(string_view FTT, string_view FLG, string_view DZO, string_view DZQ, string_view FII, string_view DZU,
               string_view FAR, string_view FCQ, string_view FGM, string_view FAA, string_view FFK, string_view DZZ,
               string_view IKL, string_view FAC, string_view FAJ, string_view IJA, std::string &Messages,
               bool AddLineBreak);
bool RuleV395(string_view FTT, string_view FLG, string_view FLF, string_view FCV, std::string &Messages,
              bool AddLineBreak);
// The first three parameters match V396D, but the fourth is AAD here and FLG there. The types are
// the same, so a mix-up compiles.
bool RuleV396B(string_view FJL, string_view FBH, string_view FLA, string_view AAD, std::string &Messages,
               bool AddLineBreak);
bool RuleV396D(string_view FJL, string_view FBH, string_view FLA, string_view FLG, std::string &Messages,
               bool AddLineBreak);
// Takes no FJL: the rule holds for an individual whatever was answered there.
bool RuleV397A(string_view FBH, string_view FLA, string_view FLG, std::string &Messages, bool AddLineBreak);

}  // namespace zm
