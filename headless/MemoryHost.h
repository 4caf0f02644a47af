#pragma once
// In-memory stand-ins for the window, dialogs, clock, locale, taskbar, timer
// and version information: what the headless pad tool and the native tests
// run the calculator on. Each records what was done to it.
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FormWindow.h"
#include "platform/Locale.h"
#include "platform/Taskbar.h"
#include "platform/Timer.h"
#include "platform/VersionInfo.h"

namespace numbrook {

class MemoryWindow : public FormWindow {
 public:
  int Top() const override { return top; }
  int Left() const override { return left; }
  int Height() const override { return height; }
  int Width() const override { return width; }
  void SetTop(int value) override {
    top = value;
    moves.push_back("Top");
  }
  void SetLeft(int value) override {
    left = value;
    moves.push_back("Left");
  }
  void SetHeight(int value) override {
    height = value;
    moves.push_back("Height");
  }
  void SetWidth(int value) override {
    width = value;
    moves.push_back("Width");
  }
  BorderStyle GetBorderStyle() const override { return borderStyle; }
  void SetBorderStyle(BorderStyle style) override { borderStyle = style; }
  void SetWindowState(WindowState state) override { windowState = state; }
  std::string Caption() const override { return caption; }
  void SetCaption(const std::string& text) override { caption = text; }
  void Close() override { closeRequested = true; }
  int ScreenPixelsPerInch() const override { return pixelsPerInch; }

  // The bounds the window is created with: client 567x400 inside a sizeable frame.
  int top = 177, left = 222, height = 434, width = 575;
  BorderStyle borderStyle = BorderStyle::Sizeable;
  WindowState windowState = WindowState::Normal;
  std::string caption;
  bool closeRequested = false;
  int pixelsPerInch = 96;
  std::vector<std::string> moves;
};

// Dialogs that are cancelled unless a test sets what the user picks.
class MemoryDialogs : public Dialogs {
 public:
  void PickFont(PadFont& font) override {
    ++fontDialogs;
    if (pickFont) font = *pickFont;
  }
  void PickColor(Color& color) override {
    ++colorDialogs;
    if (pickColor) color = *pickColor;
  }
  void WarningBox(const std::string& caption, const std::string& text) override {
    boxes.push_back("warning:" + caption + ":" + text);
  }
  void ErrorBox(const std::string& text) override { boxes.push_back("error:" + text); }

  const PadFont* pickFont = nullptr;
  const Color* pickColor = nullptr;
  int fontDialogs = 0, colorDialogs = 0;
  std::vector<std::string> boxes;
};

class FixedClock : public Clock {
 public:
  LocalTime Now() const override { return now; }
  LocalTime now{2026, 12, 7, 2, 9, 5, 7};  // Monday 7 December 2026, 9:05:07
};

// Chinese (PRC): 24-hour clock, no leading zero, ":" between the fields.
class FixedLocale : public Locale {
 public:
  char DecimalSeparator() const override { return decimalSeparator; }
  LongTimeFormat TimeFormat() const override { return timeFormat; }
  char decimalSeparator = '.';
  LongTimeFormat timeFormat;
};

class MemoryTaskbar : public Taskbar {
 public:
  void Hide() override {
    visible = false;
    calls.push_back("hide");
  }
  void Show() override {
    visible = true;
    calls.push_back("show");
  }
  bool visible = true;
  std::vector<std::string> calls;
};

class MemoryTimer : public Timer {
 public:
  bool Enabled() const override { return enabled; }
  void SetEnabled(bool value) override {
    if (value && !enabled) ++restarts;
    enabled = value;
  }
  bool enabled = true;
  int restarts = 0;
};

class FixedVersionInfo : public VersionInfo {
 public:
  std::string GetVersionText() const override { return version; }
  std::string version = "1.1.0.95";
};

}  // namespace numbrook
