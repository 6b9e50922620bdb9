// The preview's text search bar: a search box that opens with the text
// "<FindText>", Find Next and Find Previous (Enter and Shift+Enter in the
// box, F3 and Shift+F3 anywhere in the preview, Ctrl+F to go to the box),
// and a result that says which hit is shown, or "Not found". A search
// starts from the page shown and goes round past the last hit to the first.
#pragma once

#include <QToolBar>

#include <functional>
#include <string>
#include <vector>

#include "report/PageModel.h"
#include "report/TextSearch.h"

class QAction;
class QLabel;
class QLineEdit;

namespace zm {

inline constexpr const char *DefaultFindText = "<FindText>";
inline constexpr const char *NotFoundText = "Not found";

class TPreviewSearchBar : public QToolBar {
 public:
  TPreviewSearchBar(const report::TReportDocument &document, QWidget *parent);

  // The page the preview shows (from 0), and how it shows a hit: its page,
  // with the hit marked and in view.
  std::function<int()> CurrentPage;
  std::function<void()> ShowHit;

  // Finds the search box's text after (before) the hit shown, or from the
  // page shown; true when a hit is shown.
  bool FindNext() { return Find(true); }
  bool FindPrevious() { return Find(false); }
  // The hit shown, or none.
  const report::TTextHit *CurrentHit() const;

  QLineEdit *ebFindText = nullptr;
  QAction *actFind = nullptr;  // Ctrl+F: to the search box
  QAction *actFindNext = nullptr;
  QAction *actFindPrevious = nullptr;
  QLabel *lblFindResult = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  bool Find(bool forward);
  void ShowResult(bool found);

  const report::TReportDocument &Document;
  std::string SearchedText;  // the text the hits are of
  std::vector<report::TTextHit> Hits;
  int HitIndex = -1;  // the hit shown
};

}  // namespace zm
