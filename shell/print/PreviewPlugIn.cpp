/*
 * Holds the process-wide list of plug-in factories and the one current preview job, both reached
 * through functions with a local static. Those are built on first use, so a call made during
 * static initialisation works too.
 */
#include "shell/print/PreviewPlugIn.h"

#include <algorithm>
#include <utility>

namespace zm {

namespace {

struct TRegistered {
  std::string Name;
  TPreviewPlugInFactory Factory;
};

std::vector<TRegistered> &Registry() {
  static std::vector<TRegistered> registry;
  return registry;
}

TPreviewJob &Job() {
  static TPreviewJob job;
  return job;
}

}  // namespace

void RegisterPreviewPlugIn(const std::string &name, TPreviewPlugInFactory factory) {
  auto &registry = Registry();
  const auto it = std::find_if(registry.begin(), registry.end(), [&](const TRegistered &r) { return r.Name == name; });
  // Replacing a factory keeps its place in the list, so the toolbar order does not change.
  if (it != registry.end())
    it->Factory = std::move(factory);
  else
    registry.push_back({name, std::move(factory)});
}

void UnregisterPreviewPlugIn(const std::string &name) {
  std::erase_if(Registry(), [&](const TRegistered &r) { return r.Name == name; });
}

std::vector<std::unique_ptr<TPreviewPlugIn>> CreatePreviewPlugIns() {
  std::vector<std::unique_ptr<TPreviewPlugIn>> plugIns;
  // An empty factory, or one that returns null, is skipped, so callers get no null entries.
  for (const TRegistered &r : Registry())
    if (auto plugIn = r.Factory ? r.Factory() : nullptr) plugIns.push_back(std::move(plugIn));
  return plugIns;
}

void SetPreviewJob(const TPreviewJob &job) { Job() = job; }

const TPreviewJob &PreviewJob() { return Job(); }

}  // namespace zm
