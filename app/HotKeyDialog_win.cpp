// The dialog's layout is the resource "HOTKEY" (app/numbrook.rc), its texts
// are set when it opens: they are GBK like all of the program's texts.
#include "app/HotKeyDialog_win.h"

#include <commctrl.h>

#include <string>

#include "calc/CalcForm.h"
#include "calc/AtHandTexts.h"
#include "platform/Gbk_win.h"
#include "platform/LateLibrary_win.h"

namespace numbrook {
namespace {

// The controls of the resource.
constexpr WORD kPromptText = 100, kHotKeyControl = 101, kClearButton = 102;

// The control's modifier bits (HOTKEYF_*) and RegisterHotKey's (MOD_*):
// Control is 2 in both, Shift and Alt trade places (1 and 4). The same
// exchange turns either into the other.
unsigned SwapShiftAndAlt(unsigned bits) { return ((bits & 1) << 2) | (bits & 2) | ((bits & 4) >> 2); }

struct DialogState {
  const std::optional<HotKey>& current;
  HotKeyUser& user;
};

void OnInit(HWND dialog, const DialogState& state) {
  SetWindowTextW(dialog, GbkToWide(texts::kHotKeyTitle).c_str());
  const std::pair<WORD, const char*> kTexts[] = {{kPromptText, texts::kHotKeyPrompt},
                                                 {kClearButton, texts::kHotKeyClear},
                                                 {IDOK, texts::kHotKeyOk},
                                                 {IDCANCEL, texts::kHotKeyCancel}};
  for (const auto& t : kTexts) SetDlgItemTextW(dialog, t.first, GbkToWide(t.second).c_str());
  // A key alone or with Shift alone becomes Ctrl+Alt+key as it is typed.
  SendDlgItemMessageW(dialog, kHotKeyControl, HKM_SETRULES, HKCOMB_NONE | HKCOMB_S,
                      MAKELPARAM(HOTKEYF_CONTROL | HOTKEYF_ALT, 0));
  if (!state.current) return;
  const BYTE flags = static_cast<BYTE>(SwapShiftAndAlt(state.current->modifiers));
  SendDlgItemMessageW(dialog, kHotKeyControl, HKM_SETHOTKEY, MAKEWORD(state.current->key, flags), 0);
}

void OnOk(HWND dialog, const DialogState& state) {
  const LRESULT value = SendDlgItemMessageW(dialog, kHotKeyControl, HKM_GETHOTKEY, 0, 0);
  std::optional<HotKey> chosen;
  if (LOBYTE(value) != 0) {
    chosen = HotKey{SwapShiftAndAlt(HIBYTE(LOWORD(value)) & 7), LOBYTE(value)};
  }
  // A key without a name could not be kept as text: it is not used either.
  if ((chosen && !UsableHotKey(*chosen)) || !state.user.UseHotKey(chosen)) {
    const std::wstring text = GbkToWide(texts::kHotKeyTaken + HotKeyText(*chosen));
    MessageBoxW(dialog, text.c_str(), GbkToWide(TCalcForm::kApplicationTitle).c_str(), MB_OK | MB_ICONSTOP);
    return;
  }
  EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    OnInit(dialog, *reinterpret_cast<const DialogState*>(lParam));
    return TRUE;  // the focus to the first control that takes it: the hotkey control
  }
  if (message != WM_COMMAND) return FALSE;
  switch (LOWORD(wParam)) {
    case IDOK: OnOk(dialog, *reinterpret_cast<const DialogState*>(GetWindowLongPtrW(dialog, DWLP_USER))); break;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); break;
    case kClearButton:
      SendDlgItemMessageW(dialog, kHotKeyControl, HKM_SETHOTKEY, 0, 0);
      SetFocus(GetDlgItem(dialog, kHotKeyControl));
      break;
    default: return FALSE;
  }
  return TRUE;
}

}  // namespace

bool RunHotKeyDialog(HWND owner, const std::optional<HotKey>& current, HotKeyUser& user) {
  // The common controls are loaded late (see LateFunction): the pad does not need them.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_HOTKEY_CLASS};
  const auto init = LateFunction<BOOL(WINAPI*)(INITCOMMONCONTROLSEX*)>(L"comctl32.dll", "InitCommonControlsEx");
  if (!init || !init(&controls)) return false;
  DialogState state{current, user};
  return DialogBoxParamW(GetModuleHandleW(nullptr), L"HOTKEY", owner, DialogProc, reinterpret_cast<LPARAM>(&state)) ==
         IDOK;
}

}  // namespace numbrook
