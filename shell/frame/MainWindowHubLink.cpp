// The main window's link to the hub: two registered window messages, the
// start, save and closing notices, and the answer to the hub's query.
#include "platform/Dialogs.h"
#include "platform/PlatformErrors.h"
#include "platform/RegistryFile.h"
#include "platform/qt/QtMessageNotifier.h"
#include "base/Text.h"
#include "shell/frame/MainWindow.h"
#include "shell/settings/Settings.h"
#include "shell/settings/StartupParameters.h"

namespace zm {

namespace {

constexpr const char *DefaultHubMessageName = "ZemraKestromMessaging";
constexpr const char *DefaultStartMessageName = "ZemraModuleStartMessage";
constexpr const char *MainWindowClassName = "TfmMain";
constexpr size_t MaxWindowText = 255;

std::string HubWindowClassPrefix;
std::string HubWindowTitlePrefix;

// The hub's receiving window from RECEIVER_HANDLE, read afresh each time; 0
// when it is missing or does not read as a window handle.
HWND ReadReceiverHandle() {
  try {
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(TaxZemraKey) || !reg.ValueExists("RECEIVER_HANDLE")) return 0;
    return HWND(reg.ReadInteger("RECEIVER_HANDLE"));
  } catch (const std::exception &) {
    return 0;
  }
}

bool StartsWith(const std::string &text, const std::string &prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// One top-level window of the search: posts to the first that matches the
// hub's class and title prefixes (compared with case) and stops there.
bool FindHubWindowProc(HWND window, const TWindowMessage &message) {
  const std::string className = GetClassName(window).substr(0, MaxWindowText);
  const std::string title = GetWindowText(window).substr(0, MaxWindowText);
  if (StartsWith(className, HubWindowClassPrefix) && StartsWith(title, HubWindowTitlePrefix)) {
    PostMessage(window, message.Msg, message.WParam, message.LParam);
    return false;
  }
  return true;
}

}  // namespace

HWND TfmMain::Handle() const { return Endpoint ? Endpoint->Handle() : 0; }

void TfmMain::InitHubMessaging() {
  HubWindowTitlePrefix = "Zemra Kestrom";
  HubWindowClassPrefix = "TApplication";
  HubMessageName.clear();
  StartMessageName.clear();

  {
    TRegistry reg;
    if (reg.OpenKeyReadOnly(TaxZemraKey)) {
      HubMessageName = reg.ReadString("REGISTER_MESSAGE_NAME_1");
      StartMessageName = reg.ReadString("REGISTER_MESSAGE_NAME_2");
    }
  }
  if (HubMessageName.empty()) HubMessageName = DefaultHubMessageName;
  if (StartMessageName.empty()) StartMessageName = DefaultStartMessageName;

  // The window's endpoint, through which the hub reaches it. Without a
  // usable message folder there can be no hub to talk to: the module then
  // runs on its own, and its notices are lost as when no hub window exists.
  if (!Endpoint) {
    try {
      Endpoint = std::make_unique<TWindowEndpoint>(MainWindowClassName, windowTitle().toLatin1().toStdString());
      Endpoint->SetWindowProc([this](const TWindowMessage &m) { return WndProc(m); });
      EndpointNotifier = std::make_unique<TQtMessageNotifier>(*Endpoint);
      connect(this, &QWidget::windowTitleChanged, this,
              [this](const QString &title) { Endpoint->SetTitle(title.toLatin1().toStdString()); });
    } catch (const EWindowMessageError &) {
      Endpoint.reset();
    }
  }

  HubMessageId = uint16_t(RegisterWindowMessage(HubMessageName));
  StartMessageId = uint16_t(RegisterWindowMessage(StartMessageName));

  const std::string returnNo = GetStartupParameters().ReturnNo;
  if (!returnNo.empty()) PostToHub({StartMessageId, Handle(), ReturnNumberValue(returnNo)});
}

void TfmMain::PostToHub(const TWindowMessage &message) {
  if (message.Msg == 0) return;  // a message that could not be registered
  const HWND receiver = ReadReceiverHandle();
  if (receiver != 0 && IsWindow(receiver)) {
    PostMessage(receiver, message.Msg, message.WParam, message.LParam);
    return;
  }
  try {
    EnumWindows([&](HWND window) { return FindHubWindowProc(window, message); });
  } catch (const std::exception &) {
    Dialogs().ShowInformation("Error sending \"Tax Module Closing\" message to Zemra Kestrom");
  }
}

void TfmMain::NotifyHubClosing() {
  // Nothing goes to the hub when the messages were never registered (the
  // start-up failed before that step).
  if (HubMessageId == 0) return;
  const TStartupParameters params = GetStartupParameters();
  int32_t returnNo = 0;
  if (!TryStrToInt(params.ReturnNo, returnNo)) return;
  const uint32_t code = params.ReadOnly ? 1 : SavedThisRun ? 2 : 1;
  PostToHub({HubMessageId, (1u << 16) | code, returnNo});
}

int32_t TfmMain::WndProc(const TWindowMessage &message) {
  if (HubMessageId == 0 || message.Msg != HubMessageId) return 0;
  if (message.WParam == 3) {
    int32_t returnNo = 0;
    return TryStrToInt(GetStartupParameters().ReturnNo, returnNo) ? returnNo : 0;
  }
  return 0;
}

}  // namespace zm
