#pragma once
// The calculator's top-level window: bounds, border style, state, caption.
#include "platform/Windows_win.h"

#include "platform/FormWindow.h"

namespace numbrook {

class WinFormWindow : public FormWindow {
 public:
  explicit WinFormWindow(HWND form) : form_(form) {}

  int Top() const override { return Bounds().top; }
  int Left() const override { return Bounds().left; }
  int Height() const override { return Bounds().bottom - Bounds().top; }
  int Width() const override { return Bounds().right - Bounds().left; }
  void SetTop(int value) override;
  void SetLeft(int value) override;
  void SetHeight(int value) override;
  void SetWidth(int value) override;

  BorderStyle GetBorderStyle() const override;
  // Restyles the window in place (WS_CAPTION | WS_THICKFRAME); the pad's
  // caret survives, though callers put it back anyway.
  void SetBorderStyle(BorderStyle style) override;
  void SetWindowState(WindowState state) override;

  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;

  // Sends WM_CLOSE: the window's own close handling runs before this returns.
  void Close() override;

  int ScreenPixelsPerInch() const override;
  void KeepReachable() override;

  HWND Handle() const { return form_; }
  // While held, moves are recorded (the bounds report them) and the window
  // makes them when the hold ends, as one move.
  void HoldMoves(bool hold);

 private:
  RECT Bounds() const;
  void Move(int left, int top, int width, int height);
  void MakeHeldMove();

  HWND form_;
  bool holdMoves_ = false, moveHeld_ = false;
  RECT held_{};
};

}  // namespace numbrook
