// The parts of the main window that are built separately from its frame:
// help, the screens with their navigator, the printout, the About box and
// the document-manager launcher. The window works without any of them; a
// part that is not installed leaves its menu entries and buttons disabled
// or hidden, and its start-up steps do nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zm {

class TfmMain;

class THelpPart {
 public:
  virtual ~THelpPart() = default;
  virtual void InitHelp(TfmMain &main, const std::string &helpFile) = 0;
  virtual void ShowHelpContext(TfmMain &main, int32_t context) = 0;
  virtual void ShowHelpContents(TfmMain &main) = 0;
  virtual void CloseHelp(TfmMain &main) = 0;
};

class TScreensPart {
 public:
  virtual ~TScreensPart() = default;
  // Fills the screen table; answers an error text (empty when all is well).
  virtual std::string RegisterScreens(TfmMain &main) = 0;
  virtual void BuildNavigator(TfmMain &main) = 0;
  // No screen shown, no change under way.
  virtual void ResetScreens(TfmMain &main) = 0;
  // Switches to the requested screen and writes the status bar.
  virtual void ShowScreen(TfmMain &main, int32_t requestedIndex) = 0;
  // Selects the navigator entry of the requested screen again.
  virtual void ReselectRequested(TfmMain &main) = 0;
  // The help context of the shown screen; 0 when none is shown.
  virtual int32_t ShownHelpContext(TfmMain &main) = 0;
};

class TPrintPart {
 public:
  virtual ~TPrintPart() = default;
  // Hands the preview the job number and its Print to File help context.
  virtual void PreparePreview(TfmMain &main, const std::string &jobNumber, int32_t printToFileHelpContext) = 0;
  virtual void PrintForm(TfmMain &main) = 0;
};

class TAboutPart {
 public:
  virtual ~TAboutPart() = default;
  virtual void ShowAbout(TfmMain &main) = 0;
};

class TDocManagerPart {
 public:
  virtual ~TDocManagerPart() = default;
  virtual bool IsDocManagerInstalled() = 0;
  // Answers an error text; empty when the launch went through.
  virtual std::string LaunchDocumentManagerForJob(const std::string &returnNo) = 0;
};

struct TMainWindowParts {
  std::unique_ptr<THelpPart> Help;
  std::unique_ptr<TScreensPart> Screens;
  std::unique_ptr<TPrintPart> Print;
  std::unique_ptr<TAboutPart> About;
  std::unique_ptr<TDocManagerPart> DocManager;
};

// The parts the program is built with.
TMainWindowParts MakeMainWindowParts();

}  // namespace zm
