// The ELS rule library: every rule routine and the checks they share.
#pragma once

#include "validation/rules/AddressRules.h"
#include "validation/rules/DIFormRules.h"
#include "validation/rules/DataTypeRule.h"
#include "validation/rules/DataTypeRules.h"
#include "validation/rules/FormatChecks.h"
#include "validation/rules/IdentifierChecks.h"
#include "validation/rules/IdentifierRules.h"
#include "validation/rules/NameFieldRules.h"
#include "validation/rules/NoteRules.h"
#include "validation/rules/ReturnRules.h"
#include "validation/rules/RuleClock.h"
#include "validation/rules/RuleDates.h"
#include "validation/rules/RuleLists.h"
#include "validation/rules/RuleMessages.h"
#include "validation/rules/TestIdentifiers.h"
#include "validation/rules/WordingChecks.h"
