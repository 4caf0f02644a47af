#include "app/LiveResultTip_win.h"

#include <commctrl.h>

#include "platform/Gbk_win.h"
#include "platform/Monitor_win.h"
#include "platform/ScreenPlacement.h"
#include "skin/form/SkinForm_win.h"
#include "skin/form/SkinMenuFrame_win.h"

namespace numbrook {
namespace {

TOOLINFOW Tool(HWND form, const wchar_t* text) {
  TOOLINFOW tool{};
  // The size every comctl32 since 5.80 takes; a later, larger one the
  // version-5 control (no manifest asks for 6) refuses.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  // Placed at the caret rather than the pointer; TTF_TRANSPARENT makes the
  // tip answer hit tests with HTTRANSPARENT, so clicks go to the window below.
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE | TTF_TRANSPARENT;
  tool.hwnd = form;
  tool.uId = 1;
  tool.lpszText = const_cast<wchar_t*>(text);
  return tool;
}

}  // namespace

LiveResultTip::LiveResultTip(HWND form, HWND edit) : form_(form), edit_(edit), timer_(form, kTimer, kPause) {
  const INITCOMMONCONTROLSEX init{sizeof init, ICC_BAR_CLASSES};  // the tooltip class
  InitCommonControlsEx(&init);
  // A view only: a tool window that is never activated takes no focus and no
  // keys. Without a tip the window works as before, only without previews.
  // Not owned by the form: under Wine a form with an owned pop-up no longer
  // becomes topmost (Stay on Top), the pop-up's place in the z-order is taken
  // for its own.
  tip_.Reset(CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, nullptr, nullptr,
                             reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(form, GWLP_HINSTANCE)), nullptr));
  if (!tip_) return;
  const TOOLINFOW tool = Tool(form_, L"");
  SendMessageW(tip_.Get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void LiveResultTip::Restart() {
  Hide();
  if (tip_) timer_.Start();  // a running timer starts again
}

void LiveResultTip::PadMessage(UINT message) {
  switch (message) {
    // Keys and clicks move the caret, the wheel scrolls it away; every
    // change of the text (a paste or an undo from the pad's own menu too)
    // comes as EN_CHANGE, a scroll by the scroll bar as EN_VSCROLL.
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_MOUSEWHEEL: Restart(); break;
    case WM_KILLFOCUS: Hide(); break;
    default: break;
  }
}

void LiveResultTip::FormMessage(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) break;
      [[fallthrough]];
    // Minimising, rolling up and full-screen mode all size the window; a
    // click on the frame starts a move, a roll-up or the system menu.
    case WM_SIZE:
    case WM_MOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_ENTERMENULOOP:
      Hide();
      timer_.Stop();
      break;
    default: break;
  }
}

bool LiveResultTip::Due() {
  timer_.Stop();
  if (MayShow()) return true;
  Hide();
  return false;
}

bool LiveResultTip::MayShow() const {
  if (!tip_ || GetForegroundWindow() != form_ || GetFocus() != edit_ || IsIconic(form_)) return false;
  if (TskSkinForm* frame = TskSkinForm::FromWindow(form_))
    if (frame->RolledUp()) return false;
  if (TskSkinFormMenus* menus = TskSkinFormMenus::FromWindow(form_))
    if (menus->InMenuState()) return false;
  // A selection is being made or used, not an expression typed.
  DWORD start = 0, end = 0;
  SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return start == end;
}

void LiveResultTip::Show(const std::string& gbk) {
  // The caret's rectangle in the pad's client area; a caret scrolled out of
  // sight gets no tip.
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  RECT client;
  GetClientRect(edit_, &client);
  if (gbk.empty() || !GetGUIThreadInfo(GetCurrentThreadId(), &thread) || thread.hwndCaret != edit_ ||
      thread.rcCaret.top < client.top || thread.rcCaret.bottom > client.bottom) {
    Hide();
    return;
  }
  POINT caret{thread.rcCaret.left, thread.rcCaret.top};
  ClientToScreen(edit_, &caret);

  const std::wstring text = GbkToWide(gbk);
  TOOLINFOW tool = Tool(form_, text.c_str());
  // In the pad's font: as large as the text it stands below, and with its
  // Chinese glyphs.
  SendMessageW(tip_.Get(), WM_SETFONT, SendMessageW(edit_, WM_GETFONT, 0, 0), FALSE);
  SendMessageW(tip_.Get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  const LRESULT size = SendMessageW(tip_.Get(), TTM_GETBUBBLESIZE, 0, reinterpret_cast<LPARAM>(&tool));
  const RECT work = MonitorArea(form_, false);
  const PlaceRect placed =
      PlaceBelowCaret({caret.x, caret.y, 0, thread.rcCaret.bottom - thread.rcCaret.top}, LOWORD(size), HIWORD(size),
                      {work.left, work.top, work.right - work.left, work.bottom - work.top});
  SendMessageW(tip_.Get(), TTM_TRACKPOSITION, 0,
               MAKELPARAM(static_cast<WORD>(placed.left), static_cast<WORD>(placed.top)));
  SendMessageW(tip_.Get(), TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  shown_ = true;
}

void LiveResultTip::Hide() {
  if (!shown_) return;
  shown_ = false;
  const TOOLINFOW tool = Tool(form_, nullptr);
  SendMessageW(tip_.Get(), TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace numbrook
