/*
 * Gives the main window an About part that fills a TfmAbout from the running program's path and
 * shows it modally; the licence file is looked for in the program's own folder.
 */
#include "shell/about/AboutPart.h"

#include <string>

#include "returndata/DIFormFileObject.h"
#include "platform/system/FileVersionInfo.h"
#include "platform/system/ShellOperations.h"
#include "shell/about/About.h"

namespace zm {

namespace {

class TAboutBoxPart : public TAboutPart {
 public:
  void ShowAbout(TfmMain &) override {
    TfmAbout box;  // no owner
    const std::string program = GetModuleFileNameText();
    box.ProductName = "Tax Zemra " + std::to_string(DIFormYear) + " DI";
    box.ProgramFileName = program;
    box.LicenceFileName = ExtractFilePath(program) + "Zemra Licence.RTF";
    // FormShow raises when no view is set.
    box.SetActiveView(AboutView);
    box.ShowModal();
  }
};

}  // namespace

std::unique_ptr<TAboutPart> MakeAboutPart() { return std::make_unique<TAboutBoxPart>(); }

}  // namespace zm
