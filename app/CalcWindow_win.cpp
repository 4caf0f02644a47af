// The calculator window on Win32: the form (class "TCalcForm"), Panel1 filling
// its client area and Memo1, a Unicode multi-line EDIT control inside the
// panel. The window procedures only dispatch; each message has one handler.
//
// Key events of the pad, in the order the handlers expect them: key down,
// key press, the control's own insertion, key up. Memo1 is subclassed so the
// handlers run around the control's own processing; no key is ever swallowed.
#include "app/CalcWindow_win.h"

#include <exception>
#include <stdexcept>

#include "app/AtHand_win.h"
#include "app/KeptWork_win.h"
#include "app/LiveResultTip_win.h"
#include "calc/CalcForm.h"
#include "engine/FpEnvironment.h"
#include "platform/Clock_win.h"
#include "platform/Dialogs_win.h"
#include "platform/FormWindow_win.h"
#include "platform/Gbk_win.h"
#include "platform/Locale_win.h"
#include "platform/Pad_win.h"
#include "platform/RegistryStore_win.h"
#include "platform/Taskbar_win.h"
#include "platform/Timer_win.h"
#include "platform/VersionInfo_win.h"
#include "skin/form/CalcSkin_win.h"
#include "skin/form/SkinForm_win.h"
#include "skin/form/SkinMenuFrame_win.h"

namespace numbrook {
namespace {

constexpr wchar_t kPanelClass[] = L"TPanel";
constexpr UINT_PTR kTimer1 = 1;
constexpr UINT kTimer1Interval = 2000;
constexpr int kDesignLeft = 222, kDesignTop = 177;
constexpr int kDesignClientWidth = 567, kDesignClientHeight = 400;
// No system menu, minimize or maximize box: the skinned frame brings its own.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN;
// Word wrap (no ES_AUTOHSCROLL), Enter makes a line break, vertical scroll bar only.
constexpr DWORD kPadStyle =
    WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;

}  // namespace

const char* ApplicationTitle() { return TCalcForm::kApplicationTitle; }

class CalcWindow::Impl {
 public:
  Impl(HINSTANCE instance, CalcWindowOptions options);
  ~Impl();

  void Start(int showCommand);

  HWND form = nullptr, panel = nullptr, edit = nullptr;
  bool closed = false;
  std::unique_ptr<TCalcForm> calc;

 private:
  static LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK PadProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static void RegisterClasses(HINSTANCE instance);
  void CreateForm(HINSTANCE instance);
  void CreatePad(HINSTANCE instance);
  void Wire();
  static Impl* From(HWND window) { return reinterpret_cast<Impl*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }
  // The form and the panel get this object as their creation parameter.
  static Impl* Attach(HWND window, UINT message, LPARAM lParam);

  // Runs a handler; an exception escaping it goes to the standard error box
  // and the program carries on. Returns false when one did.
  template <class Handler>
  bool Guarded(Handler handler);

  void OnSize(HWND window, LPARAM lParam);
  void OnFormSetFocus();
  void OnTimer(WPARAM id);
  void OnClose();
  void OnDestroy();
  void OnBringToFront();
  void SaveKeptWork();
  void OnPadNotify(WORD code);
  LRESULT OnPadKeyDown(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnPadChar(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnPadKeyUp(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnPadMouseMove(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnPadSetCursor(UINT message, WPARAM wParam, LPARAM lParam);
  // The services in use: the options' where given, else the real ones.
  Dialogs& UsedDialogs() { return options_.services.dialogs ? *options_.services.dialogs : *dialogs_; }
  Taskbar& UsedTaskbar() { return options_.services.taskbar ? *options_.services.taskbar : taskbar_; }
  LRESULT CallPad(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(padProc_, edit, message, wParam, lParam);
  }

  CalcWindowOptions options_;
  WNDPROC padProc_ = nullptr;
  wchar_t highSurrogate_ = 0;
  bool destroyingQuietly_ = false;

  // Real services, used where the options give none.
  WinRegistryStore registry_;
  WinClock clock_;
  WinTaskbar taskbar_;
  WinLocale locale_;
  WinVersionInfo version_;
  std::unique_ptr<WinDialogs> dialogs_;
  std::unique_ptr<WinFormWindow> window_;
  std::unique_ptr<WinPad> pad_;
  std::unique_ptr<WinTimer> timer_;
  std::unique_ptr<KeptWork> kept_;
  std::unique_ptr<AtHand> atHand_;
  std::unique_ptr<LiveResultTip> tip_;
};

void CalcWindow::Impl::RegisterClasses(HINSTANCE instance) {
  WNDCLASSEXW form{};
  form.cbSize = sizeof form;
  form.lpfnWndProc = FormProc;
  form.hInstance = instance;
  form.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  form.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
  form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  form.lpszClassName = kCalcFormClass;
  // A second window in the same process finds the classes registered already.
  if (!RegisterClassExW(&form) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw std::runtime_error("RegisterClassExW(TCalcForm) failed");

  WNDCLASSEXW panel{};
  panel.cbSize = sizeof panel;
  panel.lpfnWndProc = PanelProc;
  panel.hInstance = instance;
  panel.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  panel.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  panel.lpszClassName = kPanelClass;
  if (!RegisterClassExW(&panel) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw std::runtime_error("RegisterClassExW(TPanel) failed");
}

CalcWindow::Impl::Impl(HINSTANCE instance, CalcWindowOptions options) : options_(options) {
  RegisterClasses(instance);
  CreateForm(instance);
  try {
    CreatePad(instance);
    Wire();
  } catch (...) {
    // The form points at this object, which never comes to exist.
    destroyingQuietly_ = true;
    DestroyWindow(form);
    throw;
  }
}

void CalcWindow::Impl::CreateForm(HINSTANCE instance) {
  // Left and Top place the outer window; the client size is the window's
  // first one, so the outer size depends on this system's frame metrics.
  RECT bounds{kDesignLeft, kDesignTop, kDesignLeft + kDesignClientWidth, kDesignTop + kDesignClientHeight};
  AdjustWindowRectEx(&bounds, kFormStyle, FALSE, 0);
  const std::wstring caption = GbkToWide(TCalcForm::kDesignCaption);
  form = CreateWindowExW(0, kCalcFormClass, caption.c_str(), kFormStyle, kDesignLeft, kDesignTop,
                         bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr, instance, this);
  if (!form) throw std::runtime_error("CreateWindowExW(TCalcForm) failed");
}

void CalcWindow::Impl::CreatePad(HINSTANCE instance) {
  RECT client;
  GetClientRect(form, &client);
  panel = CreateWindowExW(0, kPanelClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, client.right,
                          client.bottom, form, nullptr, instance, this);
  if (!panel) throw std::runtime_error("CreateWindowExW(TPanel) failed");
  edit =
      CreateWindowExW(0, L"EDIT", L"", kPadStyle, 0, 0, client.right, client.bottom, panel, nullptr, instance, nullptr);
  if (!edit) throw std::runtime_error("CreateWindowExW(EDIT) failed");
  SetWindowLongPtrW(edit, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  padProc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PadProc)));
}

void CalcWindow::Impl::Wire() {
  AttachCalcFormSkin(form);  // the skinned frame and its menus, owned by the window
  dialogs_ = std::make_unique<WinDialogs>(form, TCalcForm::kApplicationTitle);
  window_ = std::make_unique<WinFormWindow>(form);
  pad_ = std::make_unique<WinPad>(edit);
  timer_ = std::make_unique<WinTimer>(form, kTimer1, kTimer1Interval);
  const CalcServices& s = options_.services;
  calc = std::make_unique<TCalcForm>(CalcHost{*window_, *pad_, *timer_, s.settings ? *s.settings : registry_,
                                              UsedDialogs(), s.clock ? *s.clock : clock_, UsedTaskbar(),
                                              s.locale ? *s.locale : locale_, s.version ? *s.version : version_});
  tip_ = std::make_unique<LiveResultTip>(form, edit);
  if (!options_.padFolder.empty()) {
    kept_ = std::make_unique<KeptWork>(form, edit, s.settings ? *s.settings : registry_, options_.padFolder,
                                       s.clock ? *s.clock : clock_, UsedDialogs());
    atHand_ = std::make_unique<AtHand>(form, edit, *kept_, UsedTaskbar());
    if (TskSkinFormMenus* menus = TskSkinFormMenus::FromWindow(form))
      menus->OnSystemMenuBuilt = [this](TskMenuItem& menu) {
        kept_->AddMenuItems(menu);
        atHand_->AddMenuItems(menu);
      };
  }
}

CalcWindow::Impl::~Impl() {
  // Destroying the window here is a teardown, not a close: no FormClose, no WM_QUIT.
  destroyingQuietly_ = true;
  if (!closed && IsWindow(form)) DestroyWindow(form);
}

template <class Handler>
bool CalcWindow::Impl::Guarded(Handler handler) {
  // The evaluator works in the 80-bit format; a DLL run from a dialog or a
  // hook may have lowered the precision, so every handler starts by setting it.
  UseExtendedPrecision();
  std::string text;
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    text = error.what();
  } catch (...) {
    text = "Unknown exception";
  }
  try {
    UsedDialogs().ErrorBox(text);
  } catch (...) {
    // Nothing sensible is left to report to; the program carries on.
  }
  return false;
}

void CalcWindow::Impl::Start(int showCommand) {
  Guarded([&] { calc->FormCreate(); });
  if (kept_) Guarded([&] { kept_->Prepare(); });
  // No UpdateWindow here: FormShow moves the window and sets the pad's font,
  // so a paint forced before it would only be thrown away.
  ShowWindow(form, showCommand);
  // FormShow applies the stored font and bounds one value at a time; the
  // shown pad and frame take them as one change each.
  pad_->HoldFontChanges(true);
  window_->HoldMoves(true);
  Guarded([&] { calc->FormShow(); });
  pad_->HoldFontChanges(false);
  window_->HoldMoves(false);
  if (kept_) Guarded([&] { kept_->FillPad(); });
  if (atHand_) Guarded([&] { atHand_->Start(); });
}

// --- Form ------------------------------------------------------------------

CalcWindow::Impl* CalcWindow::Impl::Attach(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  return From(window);
}

LRESULT CALLBACK CalcWindow::Impl::FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Impl* self = Attach(window, message, lParam);
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  if (self->tip_) self->tip_->FormMessage(message, wParam);
  if (self->atHand_ && self->atHand_->OnMessage(message, wParam, lParam)) return 0;
  switch (message) {
    case WM_SIZE: self->OnSize(self->panel, lParam); return 0;
    case WM_SETFOCUS: self->OnFormSetFocus(); return 0;
    case WM_TIMER: self->OnTimer(wParam); return 0;
    case WM_CLOSE: self->OnClose(); return 0;
    case WM_DESTROY: self->OnDestroy(); return 0;
    case WM_QUERYENDSESSION: self->SaveKeptWork(); return TRUE;
    case WM_ENDSESSION:
      if (wParam) self->SaveKeptWork();
      return 0;
    case kBringToFrontMessage: self->OnBringToFront(); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

void CalcWindow::Impl::OnSize(HWND child, LPARAM lParam) {
  if (child) MoveWindow(child, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
}

void CalcWindow::Impl::OnFormSetFocus() {
  // The form itself takes no keys: activation hands the focus on to the pad.
  if (edit) ::SetFocus(edit);
}

void CalcWindow::Impl::OnTimer(WPARAM id) {
  if (id == LiveResultTip::kTimer) {
    // The system-menu choice, where the window keeps one; else always on.
    if (tip_->Due() && (!kept_ || kept_->LiveResult())) Guarded([&] { tip_->Show(calc->LiveResult()); });
    return;
  }
  if (id == kTimer1) Guarded([&] { calc->Timer1Timer(); });
  if (kept_) Guarded([&] { kept_->Timer(id); });
}

void CalcWindow::Impl::SaveKeptWork() {
  if (kept_) Guarded([&] { kept_->SaveNow(); });
}

void CalcWindow::Impl::OnBringToFront() {
  if (atHand_) {
    atHand_->BringBack();  // from the tray too
    return;
  }
  if (IsIconic(form)) ShowWindow(form, SW_RESTORE);
  if (TskSkinForm* frame = TskSkinForm::FromWindow(form))
    if (frame->RolledUp()) frame->SetRollUp(false);
  SetForegroundWindow(form);
}

void CalcWindow::Impl::OnClose() {
  // The pad is saved before the settings are written.
  SaveKeptWork();
  if (!Guarded([&] { calc->FormClose(); })) {
    // A failed settings write must not keep the window open for good, nor
    // leave the taskbar hidden after full-screen mode.
    Guarded([&] { UsedTaskbar().Show(); });
  }
  DestroyWindow(form);
}

void CalcWindow::Impl::OnDestroy() {
  closed = true;
  if (atHand_) atHand_->Stop();
  if (timer_) timer_->SetEnabled(false);
  if (options_.quitOnClose && !destroyingQuietly_) PostQuitMessage(0);
}

// --- Panel1 ----------------------------------------------------------------

LRESULT CALLBACK CalcWindow::Impl::PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Impl* self = Attach(window, message, lParam);
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_SIZE: self->OnSize(self->edit, lParam); return 0;
    // A change of the pad's text only restarts the kept pad's save timer and
    // the live result's pause; so does a scroll, for the live result.
    case WM_COMMAND:
      if (reinterpret_cast<HWND>(lParam) == self->edit) self->OnPadNotify(HIWORD(wParam));
      return DefWindowProcW(window, message, wParam, lParam);
    // The edit control asks its parent for its colours: an editable pad
    // sends WM_CTLCOLOREDIT, a read-only or disabled one WM_CTLCOLORSTATIC.
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      if (self->pad_ && reinterpret_cast<HWND>(lParam) == self->edit)
        return reinterpret_cast<LRESULT>(self->pad_->ColorControl(reinterpret_cast<HDC>(wParam)));
      return DefWindowProcW(window, message, wParam, lParam);
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

void CalcWindow::Impl::OnPadNotify(WORD code) {
  if (code == EN_CHANGE && kept_) kept_->PadChanged();
  if ((code == EN_CHANGE || code == EN_VSCROLL) && tip_) tip_->PadChanged();
}

// --- Memo1 -----------------------------------------------------------------

LRESULT CALLBACK CalcWindow::Impl::PadProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Impl* self = From(window);
  // Until the calculator exists (creation in progress) the control works alone.
  if (!self->calc) return self->CallPad(message, wParam, lParam);
  if (self->tip_) self->tip_->PadMessage(message);
  switch (message) {
    case WM_KEYDOWN: return self->OnPadKeyDown(message, wParam, lParam);
    case WM_CHAR: return self->OnPadChar(message, wParam, lParam);
    case WM_KEYUP: return self->OnPadKeyUp(message, wParam, lParam);
    case WM_MOUSEMOVE: return self->OnPadMouseMove(message, wParam, lParam);
    case WM_SETCURSOR: return self->OnPadSetCursor(message, wParam, lParam);
    default: return self->CallPad(message, wParam, lParam);
  }
}

LRESULT CalcWindow::Impl::OnPadKeyDown(UINT message, WPARAM wParam, LPARAM lParam) {
  // Before the control acts: SetFont opens its dialog before the line break shows.
  Guarded([&] { calc->Memo1KeyDown(static_cast<int>(wParam)); });
  return CallPad(message, wParam, lParam);
}

LRESULT CalcWindow::Impl::OnPadChar(UINT message, WPARAM wParam, LPARAM lParam) {
  const wchar_t unit = static_cast<wchar_t>(wParam);
  // Tab is not accepted by the pad (it would move the focus, and there is
  // nothing else to focus): neither a key press nor an insertion.
  if (unit == L'\t') return 0;
  // A character beyond the BMP comes as two WM_CHARs; the handler gets it once, whole.
  if (unit >= 0xD800 && unit <= 0xDBFF) {
    highSurrogate_ = unit;
    return CallPad(message, wParam, lParam);
  }
  char32_t key = unit;
  if (unit >= 0xDC00 && unit <= 0xDFFF && highSurrogate_)
    key = 0x10000 + ((static_cast<char32_t>(highSurrogate_) - 0xD800) << 10) + (unit - 0xDC00);
  highSurrogate_ = 0;
  Guarded([&] { calc->Memo1KeyPress(key); });
  return CallPad(message, wParam, lParam);
}

LRESULT CalcWindow::Impl::OnPadKeyUp(UINT message, WPARAM wParam, LPARAM lParam) {
  // After the control: the Enter key's line break is in place when commands run.
  const LRESULT result = CallPad(message, wParam, lParam);
  Guarded([&] { calc->Memo1KeyUp(static_cast<int>(wParam)); });
  return result;
}

LRESULT CalcWindow::Impl::OnPadMouseMove(UINT message, WPARAM wParam, LPARAM lParam) {
  Guarded([&] { calc->Memo1MouseMove(); });
  return CallPad(message, wParam, lParam);
}

LRESULT CalcWindow::Impl::OnPadSetCursor(UINT message, WPARAM wParam, LPARAM lParam) {
  if (pad_ && pad_->OnSetCursor(lParam)) return TRUE;
  return CallPad(message, wParam, lParam);
}

// --- CalcWindow --------------------------------------------------------------

CalcWindow::CalcWindow(HINSTANCE instance, CalcWindowOptions options)
    : impl_(std::make_unique<Impl>(instance, options)) {}
CalcWindow::~CalcWindow() = default;
void CalcWindow::Start(int showCommand) { impl_->Start(showCommand); }
HWND CalcWindow::FormHandle() const { return impl_->form; }
HWND CalcWindow::PadHandle() const { return impl_->edit; }
bool CalcWindow::Closed() const { return impl_->closed; }
TCalcForm& CalcWindow::Form() { return *impl_->calc; }

int RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return message.message == WM_QUIT ? static_cast<int>(message.wParam) : 0;
}

}  // namespace numbrook
