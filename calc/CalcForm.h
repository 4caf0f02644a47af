#pragma once
// The calculator window's logic: the handlers of the pad, the timer and the
// form, written once against the platform seam so that the Windows program
// and the headless pad tool run the same code.
#include <memory>
#include <optional>
#include <string>

#include "engine/Calculator.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FormWindow.h"
#include "platform/Locale.h"
#include "platform/Pad.h"
#include "platform/SettingsStore.h"
#include "platform/Taskbar.h"
#include "platform/Timer.h"
#include "platform/VersionInfo.h"

namespace numbrook {

constexpr int kVkReturn = 13;
constexpr int kVkEquals = 187;  // VK_OEM_PLUS: the key that carries "="

// Everything the calculator reaches outside itself. Not owned.
struct CalcHost {
  FormWindow& window;
  Pad& memo1;
  Timer& timer1;
  SettingsStore& settings;
  Dialogs& dialogs;
  Clock& clock;
  Taskbar& taskbar;
  const Locale& locale;
  const VersionInfo& version;
};

class TCalcForm {
 public:
  explicit TCalcForm(CalcHost host);
  ~TCalcForm();

  // Handlers, wired by the platform in the order of the pad's key events:
  // key down, key press, the pad's own insertion, key up.
  void FormCreate();
  void FormShow();
  void FormClose();
  void Memo1KeyDown(int key);
  void Memo1KeyPress(char32_t key);
  void Memo1KeyUp(int key);
  void Memo1MouseMove();
  void Timer1Timer();

  // The live result at the caret: "= " and the number text that "=" typed
  // there would write behind it, or empty (PreviewBeforeCaret says when).
  // Reads the pad and changes nothing, not even the equals key's tokens.
  std::string LiveResult() const;

  // Appends a line at the end of the pad and moves the caret there.
  void AppendLine(const std::string& line);

  // The window bounds in the settings (saved as full-screen mode begins,
  // restored by Revert); nothing without the settings key. A value that
  // cannot be read or written reaches the caller.
  void SaveFormBounds();
  void LoadFormBounds();

  void HideTaskBar();
  void ShowTaskBar();
  std::string WeekDayName(int dayOfWeek) const;

  void WriteHelpText();
  void WriteAboutText();

  const std::string& ResultText() const { return FResultText; }
  // Read by the live result's check: a preview leaves the equals key's state alone.
  const std::string& RejectedText() const { return FRejectedText; }

  // The caption the window is created with, GBK: "柚石文本计算器 ";
  // FormCreate appends the version.
  static const char kDesignCaption[];
  // The application title, GBK: "柚石文本计算器".
  static const char kApplicationTitle[];

 private:
  void EqualsOutputStep(int key);
  void EnterCommandStep();
  std::string ReadCommandToken() const;
  void RunCommand(Command command);
  void EnterFullScreen();
  void LeaveFullScreen();
  void WriteDateTimeLines(Command command);
  std::string TimeText(const LocalTime& now) const;

  CalcHost host_;
  std::unique_ptr<Tokens> FTokens;
  std::string FResultText;
  std::string FRejectedText;
};

// The lines before the caret that the equals key and the command words read:
// from a line start far enough back that the capture's region starts inside
// them (or from the pad's start), so that the capture gives what it gives on
// the whole pad while the read stays as short as the expression.
CaretLines CaptureLines(const Pad& pad);
// The same, but only while the region's start is found no more than
// `farthest` bytes before the caret: a longer region gives nothing.
std::optional<CaretLines> CaptureLinesWithin(const Pad& pad, std::size_t farthest);

}  // namespace numbrook
