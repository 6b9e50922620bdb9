#include "shell/settings/WindowPlacement.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/IniFile.h"
#include "platform/system/SystemFolders.h"
#include "shell/settings/PlacementRules.h"
#include "shell/settings/Settings.h"

namespace zm {

namespace {

std::string SectionName(const std::string &section) {
  if (!section.empty()) return section;
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toLatin1().toStdString();
}

// The frame of a sizable window on Windows (its frame metrics), by which
// the placements saved there lie outside a maximised window's monitor.
constexpr int kSizableFrame = 4;

TRect ToRect(const QRect &r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

}  // namespace

std::string WindowPlacementIniPath() {
  return IncludeTrailingDelimiter(GetUserFamilyFolder()) + "WindowStateAndPosition.ini";
}

void LoadWindowPlacement(QWidget *form, const std::string &section) {
  TPlacementRequest rq;
  rq.UseSaved = ReadOpenInLastSavedPosition();
  if (rq.UseSaved) {
    const TIniFile ini(WindowPlacementIniPath());
    const std::string name = SectionName(section);
    rq.Saved.IsMaximized = ini.ReadBool(name, "IsMaximized", false);
    rq.Saved.Left = ini.ReadInteger(name, "Left", 0);
    rq.Saved.Top = ini.ReadInteger(name, "Top", 0);
    rq.Saved.Width = ini.ReadInteger(name, "Width", 0);
    rq.Saved.Height = ini.ReadInteger(name, "Height", 0);
  }
  rq.MinWidth = form->minimumWidth();
  rq.MinHeight = form->minimumHeight();
  rq.DesignWidth = form->width();
  rq.DesignHeight = form->height();
  // A maximised window saved on Windows stands outside its work area's
  // corner by the frame of a sizable window (Left=-4, Top=-4): its test
  // point is moved back onto the monitor by that frame. Qt reports a
  // maximised window at the corner itself, which is what this module saves;
  // moved by the frame, that point stays on the same monitor.
  rq.FrameWidth = kSizableFrame;
  rq.FrameHeight = kSizableFrame;
  const QList<QScreen *> screens = QGuiApplication::screens();
  for (QScreen *s : screens) {
    rq.Monitors.push_back({ToRect(s->geometry()), ToRect(s->availableGeometry())});
    if (s == QGuiApplication::primaryScreen()) rq.PrimaryMonitor = int(rq.Monitors.size()) - 1;
  }

  const TPlacement p = DecidePlacement(rq);
  form->resize(p.Width, p.Height);
  if (p.Centred) {
    if (QScreen *primary = QGuiApplication::primaryScreen()) {
      const QRect work = primary->availableGeometry();
      form->move(work.left() + (work.width() - p.Width) / 2, work.top() + (work.height() - p.Height) / 2);
    }
  } else {
    form->move(p.Left, p.Top);
  }
  form->setWindowState(p.Maximized ? (form->windowState() | Qt::WindowMaximized)
                                   : (form->windowState() & ~Qt::WindowMaximized));
}

void SaveWindowPlacement(QWidget *form, const std::string &section) {
  TIniFile ini(WindowPlacementIniPath());
  const std::string name = SectionName(section);
  ini.WriteBool(name, "IsMaximized", form->isMaximized());
  ini.WriteInteger(name, "Left", form->x());
  ini.WriteInteger(name, "Top", form->y());
  ini.WriteInteger(name, "Width", form->width());
  ini.WriteInteger(name, "Height", form->height());
}

}  // namespace zm
