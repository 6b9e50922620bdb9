// Extensions of the report preview: a plug-in registered here gets an
// instance of its own in every preview window created afterwards, which
// adds its items to that window's toolbar once the standard toolbar stands
// (the Print to File button is one). The window owns its plug-ins, so
// whatever a plug-in keeps lives until its window closes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zm {

class TfmPreview;

class TPreviewPlugIn {
 public:
  virtual ~TPreviewPlugIn() = default;
  // Adds the plug-in's toolbar items to the preview's standard toolbar.
  virtual void CreateToolbarItems(TfmPreview &preview) = 0;
};

using TPreviewPlugInFactory = std::function<std::unique_ptr<TPreviewPlugIn>()>;

// Registers (or replaces) the plug-in of the name; preview windows create
// their plug-ins in the order of registration.
void RegisterPreviewPlugIn(const std::string &name, TPreviewPlugInFactory factory);
void UnregisterPreviewPlugIn(const std::string &name);
// A new instance of every registered plug-in, in registration order.
std::vector<std::unique_ptr<TPreviewPlugIn>> CreatePreviewPlugIns();

// What the main window tells the previews once its first screen is shown:
// the job whose document-manager folders Print to File offers, the help
// context of the Print to File dialog and the way to show a help context.
// Kept for the whole run.
struct TPreviewJob {
  std::string JobNumber;
  int32_t PrintToFileHelpContext = 0;
  std::function<void(int32_t)> ShowHelpContext;
};
void SetPreviewJob(const TPreviewJob &job);
const TPreviewJob &PreviewJob();

}  // namespace zm
