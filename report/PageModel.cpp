/*
 * Copies the string of each text item in stored order, passing over lines and boxes.
 */
#include "report/PageModel.h"

namespace zm::report {

std::vector<std::string> PageTexts(const TPage &page) {
  std::vector<std::string> texts;
  for (const TPageItem &item : page.Items)
    if (const auto *text = std::get_if<TTextItem>(&item)) texts.push_back(text->Text);
  return texts;
}

}  // namespace zm::report
