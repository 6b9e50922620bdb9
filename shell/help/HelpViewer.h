// The module's help window: shows the topics of one compiled help file, with
// back and forward. Pages, pictures and links come only from inside the help
// file; a link to a web address goes to the desktop's browser when the user
// clicks it; nothing else leaves the file and no script runs.
#pragma once

#include <QTextBrowser>
#include <QWidget>
#include <memory>
#include <string>

class QToolButton;

namespace zm {

class TChmFile;

class THelpBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  explicit THelpBrowser(QWidget *parent = nullptr);
  void SetFile(const TChmFile *file) { FFile = file; }
  QVariant loadResource(int type, const QUrl &name) override;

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
  // an error text, empty when the topic is shown.
  std::string ShowAddress(const std::string &address);

  // The topic shown ("/Front_page.htm"); empty before the first.
  std::string ShownTopic() const;
  THelpBrowser *Browser() const { return FBrowser; }

 private:
  void LinkClicked(const QUrl &url);

  std::unique_ptr<TChmFile> FFile;
  THelpBrowser *FBrowser = nullptr;
  QToolButton *FBack = nullptr;
  QToolButton *FForward = nullptr;
};

// The address's parts: the help file and the topic (empty for the default).
void SplitTopicAddress(const std::string &address, std::string &helpFile, std::string &topic);

}  // namespace zm
