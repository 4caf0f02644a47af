#pragma once
// The calculator's top-level window as its handlers see it.
#include <string>

namespace numbrook {

enum class BorderStyle { None, Sizeable };
enum class WindowState { Normal, Minimized, Maximized };

class FormWindow {
 public:
  virtual ~FormWindow() = default;

  // Outer bounds in screen pixels; each setter is one separate move.
  virtual int Top() const = 0;
  virtual int Left() const = 0;
  virtual int Height() const = 0;
  virtual int Width() const = 0;
  virtual void SetTop(int value) = 0;
  virtual void SetLeft(int value) = 0;
  virtual void SetHeight(int value) = 0;
  virtual void SetWidth(int value) = 0;

  virtual BorderStyle GetBorderStyle() const = 0;
  // Rebuilds the platform window; the pad's caret is not kept.
  virtual void SetBorderStyle(BorderStyle style) = 0;
  virtual void SetWindowState(WindowState state) = 0;

  virtual std::string Caption() const = 0;  // GBK
  virtual void SetCaption(const std::string& caption) = 0;

  // Requests the close: the form's close handling runs, then the program ends.
  virtual void Close() = 0;

  virtual int ScreenPixelsPerInch() const = 0;

  // Brings bounds that leave the caption on no monitor back onto the
  // nearest one; bounds that can be seen stay as they are.
  virtual void KeepReachable() {}
};

}  // namespace numbrook
