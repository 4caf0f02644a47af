#include "app/AtHand_win.h"

#include <shellapi.h>

#include <memory>

#include "app/HotKeyDialog_win.h"
#include "app/KeptWork_win.h"
#include "platform/LateLibrary_win.h"
#include "platform/Taskbar.h"
#include "skin/form/MenuModel.h"
#include "skin/form/SkinForm_win.h"

namespace numbrook {
namespace {

constexpr UINT kTrayIconId = 1;

// The shell is loaded when the icon is first wanted (see LateFunction).
bool NotifyIcon(DWORD message, NOTIFYICONDATAW* data) {
  const auto notify = LateFunction<BOOL(WINAPI*)(DWORD, NOTIFYICONDATAW*)>(L"shell32.dll", "Shell_NotifyIconW");
  return notify && notify(message, data);
}
constexpr UINT kChooseHotKeyMessage = WM_APP + 0x52;

}  // namespace

AtHand::AtHand(HWND form, HWND edit, KeptWork& kept, Taskbar& taskbar)
    : form_(form),
      edit_(edit),
      kept_(kept),
      taskbar_(taskbar),
      taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {
  // Built once: a menu of the frame refers to its items while it closes.
  trayMenu_.OwnerForm = form_;
  const std::pair<const char16_t*, Command> kItems[] = {{u"&Show", Command::Show},
                                                        {u"Stay on &Top", Command::StayOnTop},
                                                        {u"-", Command::None},
                                                        {u"&Close", Command::Close}};
  for (const auto& item : kItems)
    trayMenu_.Add(std::make_unique<TskMenuItem>(item.first)).OnClick = Action(item.second);
}

std::function<void(TskMenuItem&)> AtHand::Action(Command command) {
  return [this, command](TskMenuItem&) { Run(command); };
}

void AtHand::Run(Command command) {
  switch (command) {
    case Command::None: break;
    case Command::Show: BringBack(); break;
    case Command::StayOnTop: kept_.ToggleStayOnTop(); break;
    case Command::Close: PostMessageW(form_, WM_CLOSE, 0, 0); break;
    case Command::HideToTray:
      kept_.Settings().hideToTray = !kept_.Settings().hideToTray;
      kept_.WriteSettings();
      break;
    // Posted: the dialog's modal loop must not run inside the menu's
    // click, which the menu's message hook may be delivering.
    case Command::ChooseHotKey: PostMessageW(form_, kChooseHotKeyMessage, 0, 0); break;
  }
}

void AtHand::Start() {
  key_ = kept_.Settings().hotKey;
  // A key another program holds: no box at every start, the menu item says "(in use)".
  Register(key_);
}

void AtHand::Stop() {
  Register(std::nullopt);
  RemoveIcon();
  inTray_ = false;
}

bool AtHand::Register(const std::optional<HotKey>& key) {
  // The key in use goes first, and only when it was registered.
  if (registered_) UnregisterHotKey(form_, kHotKeyId);
  registered_ = false;
  if (!key) return true;
  // MOD_NOREPEAT: a held key does not put away and bring back by turns.
  registered_ = RegisterHotKey(form_, kHotKeyId, key->modifiers | MOD_NOREPEAT, key->key) != 0;
  return registered_;
}

bool AtHand::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HOTKEY && wParam == kHotKeyId) {
    OnHotKey();
  } else if (message == kTrayMessage) {
    OnTrayIcon(lParam);
  } else if (message == kToTrayMessage) {
    if (kept_.Settings().hideToTray && !inTray_ && IsIconic(form_)) HideInTray();
  } else if (message == kChooseHotKeyMessage) {
    ChooseHotKey();
  } else if (message == taskbarCreated_ && taskbarCreated_ != 0) {
    // Explorer started again: its new notification area knows no icons.
    if (iconShown_) {
      iconShown_ = false;
      AddIcon();
    }
  } else {
    // Every way of minimising ends here (the caption button, the system
    // menu, the hotkey); the hiding waits until the minimise is done.
    if (message == WM_SIZE && wParam == SIZE_MINIMIZED && kept_.Settings().hideToTray && !inTray_)
      PostMessageW(form_, kToTrayMessage, 0, 0);
    return false;
  }
  return true;
}

bool AtHand::FullScreen() const { return (GetWindowLongPtrW(form_, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME)) == 0; }

HotKeySteps AtHand::Decision() const {
  AtHandState s;
  HWND front = GetForegroundWindow();
  s.foreground = front && (front == form_ || GetAncestor(front, GA_ROOTOWNER) == form_);
  s.minimized = IsIconic(form_) != 0;
  TskSkinForm* frame = TskSkinForm::FromWindow(form_);
  s.rolledUp = frame && frame->RolledUp();
  s.inTray = inTray_;
  s.fullScreen = FullScreen();
  s.dialogOpen = !IsWindowEnabled(form_);
  return HotKeyDecision(s, kept_.Settings().hideToTray);
}

void AtHand::OnHotKey() {
  const HotKeySteps steps = Decision();
  if (!steps.putAway) {
    BringBack(steps);
    return;
  }
  if (steps.showTaskbar) taskbar_.Show();
  ShowWindow(form_, SW_MINIMIZE);
  if (steps.toTray) HideInTray();
}

void AtHand::BringBack() {
  HotKeySteps steps = Decision();
  if (steps.putAway) steps = {};  // already in front: it stays
  BringBack(steps);
}

void AtHand::BringBack(const HotKeySteps& steps) {
  if (steps.fromTray) {
    inTray_ = false;
    RemoveIcon();
  }
  // From the tray too: a hidden, minimised window is shown as it restores.
  if (steps.restore) ShowWindow(form_, SW_RESTORE);
  if (steps.unroll)
    if (TskSkinForm* frame = TskSkinForm::FromWindow(form_)) frame->SetRollUp(false);
  if (steps.hideTaskbar) taskbar_.Hide();
  // An open dialog of the program stays above the window.
  HWND front = GetLastActivePopup(form_);
  SetForegroundWindow(front);
  // The pad's selection is its own: the caret is back where it was.
  if (front == form_) SetFocus(edit_);
}

void AtHand::HideInTray() {
  // Without an icon the window stays minimised, where the user can find it.
  if (!AddIcon()) return;
  inTray_ = true;
  // The taskbar that full-screen mode hid must be there to come back by.
  if (FullScreen()) taskbar_.Show();
  ShowWindow(form_, SW_HIDE);
}

void AtHand::OnTrayIcon(LPARAM event) {
  switch (LOWORD(event)) {
    case WM_LBUTTONUP:
    case NIN_SELECT:
    case NIN_KEYSELECT: BringBack(); break;
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU: ShowTrayMenu(); break;
    default: break;
  }
}

void AtHand::ShowTrayMenu() {
  trayMenu_[1].Checked = kept_.Settings().stayOnTop;
  POINT at{};
  GetCursorPos(&at);
  // In front, though hidden: else the menu takes no keys and a click
  // elsewhere does not close it.
  SetForegroundWindow(form_);
  trayMenu_.Popup(at.x, at.y);
}

bool AtHand::AddIcon() {
  if (iconShown_) return true;
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = form_;
  data.uID = kTrayIconId;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kTrayMessage;
  data.hIcon = reinterpret_cast<HICON>(GetClassLongPtrW(form_, GCLP_HICONSM));
  GetWindowTextW(form_, data.szTip, ARRAYSIZE(data.szTip));
  iconShown_ = NotifyIcon(NIM_ADD, &data) != 0;
  // Enter on the icon then comes as NIN_KEYSELECT, the menu key as WM_CONTEXTMENU.
  data.uVersion = NOTIFYICON_VERSION;
  if (iconShown_) NotifyIcon(NIM_SETVERSION, &data);
  return iconShown_;
}

void AtHand::RemoveIcon() {
  if (!iconShown_) return;
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = form_;
  data.uID = kTrayIconId;
  NotifyIcon(NIM_DELETE, &data);
  iconShown_ = false;
}

std::u16string AtHand::MenuText() const {
  std::string text = "Hotke&y: " + (key_ ? HotKeyText(*key_) : "none");
  if (key_ && !registered_) text += " (in use)";
  text += "...";
  return std::u16string(text.begin(), text.end());
}

void AtHand::AddMenuItems(TskMenuItem& menu) {
  // Above the separator before Close.
  int at = menu.IndexOfName("SKF_CLOSE");
  if (at < 0) at = menu.Count();
  if (at > 0 && menu[at - 1].IsSeparator()) --at;
  auto tray = std::make_unique<TskMenuItem>(u"&Hide to Tray");
  tray->Checked = kept_.Settings().hideToTray;
  tray->OnClick = Action(Command::HideToTray);
  auto hotKey = std::make_unique<TskMenuItem>(MenuText());
  hotKey->OnClick = Action(Command::ChooseHotKey);
  menu.Insert(at, std::move(hotKey));
  menu.Insert(at, std::move(tray));
}

void AtHand::ChooseHotKey() {
  // The control must see the current key while the dialog is open.
  Register(std::nullopt);
  if (!RunHotKeyDialog(form_, key_, *this)) Register(key_);
}

bool AtHand::UseHotKey(const std::optional<HotKey>& key) {
  if (!Register(key)) return false;
  key_ = key;
  kept_.Settings().hotKey = key;
  kept_.WriteSettings();
  return true;
}

}  // namespace numbrook
