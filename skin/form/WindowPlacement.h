#pragma once
// Where the skinned window goes when its state changes: the steps of a
// state change, the minimised bar's place, the maximised bounds, the
// first-show centring, magnetic edges, the caption double click and the
// fade-in steps. Work areas and monitors are plain rectangles here; the
// Windows layer asks the system for them.
#include <vector>

#include "skin/data/SkinValues.h"

namespace numbrook {

enum class SkinWindowState { Normal, Minimized, Maximized };

// A skinned window's state change, as far as it is decided before the
// window moves.
struct WindowStateChange {
  SkinWindowState from = SkinWindowState::Normal, to = SkinWindowState::Normal;
  // A main form minimises the whole program, the system's way; any other
  // form becomes a bar at the bottom of the work area.
  bool mainForm = true;
  bool rolledUp = false, wasRolledUpWhenMaximized = false;
  // Bounds to come back to are kept from an earlier minimise or maximise.
  bool hasRestoreBounds = false;
};
enum class WindowStateMove { None, SystemMinimize, MinimizedBar, Maximize, Restore };
struct WindowStateSteps {
  WindowStateMove move = WindowStateMove::None;  // None: already in that state
  // Leaving the maximised state rolls down a window rolled up while maximised.
  bool rollDownFirst = false;
  // The state the frame keeps: unchanged for the system's minimise, which
  // the frame learns from the system.
  SkinWindowState recorded = SkinWindowState::Normal;
  // The present bounds are the ones to come back to.
  bool keepRestoreBounds = false;
};
WindowStateSteps WindowStateStepsFor(const WindowStateChange& change);

// The first free place for a minimised bar of minW x minH along the bottom
// of the work area, rows growing upward; `taken` holds the top-left corners
// of the other minimised bars. When every row is full the bottom-left place
// is taken anyway.
TPoint MinimizedBarPlace(const TRect& workArea, int minW, int minH, const std::vector<TPoint>& taken);

// Maximised bounds: the work area, shrunk by one pixel on every side when it
// covers a whole monitor placed at (0, 0) with the screen's size (so that a
// window the size of the screen does not hide an auto-hiding taskbar).
TRect MaximizedBounds(const TRect& workArea, const TRect& monitor, int screenWidth, int screenHeight);

enum class PositionInMonitor { Default, ScreenCenter, DesktopCenter };
// The window's top-left when centred on `area`.
TPoint CenteredOn(const TRect& area, int width, int height);

// Caption double click on a window in the given state.
enum class CaptionDoubleClick { Restore, Maximize, ToggleRollUp };
struct CaptionClickState {
  bool resizable = true, minimized = false, maximized = false, rolledUp = false;
  bool rolledUpWhileMaximized = false, canMaximize = false;
};
CaptionDoubleClick CaptionDoubleClickAction(const CaptionClickState& s);

// Magnetic edges: a proposed window rectangle within `size` pixels of a work
// area edge sticks to it; the stick holds until the cursor has moved `size`
// or more from where the edge stuck.
struct MagneticState {
  bool stuckX = false, stuckY = false;
  int cursorX = 0, cursorY = 0;     // cursor when the edge stuck
  int stuckLeft = 0, stuckTop = 0;  // the window's place while stuck
};
TRect MagneticSnap(const TRect& proposed, const TRect& workArea, int size, TPoint cursor, MagneticState& state);

// A fade-in raises the alpha from 0 to `target` in steps of 10, one step
// each time more than 5 ms have passed; the last step is clipped to the target.
constexpr unsigned kFadeStepInterval = 6;  // milliseconds
int NextFadeAlpha(int alpha, int target);

// WM_SETCURSOR with the form's cursor in the frame: the client and border
// codes stay, everything else shows as client.
int FormCursorHitCode(int hitCode);

}  // namespace numbrook
