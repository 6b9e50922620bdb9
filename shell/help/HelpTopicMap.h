// Turns a help-context number into the name of a topic file inside the help
// file. Five fixed numbers name the topics of the screens and dialogs; the
// numbers of ATO edit codes name one topic per code ("V0112A.htm" for
// 99,011,201, "W0501.htm" for 98,050,100); every other number names none.
#pragma once

#include <cstdint>
#include <string>

namespace zm {

class THTMLHelpTopicMap_Base {
 public:
  virtual ~THTMLHelpTopicMap_Base() = default;
  // The topic file name; empty when the number names no topic.
  virtual std::string GetTopic(int32_t Context) = 0;
};

class THelpTopicMap_DI : public THTMLHelpTopicMap_Base {
 public:
  std::string GetTopic(int32_t Context) override;
  // The topic of an edit code's number when the help file covers it.
  std::string GetEditCodeTopic(int32_t Context);
};

class THelpTopicMap {
 public:
  // The module has the DI map only; the help file is not looked at.
  static std::string GetTopic(const std::string &HelpFile, int32_t Context);
};

// How many edit-code numbers the map covers.
int CoveredEditCodeTopicCount();

}  // namespace zm
