#include "shell/screens/ScreenClasses.h"

#include "shell/screens/ClientDetails.h"
#include "shell/screens/Finalisation.h"
#include "shell/screens/Validation.h"
#include "validation/DIValidationNavigation.h"

namespace zm {

namespace {

constexpr int32_t FinalisationHelpContext = 15002;

void BindFinalisation(TfmFinalisation &screen) {
  screen.HelpContext = FinalisationHelpContext;
  screen.SignedFieldNo = diSigned;
  screen.SummaryFieldNo = diEntityName;
}

void BindValidation(TfmValidation &screen) { screen.NavigationClass = &TDIValidationNavigation::Create; }

}  // namespace

// Every screen gets the return, the validation controller, the main
// window's revalidation as its change handler, the main window as the
// receiver of its requests, and the form title (see TScreenNavigator::
// BindChildForm). A screen class joins the program with one line here, its
// name as the screen table spells it:
//   ScreenClass<TfmClientDetails>("TfmClientDetails"),
// A row of the screen table whose class is not listed shows "Unknown child
// form <class>" when the user moves to it.
TScreenClassList BuiltScreenClasses() {
  return {
      ScreenClass<TfmValidation>("TfmValidation", BindValidation),
      ScreenClass<TfmClientDetails>("TfmClientDetails"),
      ScreenClass<TfmFinalisation>("TfmFinalisation", BindFinalisation),
  };
}

const TScreenClass *FindScreenClass(const TScreenClassList &classes, const std::string &className) {
  for (const auto &c : classes)
    if (c.ClassName == className) return &c;
  return nullptr;
}

}  // namespace zm
