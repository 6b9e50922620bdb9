// Printing the DI form from the main window: lays the return out as pages
// and opens them in the report preview, from which the user prints.
#pragma once

#include <functional>

#include "report/PrintClock.h"
#include "shell/frame/MainWindowParts.h"

namespace zm {

class TfmPreview;

class TDIPrintPart : public TPrintPart {
 public:
  // clock: the date and time printed in the footer.
  explicit TDIPrintPart(report::TPrintClock clock = report::SystemPrintTime) : Clock(std::move(clock)) {}

  void PreparePreview(TfmMain &main, const std::string &jobNumber, int32_t printToFileHelpContext) override;
  // Opens the preview of the return, maximised and modal; returns when the
  // preview is closed. The return is only read.
  void PrintForm(TfmMain &main) override;

  // Runs with the preview before it is shown (tests look at it here).
  std::function<void(TfmPreview &)> OnPreview;

 private:
  report::TPrintClock Clock;
};

}  // namespace zm
