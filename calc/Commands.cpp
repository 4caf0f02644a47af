// The command interpreter: the word before the end of the caret's line, read
// on Enter. The two dialog commands run at key down, before the line break
// lands; every other command runs at key up, after it.
#include <initializer_list>
#include <string>

#include "calc/CalcForm.h"
#include "engine/Calculator.h"
#include "calc/CommandTexts.h"
#include "engine/Keywords.h"
#include "engine/NumberText.h"

namespace numbrook {
namespace {

bool IsOneOf(const std::string& word, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (word == w) return true;
  return false;
}

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

}  // namespace

std::string TCalcForm::ReadCommandToken() const {
  if (host_.memo1.Empty()) return {};
  const CaretLines read = CaptureLines(host_.memo1);
  return CommandWordBeforeCaret(read.text, read.caret);
}

void TCalcForm::Memo1KeyDown(int key) {
  if (key != kVkReturn) return;
  const std::string word = UpperCase(ReadCommandToken());
  if (word == "SETFONT") {
    // The dialog works on a copy; a cancelled dialog hands the copy back
    // unchanged, so the pad's font is set from it either way.
    PadFont font = host_.memo1.Font();
    host_.dialogs.PickFont(font);
    host_.memo1.SetFont(font);
  }
  if (word == "BACKCOLOR" || word == "BKCOLOR") {
    Color color = host_.memo1.BackColor();
    host_.dialogs.PickColor(color);
    host_.memo1.SetBackColor(color);
  }
}

void TCalcForm::EnterCommandStep() {
  const std::string token = ReadCommandToken();
  const std::string word = UpperCase(token);

  if (word == "CLEAR") {
    host_.memo1.Clear();
  } else if (IsOneOf(word, {"EXIT", "QUIT", "CLOSE"})) {
    host_.window.Close();
  } else if (IsOneOf(word, {"FULLSCREEN", "FULLSCR"})) {
    EnterFullScreen();
  } else if (IsOneOf(word, {"REVERT", "REV"})) {
    LeaveFullScreen();
  } else if (word == "HELP") {
    WriteHelpText();
  } else if (word == "ABOUT") {
    WriteAboutText();
  } else if (IsOneOf(word, {"DATETIME", "NOW", "DATE", "WEEK", "TIME"})) {
    WriteDateTimeLines(word);
  } else if (IsKeyword(token) || IsNumber(token) || token.empty() ||
             IsOneOf(word, {"SETFONT", "BKCOLOR", "BACKCOLOR"})) {
    // Keywords in their exact case, numbers and blank lines are ordinary
    // input; the dialog words already ran at key down.
  } else {
    AppendLine(texts::kCommandQuote + token + texts::kCommandQuote + texts::kNotCommand);
  }
}

void TCalcForm::EnterFullScreen() {
  if (host_.window.GetBorderStyle() == BorderStyle::None) return;
  SaveFormBounds();
  // Changing the border style rebuilds the platform window and loses the caret.
  const std::size_t caret = host_.memo1.CaretPos();
  host_.window.SetBorderStyle(BorderStyle::None);
  host_.window.SetWindowState(WindowState::Maximized);
  HideTaskBar();
  host_.memo1.SetFocus();
  host_.memo1.SetCaretPos(caret);
}

// Not protected: a settings key without a stored position makes
// LoadFormBounds fail, and that error is the caller's to report.
void TCalcForm::LeaveFullScreen() {
  ShowTaskBar();
  const std::size_t caret = host_.memo1.CaretPos();
  host_.window.SetBorderStyle(BorderStyle::Sizeable);
  host_.window.SetWindowState(WindowState::Normal);
  host_.memo1.SetFocus();
  host_.memo1.SetCaretPos(caret);
  LoadFormBounds();
}

void TCalcForm::HideTaskBar() { host_.taskbar.Hide(); }

void TCalcForm::ShowTaskBar() { host_.taskbar.Show(); }

std::string TCalcForm::WeekDayName(int dayOfWeek) const {
  if (dayOfWeek < 1 || dayOfWeek > 7) return {};
  return texts::kWeekDayNames[dayOfWeek - 1];
}

void TCalcForm::WriteDateTimeLines(const std::string& word) {
  const LocalTime now = host_.clock.Now();
  const std::string date = std::to_string(now.year) + texts::kYearUnit + std::to_string(now.month) + texts::kMonthUnit +
                           std::to_string(now.day) + texts::kDayUnit;
  if (word == "DATETIME" || word == "NOW") {
    // The time is read again: across midnight the two halves may disagree.
    const std::string value =
        date + WeekDayName(now.dayOfWeek) + " " + TimeText(host_.clock.Now()) + texts::kCloseEnding;
    AppendLine(texts::kDateTimeLabel);
    AppendLine(value);
  } else if (word == "DATE") {
    AppendLine(texts::kDateLabel);
    AppendLine(date + texts::kCloseEnding);
  } else if (word == "WEEK") {
    AppendLine(texts::kWeekLabel);
    AppendLine(WeekDayName(now.dayOfWeek) + texts::kCloseEnding);
  } else if (word == "TIME") {
    AppendLine(texts::kTimeLabel);
    AppendLine(TimeText(now) + texts::kCloseEnding);
  }
}

// The locale's long time format: h or hh, then mm and ss, joined by the
// locale's separator; a 12-hour clock adds its designator after the time
// (one space between) or before it.
std::string TCalcForm::TimeText(const LocalTime& now) const {
  const LongTimeFormat format = host_.locale.TimeFormat();
  const std::string separator = format.separator.empty() ? ":" : format.separator;
  int hour = now.hour;
  if (format.twelveHour) {
    hour %= 12;
    if (hour == 0) hour = 12;
  }
  std::string text = (format.leadingZero ? TwoDigits(hour) : std::to_string(hour)) + separator + TwoDigits(now.minute) +
                     separator + TwoDigits(now.second);
  if (format.twelveHour) {
    std::string mark = now.hour < 12 ? format.am : format.pm;
    if (mark.empty()) mark = now.hour < 12 ? "am" : "pm";
    text = format.markFirst ? mark + " " + text : text + " " + mark;
  }
  return text;
}

}  // namespace numbrook
