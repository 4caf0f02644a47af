#pragma once
// The live result beside the caret: about 300 ms after the last change of
// the pad's text or caret, a tooltip right below the caret shows "= RESULT",
// what typing "=" there would write. Any key or click hides it at once and
// starts the pause again; it stays hidden while the window is inactive,
// minimised or rolled up and while a menu or a dialog is open. Nothing is
// computed on the key path: the window computes the text when Due() says so.
#include "platform/Windows_win.h"

#include <string>

#include "platform/Handles_win.h"

namespace numbrook {

class LiveResultTip {
 public:
  LiveResultTip(HWND form, HWND edit);

  // A message the pad received, before the pad handles it.
  void PadMessage(UINT message);
  // The pad's text changed (EN_CHANGE) or it scrolled (EN_VSCROLL).
  void PadChanged() { Restart(); }
  // A message the form received: deactivation, a size or a move, a click on
  // the frame hide the tip until the next change in the pad.
  void FormMessage(UINT message, WPARAM wParam);
  // At the end of the pause (the form's WM_TIMER kTimer): whether a tip may
  // show now. When not, it is hidden.
  bool Due();
  // Shows `text` (GBK, "= RESULT") below the caret; empty hides the tip.
  void Show(const std::string& text);
  void Hide();
  bool Shown() const { return shown_; }

  static constexpr UINT_PTR kTimer = 3;
  static constexpr UINT kPause = 300;

 private:
  void Restart();
  bool MayShow() const;

  HWND form_, edit_;
  UniqueWindow tip_;
  WindowTimer timer_;
  bool shown_ = false;
};

}  // namespace numbrook
