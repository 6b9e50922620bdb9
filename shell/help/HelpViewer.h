// The module's help window: shows the topics of one compiled help file, with
// back and forward. Pages, pictures and links come only from inside the help
// file; a link to a web address goes to the desktop's browser when the user
// clicks it; nothing else leaves the file and no script runs.
//
// A help file that changes on disk (a damaged one replaced by a good one, or
// one replaced while the window is open) is read afresh at the next topic,
// whether asked for from outside or by a link, Back or Forward inside the
// window; a new file that cannot be read gives the same box as from outside
// and leaves the page shown. Help asked for while a modal dialog is open
// stays usable: the help window becomes a window of that dialog, which its
// modality does not block, and stands beside it; when the dialog closes the
// help window goes to the next modal window, or stands alone again.
//
// Each topic asked for from outside places the window again for the window
// it is asked from (HelpPlacement.h), so that it does not hide what it
// explains, until the user moves or resizes it: from then on it stays where
// the user put it. A page whose bytes do not read as text gives the same box
// as a help file that cannot be read, and the page shown stays.
#pragma once

#include <QPointer>
#include <QTextBrowser>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class QToolButton;

namespace zm {

class TChmFile;

enum class THistoryMove { Back, Forward, Home };

class THelpBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  explicit THelpBrowser(QWidget *parent = nullptr);
  void SetFile(const TChmFile *file) { FFile = file; }
  // Nothing is read from a file that changed on disk since it was opened.
  QVariant loadResource(int type, const QUrl &name) override;

  // The browser's own keys through the history (Alt+Left, Alt+Right and
  // Alt+Up to the first page) go here instead.
  std::function<void(THistoryMove move)> OnHistoryKey;

 protected:
  void keyPressEvent(QKeyEvent *event) override;

 private:
  const TChmFile *FFile = nullptr;
};

class THelpViewer : public QWidget {
  Q_OBJECT
 public:
  THelpViewer();
  ~THelpViewer() override;

  // Shows the topic of an address "<help file>::/<topic>" (or the help file
  // alone: its default topic) and brings the window to the front. Answers
  // an error text, empty when the topic is shown. askedFrom: the control F1
  // was pressed in, when it was (the active window may be none then).
  std::string ShowAddress(const std::string &address, const QWidget *askedFrom = nullptr);

  // The topic shown ("/Front_page.htm"); empty before the first.
  std::string ShownTopic() const;
  THelpBrowser *Browser() const { return FBrowser; }
  QToolButton *BackButton() const { return FBack; }
  // The modal window the help window belongs to; none while it stands alone.
  QWidget *Host() const { return FHost; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void LinkClicked(const QUrl &url);
  // Moves through the history when the help file can still be read and
  // holds the topic there.
  void MoveInHistory(THistoryMove move);
  // Opens the help file when it is not the one open or has changed since;
  // answers the failure's text. The history stays when the same file is
  // read again from inside the window.
  std::string OpenFile(const std::string &helpFile, bool keepHistory = false);
  // The open help file read again when it changed on disk; false, after the
  // box, when it cannot be read.
  bool FileStillReadable();
  // The failure's text when the page is not in the help file or does not
  // read as text; empty when it can be shown.
  std::string PageError(const std::string &name, const std::string &address) const;
  // The topic's page in the help file; false, after the box, when it cannot
  // be shown.
  bool TopicReadable(const std::string &name);
  // Joins the active modal window, or stands alone.
  void FollowModalWindow();
  void SetHost(QWidget *host);
  // Beside the modal window it belongs to, or clear of the main window's
  // menu bar, navigator and focused control; not once the user moved or
  // resized it.
  void Place(const QWidget *askedFrom);
  // The window no longer stands where it was last put here.
  bool MovedByUser();
  // The frame to the place's position, the inside to its size; a window
  // manager's title bar so stays where the frame was.
  void PutAt(const QRect &place);

  std::unique_ptr<TChmFile> FFile;
  QPointer<QWidget> FHost;
  // The frame's position and the inside's size: where the window stood
  // alone (none when it was not shown then), and where it was last put here.
  QRect FOwnGeometry;
  QRect FPlaced;
  bool FMovedByUser = false;
  bool FNewFile = false;  // the history still holds the pages of the file before
  THelpBrowser *FBrowser = nullptr;
  QToolButton *FBack = nullptr;
  QToolButton *FForward = nullptr;
};

// A help failure's box, titled with the application's title.
void ShowHelpError(const std::string &text);

// The address's parts: the help file and the topic (empty for the default).
void SplitTopicAddress(const std::string &address, std::string &helpFile, std::string &topic);

}  // namespace zm
