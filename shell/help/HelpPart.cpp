/*
 * Forwards the main window's help calls to the free functions of HTMLHelp.h; the window argument
 * goes unused and the part holds no state of its own.
 */
#include "shell/help/HelpPart.h"

#include "shell/help/HTMLHelp.h"

namespace zm {

namespace {

class THTMLHelpPart : public THelpPart {
 public:
  ~THTMLHelpPart() override {
    zm::CloseHelp();
    ForgetHelpFileName();
  }
  // The zm:: prefix reaches the free function; the bare name would find this class's member
  // instead.
  void InitHelp(TfmMain &, const std::string &helpFile) override { zm::InitHelp(helpFile); }
  void ShowHelpContext(TfmMain &, int32_t context) override { zm::ShowHelpContext(context); }
  void ShowHelpContents(TfmMain &) override { zm::ShowHelpContents(); }
  void CloseHelp(TfmMain &) override { zm::CloseHelp(); }
};

}  // namespace

std::unique_ptr<THelpPart> MakeHelpPart() { return std::make_unique<THTMLHelpPart>(); }

}  // namespace zm
