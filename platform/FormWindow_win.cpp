/*
 * Drives the form's Win32 window: its bounds, frame style, show state, caption and screen
 * resolution. Each bounds setter reads the other three values through Bounds and issues one move.
 * While HoldMoves(true) is in effect, Move only records the rectangle in held_, and Bounds reports
 * that rectangle, so successive setters build on each other. The recorded move is made when the
 * hold ends. SetBorderStyle and SetWindowState make it earlier, so they act on the place the moves
 * so far have named.
 */
#include "platform/FormWindow_win.h"

#include <vector>

#include "platform/Gbk_win.h"
#include "platform/Handles_win.h"
#include "platform/ScreenPlacement.h"

namespace numbrook {
namespace {

constexpr LONG_PTR kFrameStyles = WS_CAPTION | WS_THICKFRAME;

// Enumeration callback that appends each monitor's work area, converted from edges to left, top,
// width and height, to the vector passed in areas. A monitor whose info cannot be read is skipped,
// and returning TRUE keeps the enumeration going.
BOOL CALLBACK CollectWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) {
    const RECT& w = info.rcWork;
    reinterpret_cast<std::vector<PlaceRect>*>(areas)->push_back({w.left, w.top, w.right - w.left, w.bottom - w.top});
  }
  return TRUE;
}

}  // namespace

RECT WinFormWindow::Bounds() const {
  // Held bounds win over the real window. For example, SetLeft(100) and then SetWidth(300) during
  // a hold record left 100 and width 300 together.
  if (moveHeld_) return held_;
  RECT rect{};
  // A minimized window sits off-screen; its bounds are those it restores to.
  if (IsIconic(form_)) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (GetWindowPlacement(form_, &placement)) return placement.rcNormalPosition;
  }
  GetWindowRect(form_, &rect);
  return rect;
}

void WinFormWindow::Move(int left, int top, int width, int height) {
  if (holdMoves_) {
    held_ = {left, top, left + width, top + height};
    moveHeld_ = true;
    return;
  }
  SetWindowPos(form_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void WinFormWindow::HoldMoves(bool hold) {
  // Each move of the shown window sizes the pad and paints the frame; the
  // stored bounds come one value at a time. Sizes are limited per side
  // (WM_GETMINMAXINFO), so one move ends where the separate ones would.
  holdMoves_ = hold;
  if (!hold) MakeHeldMove();
}

void WinFormWindow::MakeHeldMove() {
  if (!moveHeld_) return;
  // The flag is cleared before the move, so Bounds reads the real window again from here on.
  moveHeld_ = false;
  SetWindowPos(form_, nullptr, held_.left, held_.top, held_.right - held_.left, held_.bottom - held_.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void WinFormWindow::SetTop(int value) { Move(Left(), value, Width(), Height()); }
void WinFormWindow::SetLeft(int value) { Move(value, Top(), Width(), Height()); }
void WinFormWindow::SetHeight(int value) { Move(Left(), Top(), Width(), value); }
void WinFormWindow::SetWidth(int value) { Move(Left(), Top(), value, Height()); }

BorderStyle WinFormWindow::GetBorderStyle() const {
  // Either bit alone counts as Sizeable; None means both bits are absent.
  return (GetWindowLongPtrW(form_, GWL_STYLE) & kFrameStyles) ? BorderStyle::Sizeable : BorderStyle::None;
}

void WinFormWindow::SetBorderStyle(BorderStyle style) {
  MakeHeldMove();  // restyled where the moves so far put it
  LONG_PTR styles = GetWindowLongPtrW(form_, GWL_STYLE);
  styles = style == BorderStyle::None ? (styles & ~kFrameStyles) : (styles | kFrameStyles);
  SetWindowLongPtrW(form_, GWL_STYLE, styles);
  // Cached frame metrics are recomputed only on SWP_FRAMECHANGED.
  SetWindowPos(form_, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WinFormWindow::SetWindowState(WindowState state) {
  MakeHeldMove();
  switch (state) {
    case WindowState::Normal: ShowWindow(form_, SW_RESTORE); break;
    case WindowState::Minimized: ShowWindow(form_, SW_MINIMIZE); break;
    case WindowState::Maximized: ShowWindow(form_, SW_MAXIMIZE); break;
  }
}

std::string WinFormWindow::Caption() const {
  const int length = GetWindowTextLengthW(form_);
  if (length <= 0) return {};
  // One extra unit holds the terminator that GetWindowTextW writes.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(form_, &text[0], length + 1);
  // Converts only the units actually copied, which can be fewer than the length first reported.
  return WideToGbk(text.data(), got > 0 ? static_cast<std::size_t>(got) : 0);
}

void WinFormWindow::SetCaption(const std::string& caption) { SetWindowTextW(form_, GbkToWide(caption).c_str()); }

void WinFormWindow::KeepReachable() {
  std::vector<PlaceRect> areas;
  EnumDisplayMonitors(nullptr, nullptr, CollectWorkArea, reinterpret_cast<LPARAM>(&areas));
  const PlaceRect now{Left(), Top(), Width(), Height()};
  const PlaceRect placed = KeepCaptionReachable(now, areas, GetSystemMetrics(SM_CYCAPTION));
  // Moves only when the placement changed. The move goes through Move, so it is also held during a
  // hold.
  if (!(placed == now)) Move(placed.left, placed.top, placed.width, placed.height);
}

void WinFormWindow::Close() { SendMessageW(form_, WM_CLOSE, 0, 0); }

int WinFormWindow::ScreenPixelsPerInch() const {
  ClientDC screen;
  const int ppi = screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 0;
  // Falls back to 96 when the screen DC or its reading is unavailable.
  return ppi > 0 ? ppi : 96;
}

}  // namespace numbrook
