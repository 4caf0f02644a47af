/*
 * These are the decisions about where a skinned window goes, kept free of system calls. They cover
 * the steps of a state change, the free slot for a minimised bar, the maximised bounds, centring
 * and caption double clicks. Magnetic snapping keeps its stick between drag events in a
 * caller-owned `MagneticState`. That state is updated by the two per-axis calls on every proposal.
 */
#include "skin/form/WindowPlacement.h"

#include <algorithm>
#include <cstdlib>

namespace numbrook {

WindowStateSteps WindowStateStepsFor(const WindowStateChange& c) {
  WindowStateSteps s;
  s.recorded = c.from;
  // With no change, the move stays None and the recorded state stays where it was.
  if (c.to == c.from) return s;
  s.rollDownFirst = c.to == SkinWindowState::Normal && c.from == SkinWindowState::Maximized && c.rolledUp &&
                    !c.wasRolledUpWhenMaximized;
  switch (c.to) {
    case SkinWindowState::Minimized:
      // A main form leaves the recorded state unchanged, because the system minimise is reported
      // back later. A form that becomes a bar records Minimized itself.
      s.move = c.mainForm ? WindowStateMove::SystemMinimize : WindowStateMove::MinimizedBar;
      s.recorded = c.mainForm ? c.from : c.to;
      // Bounds to come back to are kept only once, so an earlier minimise or maximise keeps its
      // bounds.
      s.keepRestoreBounds = !c.mainForm && !c.hasRestoreBounds;
      break;
    case SkinWindowState::Maximized:
      s.move = WindowStateMove::Maximize;
      s.recorded = c.to;
      s.keepRestoreBounds = !c.hasRestoreBounds;
      break;
    case SkinWindowState::Normal:
      s.move = WindowStateMove::Restore;
      s.recorded = c.to;
      break;
  }
  return s;
}

TPoint MinimizedBarPlace(const TRect& wa, int minW, int minH, const std::vector<TPoint>& taken) {
  const TPoint fallback{wa.Left, wa.Bottom - minH};
  if (minW <= 0 || minH <= 0) return fallback;
  auto isTaken = [&](TPoint p) { return std::find(taken.begin(), taken.end(), p) != taken.end(); };
  // Rows are filled from the bottom upward and slots left to right. For example, a work area of
  // (0,0,1000,700) with 160x25 bars tries y=675 at x=0,160,…,800, six slots, then y=650. A work
  // area narrower than minW has no slots and yields the fallback.
  for (int y = wa.Bottom - minH; y >= wa.Top; y -= minH) {
    for (int x = wa.Left; x + minW <= wa.Right; x += minW) {
      if (!isTaken({x, y})) return {x, y};
    }
  }
  return fallback;
}

TRect MaximizedBounds(const TRect& wa, const TRect& monitor, int screenWidth, int screenHeight) {
  TRect r = wa;
  const bool wholeMonitor = wa.Width() == monitor.Width() && wa.Height() == monitor.Height();
  // For example, a 1920x1080 work area equal to a monitor at (0,0) on a 1920x1080 screen gives
  // (1,1,1919,1079).
  if (wholeMonitor && monitor == TRect{0, 0, screenWidth, screenHeight}) {
    r.Left += 1;
    r.Top += 1;
    r.Right -= 1;
    r.Bottom -= 1;
  }
  return r;
}

TPoint CenteredOn(const TRect& area, int width, int height) {
  // Both halves use integer division: centring 575x400 on (0,0,1024,768) gives 512-287=225 and
  // 384-200=184.
  return {area.Left + area.Width() / 2 - width / 2, area.Top + area.Height() / 2 - height / 2};
}

CaptionDoubleClick CaptionDoubleClickAction(const CaptionClickState& s) {
  // The order matters. A minimised window restores before anything else is checked, and a window
  // that isn't resizable always toggles roll-up.
  if (s.resizable && s.minimized) return CaptionDoubleClick::Restore;
  if (s.resizable && !s.maximized && !s.rolledUp && s.canMaximize) return CaptionDoubleClick::Maximize;
  if (s.resizable && s.maximized && !s.rolledUpWhileMaximized) return CaptionDoubleClick::Restore;
  return CaptionDoubleClick::ToggleRollUp;
}

namespace {

// Offset that brings the nearer of [lo, hi) to an edge of [areaLo, areaHi)
// within `size`, or 0 when neither edge is that close.
int SnapOffset(int lo, int hi, int areaLo, int areaHi, int size, bool& found) {
  found = true;
  // The low edge is tried first, so when both edges are within `size`, the left or top edge wins.
  // For example, lo=7, areaLo=0 and size=10 give -7.
  if (std::abs(lo - areaLo) < size) return areaLo - lo;
  if (std::abs(hi - areaHi) < size) return areaHi - hi;
  found = false;
  return 0;
}

}  // namespace

namespace {

// One axis: [lo, hi) proposed, [areaLo, areaHi) the work area.
int SnapAxis(int lo, int hi, int areaLo, int areaHi, int size, int cursor, bool& stuck, int& stuckCursor,
             int& stuckLo) {
  // While stuck, the proposal is ignored and the window is held at `stuckLo` until the cursor
  // moves `size` or more from where it stuck.
  if (stuck && std::abs(cursor - stuckCursor) < size) return stuckLo - lo;
  stuck = false;
  bool found = false;
  const int d = SnapOffset(lo, hi, areaLo, areaHi, size, found);
  if (!found) return 0;
  stuck = true;
  stuckCursor = cursor;
  stuckLo = lo + d;
  return d;
}

}  // namespace

TRect MagneticSnap(const TRect& p, const TRect& wa, int size, TPoint cursor, MagneticState& st) {
  TRect r = p;
  // A size of 0 or less turns snapping off and leaves the state untouched.
  if (size <= 0) return r;
  const int dx = SnapAxis(p.Left, p.Right, wa.Left, wa.Right, size, cursor.X, st.stuckX, st.cursorX, st.stuckLeft);
  const int dy = SnapAxis(p.Top, p.Bottom, wa.Top, wa.Bottom, size, cursor.Y, st.stuckY, st.cursorY, st.stuckTop);
  r.Left += dx;
  r.Right += dx;
  r.Top += dy;
  r.Bottom += dy;
  return r;
}

// The target is clamped to 0..255 first. For example, alpha 250 with target 255 gives 255, not
// 260; an alpha already above the target drops to it.
int NextFadeAlpha(int alpha, int target) { return std::min(alpha + 10, std::clamp(target, 0, 255)); }

int FormCursorHitCode(int code) {
  // Codes 1 and 10 to 17 are WM_NCHITTEST's client code and border-sizing codes, and they pass
  // through. Any other code, such as the caption's 2, becomes 1.
  if (code == 1 || (code >= 10 && code <= 17)) return code;
  return 1;
}

}  // namespace numbrook
