#include "skin/form/SkinMenuFrame_win.h"

#include "skin/data/ResourceStrData.h"
#include "skin/data/ResourceStrData_win.h"
#include "skin/data/SkinData.h"
#include "skin/form/StandardMenu_win.h"

namespace numbrook {
namespace {

constexpr wchar_t kProp[] = L"Numbrook.TskSkinFormMenus";

// The frame whose menu is open on this thread: a message hook has no
// context of its own. One menu is open at a time.
thread_local TskSkinFormMenus* tOpenMenus = nullptr;

bool IsMousePress(UINT m) {
  return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN || m == WM_NCLBUTTONDOWN ||
         m == WM_NCRBUTTONDOWN || m == WM_NCMBUTTONDOWN;
}

}  // namespace

TskSkinFormMenus* TskSkinFormMenus::FromWindow(HWND form) {
  return static_cast<TskSkinFormMenus*>(GetPropW(form, kProp));
}

TskSkinFormMenus::TskSkinFormMenus(TskSkinForm& frame) : frame_(frame), engine_(frame.Form()) {
  SetPropW(frame_.Form(), kProp, this);
}

TskSkinFormMenus::~TskSkinFormMenus() {
  if (FromWindow(frame_.Form()) == this) RemovePropW(frame_.Form(), kProp);
  engine_.OnMenuClose = nullptr;
  if (hook_) UnhookWindowsHookEx(hook_);
  if (tOpenMenus == this) tOpenMenus = nullptr;
}

std::u16string TskSkinFormMenus::Text(std::string_view key) const {
  TskSkinData* data = MenusSkinData ? MenusSkinData : frame_.SkinData();
  if (data && data->ResourceStrData()) {
    // The skin's texts are in the ANSI code page.
    const std::string bytes = data->ResourceStrData()->GetResStr(key);
    std::wstring wide(bytes.size(), L'\0');
    const int n = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(),
                                      static_cast<int>(wide.size()));
    return std::u16string(wide.begin(), wide.begin() + std::max(n, 0));
  }
  const std::wstring builtin = LoadBuiltinSkinStringW(BuiltinSkinStringId(key));
  return std::u16string(builtin.begin(), builtin.end());
}

SystemMenuState TskSkinFormMenus::State() const {
  SystemMenuState s;
  s.minimized = frame_.WindowState() == SkinWindowState::Minimized;
  s.maximized = frame_.WindowState() == SkinWindowState::Maximized;
  s.rolledUp = frame_.RolledUp();
  s.canMinimize = frame_.Icons().minimize;
  s.canMaximize = frame_.Icons().maximize;
  s.canRollUp = frame_.Icons().rollUp;
  s.canMinimizeToTray = frame_.Icons().minimizeToTray;
  return s;
}

void TskSkinFormMenus::BuildSystemMenu() {
  auto text = [this](std::string_view key) { return Text(key); };
  auto run = [this](SystemMenuCommand c) { Run(c); };
  if (!AssignedSystemMenu) {
    numbrook::BuildSystemMenu(systemMenu_, State(), text, run);
    if (OnSystemMenuBuilt) OnSystemMenuBuilt(systemMenu_);
  } else if (frame_.UseDefaultSysMenu) {
    MergeSystemMenu(*AssignedSystemMenu, State(), text, run);
  }
}

void TskSkinFormMenus::Run(SystemMenuCommand command) {
  switch (command) {
    case SystemMenuCommand::Minimize: frame_.SetSkinWindowState(SkinWindowState::Minimized); break;
    case SystemMenuCommand::Maximize: frame_.SetSkinWindowState(SkinWindowState::Maximized); break;
    case SystemMenuCommand::Restore:
      if (RestoreRollsDown(State()))
        frame_.SetRollUp(false);
      else
        frame_.SetSkinWindowState(SkinWindowState::Normal);
      break;
    case SystemMenuCommand::RollUp: frame_.SetRollUp(true); break;
    case SystemMenuCommand::MinimizeToTray:
    case SystemMenuCommand::TrayRestore: break;  // the window has no tray icon to go to or come back from
    case SystemMenuCommand::Close:
    case SystemMenuCommand::TrayClose:
      // Posted: closing destroys the window, the frame and this engine,
      // while the menu's click is still on the stack.
      PostMessageW(frame_.Form(), WM_CLOSE, 0, 0);
      break;
  }
}

void TskSkinFormMenus::ShowSystemMenu(const TRect& screenRect) {
  BuildSystemMenu();
  TskMenuItem& menu = AssignedSystemMenu ? *AssignedSystemMenu : systemMenu_;
  if (ScreenReaderRunning()) {
    TrackStandardMenu(frame_.Form(), menu, screenRect.Left, screenRect.Bottom);
    // The button that dropped the menu is released as after a skinned one.
    SendMessageW(frame_.Form(), kSkinMenusClosed, 0, 0);
    return;
  }
  ShowMenu(menu, screenRect, false);
}

void TskSkinFormMenus::ShowMenu(TskMenuItem& parent, const TRect& screenRect, bool popupUp, HWND popupControl,
                                TskSkinData* skinData, std::function<void()> onClose) {
  if (parent.Count() == 0) return;
  StartMenuState();
  TskSkinData* data = skinData ? skinData : MenusSkinData ? MenusSkinData : frame_.SkinData();
  engine_.OnMenuClose = [this, onClose = std::move(onClose)] {
    EndMenuState();
    if (onClose) onClose();
  };
  engine_.ShowMenu(popupControl, data, popupUp, parent, screenRect, 0);
  // Nothing opened: no close will come to end the menu state.
  if (!engine_.Visible()) {
    engine_.OnMenuClose = nullptr;
    EndMenuState();
  }
}

void TskSkinFormMenus::StartMenuState() {
  if (hook_) return;
  if (tOpenMenus && tOpenMenus != this) tOpenMenus->engine_.CloseAll();
  // A thread hook sees every message the loop takes, whoever runs the loop.
  hook_ = SetWindowsHookExW(WH_GETMESSAGE, &TskSkinFormMenus::GetMessageHook, nullptr, GetCurrentThreadId());
  tOpenMenus = this;
}

void TskSkinFormMenus::EndMenuState() {
  if (!hook_ || ending_) return;
  ending_ = true;
  UnhookWindowsHookEx(hook_);
  hook_ = nullptr;
  if (tOpenMenus == this) tOpenMenus = nullptr;
  engine_.OnMenuClose = nullptr;
  // The frame releases the button that dropped the menu.
  SendMessageW(frame_.Form(), kSkinMenusClosed, 0, 0);
  ending_ = false;
}

void TskSkinFormMenus::RouteKey(unsigned key) {
  engine_.MenuKey(key);
  if (key == VK_ESCAPE && engine_.LevelCount() == 0) EndMenuState();
}

LRESULT CALLBACK TskSkinFormMenus::GetMessageHook(int code, WPARAM wParam, LPARAM lParam) {
  // Only messages leaving the queue: a peek that leaves them must not act twice.
  if (code == HC_ACTION && wParam == PM_REMOVE && tOpenMenus) {
    MSG& msg = *reinterpret_cast<MSG*>(lParam);
    TskSkinFormMenus* self = tOpenMenus;
    if (msg.message == WM_KEYDOWN) {
      const unsigned key = static_cast<unsigned>(msg.wParam);
      // Taken from the loop: no control sees it and no WM_CHAR follows.
      msg.message = WM_NULL;
      self->RouteKey(key);
    } else if (msg.message == WM_MOUSEWHEEL) {
      msg.message = WM_NULL;
    } else if (IsMousePress(msg.message) && !self->engine_.IsMenuWindow(msg.hwnd)) {
      self->engine_.CloseAll();
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace numbrook
