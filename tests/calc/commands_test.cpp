// The command interpreter driven through the pad's key handlers, in the order
// the platform delivers them: key down, the pad's own insertion, key up.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "calc/CalcForm.h"
#include "calc/Settings.h"
#include "calc/CommandTexts.h"
#include "headless/KeyStroke.h"
#include "headless/MemoryHost.h"
#include "headless/MemoryPad.h"
#include "headless/MemorySettingsStore.h"
#include "tests/calc/StoredValue.h"

namespace numbrook {
namespace {

const std::string kKey = kSettingsKey;

// ’, then 不是内部或外部命令,请键入 help 命令查看系统帮助信息
const std::string kQuote = "\xA1\xAF";
// These bytes follow the closing quote of every complaint about a token that is not a command.
const std::string kMessage =
    "\xB2\xBB\xCA\xC7\xC4\xDA\xB2\xBF\xBB\xF2\xCD\xE2\xB2\xBF\xC3\xFC\xC1\xEE,\xC7\xEB\xBC\xFC\xC8\xEB help "
    "\xC3\xFC\xC1\xEE\xB2\xE9\xBF\xB4\xCF\xB5\xCD\xB3\xB0\xEF\xD6\xFA\xD0\xC5\xCF\xA2";

// Everything that happens to the window, taskbar, pad and registry, in order.
using Log = std::vector<std::string>;

class LoggingPad : public MemoryPad {
 public:
  explicit LoggingPad(Log& log) : log_(log) {}
  // The base call runs first, so the log shows the position the pad actually holds afterwards.
  void SetCaretPos(std::size_t pos) override {
    MemoryPad::SetCaretPos(pos);
    log_.push_back("caret " + std::to_string(CaretPos()));
  }
  void SetFocus() override {
    MemoryPad::SetFocus();
    log_.push_back("focus");
  }

 private:
  Log& log_;
};

// Rebuilding the platform window for a new border style loses the caret.
class LoggingWindow : public MemoryWindow {
 public:
  LoggingWindow(Log& log, LoggingPad& pad) : log_(log), pad_(pad) {}
  void SetBorderStyle(BorderStyle style) override {
    MemoryWindow::SetBorderStyle(style);
    // The qualified base call drops the caret without a "caret" log entry, so the log shows only
    // the form's own caret moves.
    pad_.MemoryPad::SetCaretPos(0);
    log_.push_back(style == BorderStyle::None ? "border none" : "border sizeable");
  }
  void SetWindowState(WindowState state) override {
    MemoryWindow::SetWindowState(state);
    log_.push_back(state == WindowState::Maximized ? "maximized" : "normal");
  }

 private:
  Log& log_;
  LoggingPad& pad_;
};

class LoggingTaskbar : public MemoryTaskbar {
 public:
  explicit LoggingTaskbar(Log& log) : log_(log) {}
  void Hide() override {
    MemoryTaskbar::Hide();
    log_.push_back("hide taskbar");
  }
  void Show() override {
    MemoryTaskbar::Show();
    log_.push_back("show taskbar");
  }

 private:
  Log& log_;
};

class LoggingSettingsStore : public MemorySettingsStore {
 public:
  explicit LoggingSettingsStore(Log& log) : log_(log) {}
  // Each read and write is logged by name, so the tests can check which bounds are saved or
  // loaded, and in what order.
  std::int32_t ReadInteger(const std::string& name) override {
    log_.push_back("read " + name);
    return MemorySettingsStore::ReadInteger(name);
  }
  void WriteInteger(const std::string& name, std::int32_t value) override {
    log_.push_back("write " + name);
    MemorySettingsStore::WriteInteger(name, value);
  }

 private:
  Log& log_;
};

// The dialogs record what the pad held when they opened.
class PeekingDialogs : public MemoryDialogs {
 public:
  explicit PeekingDialogs(const LoggingPad& pad) : pad_(pad) {}
  // The pad text is captured before the dialog runs, which shows whether a command ran before or
  // after Enter inserted its line break.
  void PickFont(PadFont& font) override {
    padAtDialog = pad_.Text();
    MemoryDialogs::PickFont(font);
  }
  void PickColor(Color& color) override {
    padAtDialog = pad_.Text();
    MemoryDialogs::PickColor(color);
  }
  std::string padAtDialog;

 private:
  const LoggingPad& pad_;
};

// A clock that gives its readings in turn and then repeats the last one.
class SteppingClock : public Clock {
 public:
  // `Now` is const, so the cursor is mutable. Once the readings run out, the last one repeats, and
  // `next` keeps counting so tests can see how many reads there were.
  LocalTime Now() const override {
    const LocalTime& t = readings[next < readings.size() ? next : readings.size() - 1];
    ++next;
    return t;
  }
  std::vector<LocalTime> readings{{2026, 12, 7, 2, 9, 5, 7}};
  mutable std::size_t next = 0;
};

class CommandsTest : public ::testing::Test, private KeyEvents {
 protected:
  CommandsTest() {
    // The log is cleared after the form is shown, so each test sees only what its own steps
    // caused.
    form.FormShow();
    log.clear();
  }

  void KeyDown(int key) override { form.Memo1KeyDown(key); }
  void KeyPress(char32_t character) override { form.Memo1KeyPress(character); }
  void KeyUp(int key) override { form.Memo1KeyUp(key); }

  void Type(const std::string& typed) { pad.Type(typed); }
  // `DeliverStroke` calls back through the privately inherited `KeyEvents`, so the form gets key
  // down, then the pad inserts, then the form gets key up.
  void PressEnter() { DeliverStroke(pad, *this, EditStroke(Key::Enter)); }

  // Pad text after typing `line` at the caret and pressing Enter.
  std::string RunLine(const std::string& line) {
    Type(line);
    PressEnter();
    return pad.Text();
  }

  // Members are built in declaration order. The log comes first because every logger holds a
  // reference to it, and the form comes last because its host refers to all the others.
  Log log;
  LoggingPad pad{log};
  LoggingWindow window{log, pad};
  MemoryTimer timer;
  LoggingSettingsStore registry{log};
  PeekingDialogs dialogs{pad};
  SteppingClock clock;
  LoggingTaskbar taskbar{log};
  FixedLocale locale;
  FixedVersionInfo version;
  TCalcForm form{CalcHost{window, pad, timer, registry, dialogs, clock, taskbar, locale, version}};
};

std::string HelpText() {
  std::string text;
  // Every help line, the last one included, ends with CRLF.
  for (const char* line : texts::kHelpLines) text += std::string(line) + "\r\n";
  return text;
}

TEST_F(CommandsTest, HelpInAnyCaseAndWithSpaces) {
  // "1+help" shows that the command word is taken after the last operator, and the help text
  // follows the whole typed line.
  for (const std::string line : {"help", "Help", "  HELP  ", "1+help"}) {
    SCOPED_TRACE(line);
    pad.Clear();
    EXPECT_EQ(RunLine(line), line + "\r\n" + HelpText());
    EXPECT_EQ(pad.CaretPos(), pad.Text().size());
  }
}

// What each line writes behind itself; "" means nothing is written.
TEST_F(CommandsTest, NotACommandRule) {
  struct Case {
    std::string line, written;
  } cases[] = {
      {"help me", kQuote + "help me" + kQuote + kMessage + "\r\n"},
      {"sqrt", kQuote + "sqrt" + kQuote + kMessage + "\r\n"},
      {"  foo  ", kQuote + "foo" + kQuote + kMessage + "\r\n"},
      {"1+Abc", kQuote + "Abc" + kQuote + kMessage + "\r\n"},
      {"SQRT", ""},
      {"PI", ""},
      {"Pi", kQuote + "Pi" + kQuote + kMessage + "\r\n"},
      {"3.5", ""},
      {"1e5", ""},
      {"-", ""},
      {"1+2", ""},
      {"", ""},
      {"   ", ""},
      {"setfont", ""},
      {"SetFont", ""},
      {"bkcolor", ""},
      {"BackColor", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("line '" + c.line + "'");
    // Each case starts from an empty pad, so no earlier case's output is read back.
    pad.Clear();
    // A line above ends with a close mark so that nothing earlier is read.
    Type("\xA1\xCB\r\n");
    // Upper-case SQRT and PI pass silently while "Pi" is complained about. A multi-word line is
    // quoted whole but trimmed, and "1+Abc" quotes only the token after the operator.
    EXPECT_EQ(RunLine(c.line), "\xA1\xCB\r\n" + c.line + "\r\n" + c.written);
  }
}

TEST_F(CommandsTest, EnterBelowAComplaintQuotesItsLastToken) {
  RunLine("help me");
  const std::string complaint = kQuote + "help me" + kQuote + kMessage;
  // The complaint carries no close mark: the next Enter reads it back.
  PressEnter();
  // The empty line's Enter reads the complaint line back as one token and complains about it
  // again.
  EXPECT_EQ(pad.Text(), "help me\r\n" + complaint + "\r\n\r\n" + kQuote + complaint + kQuote + kMessage + "\r\n");
}

TEST_F(CommandsTest, ClearTakesTheTokenAfterTheLastOperator) {
  Type("12+3=15\r\n");
  // "clear" after an operator empties the whole pad, earlier lines included, and leaves the caret
  // at 0.
  EXPECT_EQ(RunLine("1+clear"), "");
  EXPECT_EQ(pad.CaretPos(), 0u);
  EXPECT_EQ(RunLine("CLEAR"), "");
}

TEST_F(CommandsTest, CloseWords) {
  for (const std::string word : {"exit", "Quit", "CLOSE"}) {
    SCOPED_TRACE(word);
    window.closeRequested = false;
    RunLine(word);
    EXPECT_TRUE(window.closeRequested);
  }
  window.closeRequested = false;
  // Only whole words close the window: "closed" does not.
  RunLine("closed");
  EXPECT_FALSE(window.closeRequested);
}

TEST_F(CommandsTest, EmptyPadDoesNothing) {
  // Raw key events with no insertion, including an equals key up, must neither read nor write
  // anything, open any dialog, or move the caret.
  form.Memo1KeyDown(kVkReturn);
  form.Memo1KeyUp(kVkReturn);
  form.Memo1KeyUp(kVkEquals);
  EXPECT_EQ(pad.Text(), "");
  EXPECT_EQ(dialogs.fontDialogs + dialogs.colorDialogs, 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(CommandsTest, OtherKeysRunNoCommand) {
  Type("help");
  // Only Enter runs a command, so key events for other keys leave the typed word alone.
  form.Memo1KeyDown('H');
  form.Memo1KeyUp('H');
  EXPECT_EQ(pad.Text(), "help");
}

TEST_F(CommandsTest, SetFontRunsBeforeTheLineBreakAndWritesNothing) {
  PadFont picked;
  picked.name = "\xCB\xCE\xCC\xE5";  // 宋体
  picked.height = -21;
  picked.color = 0x0000FF00;
  picked.style = fsBold | fsItalic;
  picked.charset = 134;
  dialogs.pickFont = &picked;
  // The dialog saw "setfont" without a line break, so the command ran on key down before the pad's
  // own insertion, and only that line break follows the word.
  EXPECT_EQ(RunLine("setfont"), "setfont\r\n");
  EXPECT_EQ(dialogs.fontDialogs, 1);
  EXPECT_EQ(dialogs.padAtDialog, "setfont");
  EXPECT_EQ(pad.Font().name, picked.name);
  EXPECT_EQ(pad.Font().height, -21);
  EXPECT_EQ(pad.Font().color, 0x0000FF00u);
  EXPECT_EQ(pad.Font().style, fsBold | fsItalic);
  EXPECT_EQ(pad.Font().charset, 134);
  EXPECT_EQ(dialogs.colorDialogs, 0);
}

TEST_F(CommandsTest, CancelledDialogsChangeNothing) {
  PadFont font;
  font.name = "Fixedsys";
  pad.SetFont(font);
  pad.SetBackColor(0x00123456);
  // With no font or colour to hand back, each dialog opens once. The pad keeps its font, including
  // the height its font carried, and its background colour.
  RunLine("SETFONT");
  RunLine("bkcolor");
  EXPECT_EQ(dialogs.fontDialogs, 1);
  EXPECT_EQ(dialogs.colorDialogs, 1);
  EXPECT_EQ(pad.Font().name, "Fixedsys");
  EXPECT_EQ(pad.Font().height, -16);
  EXPECT_EQ(pad.BackColor(), 0x00123456u);
}

TEST_F(CommandsTest, BackColorWords) {
  const Color picked = 0x00804020;
  dialogs.pickColor = &picked;
  for (const std::string word : {"backcolor", "BkColor"}) {
    SCOPED_TRACE(word);
    pad.Clear();
    pad.SetBackColor(0);
    // The trailing space is kept in what the dialog saw, and the word still counts as a command.
    RunLine(word + " ");
    EXPECT_EQ(dialogs.padAtDialog, word + " ");
    EXPECT_EQ(pad.BackColor(), picked);
  }
  EXPECT_EQ(dialogs.fontDialogs, 0);
}

TEST_F(CommandsTest, FullScreenStepsInOrderAndKeepsTheCaret) {
  Type("1+2\r\nfullscreen");
  form.Memo1KeyDown(kVkReturn);
  pad.Enter();
  const std::size_t caret = pad.CaretPos();
  form.Memo1KeyUp(kVkReturn);
  // The four bounds are saved before the border changes. Focus and caret come last because
  // rebuilding the border drops the caret (see LoggingWindow); they put it back where Enter left
  // it.
  EXPECT_EQ(log, (Log{"write FrmTop", "write FrmLeft", "write FrmHeight", "write FrmWidth", "border none", "maximized",
                      "hide taskbar", "focus", "caret " + std::to_string(caret)}));
  EXPECT_EQ(pad.CaretPos(), caret);
  EXPECT_EQ(window.windowState, WindowState::Maximized);
  EXPECT_FALSE(taskbar.visible);
  // The stored values are the window's bounds from before the switch; the revert test below reads
  // these same numbers back.
  EXPECT_EQ(Stored(registry, "FrmTop"), "177");
  EXPECT_EQ(Stored(registry, "FrmWidth"), "575");
}

TEST_F(CommandsTest, FullScreenTwiceSavesOnce) {
  RunLine("FullScr");
  window.top = 0;  // the maximized place must not be stored
  log.clear();
  RunLine("FULLSCREEN");
  // A second full-screen switch does nothing at all: no write of the maximised place, no border
  // change and no taskbar call.
  EXPECT_TRUE(log.empty()) << log.front();
  EXPECT_EQ(Stored(registry, "FrmTop"), "177");
}

TEST_F(CommandsTest, RevertStepsInOrderAndRestoresTheBounds) {
  RunLine("fullscreen");
  window.top = window.left = 0;
  window.height = 768;
  window.width = 1024;
  window.moves.clear();
  Type("rev");
  form.Memo1KeyDown(kVkReturn);
  pad.Enter();
  const std::size_t caret = pad.CaretPos();
  log.clear();
  form.Memo1KeyUp(kVkReturn);
  // The window is restored and the caret put back before the stored bounds are read. The bounds
  // are then applied in the same order as they were read.
  EXPECT_EQ(log, (Log{"show taskbar", "border sizeable", "normal", "focus", "caret " + std::to_string(caret),
                      "read FrmTop", "read FrmLeft", "read FrmHeight", "read FrmWidth"}));
  EXPECT_EQ(window.moves, (std::vector<std::string>{"Top", "Left", "Height", "Width"}));
  EXPECT_EQ(window.top, 177);
  EXPECT_EQ(window.width, 575);
  EXPECT_TRUE(taskbar.visible);
}

TEST_F(CommandsTest, RevertInNormalModeReloadsTheStoredBounds) {
  // Revert also works without full screen: it shows the taskbar and applies whatever bounds are
  // stored.
  registry.keys[kKey] = {{"FrmTop", 10}, {"FrmLeft", 20}, {"FrmHeight", 300}, {"FrmWidth", 400}};
  RunLine("Revert");
  EXPECT_EQ(taskbar.calls, (std::vector<std::string>{"show"}));
  EXPECT_EQ(window.windowState, WindowState::Normal);
  EXPECT_EQ(window.borderStyle, BorderStyle::Sizeable);
  EXPECT_EQ((std::vector<int>{window.top, window.left, window.height, window.width}),
            (std::vector<int>{10, 20, 300, 400}));
}

// The key made at the first start holds no position until the first save.
TEST_F(CommandsTest, RevertWithoutStoredBoundsReachesTheCaller) {
  ASSERT_TRUE(registry.KeyExists(kKey));
  window.borderStyle = BorderStyle::None;
  taskbar.visible = false;
  Type("rev");
  form.Memo1KeyDown(kVkReturn);
  pad.Enter();
  try {
    // A key with no values makes the first read throw out of the key-up handler. By then the
    // taskbar, border, window state and caret are already restored, and no bounds have been
    // applied.
    form.Memo1KeyUp(kVkReturn);
    FAIL() << "no error";
  } catch (const SettingsStoreError& error) {
    EXPECT_STREQ(error.what(), "Failed to get data for 'FrmTop'");
  }
  EXPECT_TRUE(taskbar.visible);
  EXPECT_EQ(window.borderStyle, BorderStyle::Sizeable);
  EXPECT_EQ(window.windowState, WindowState::Normal);
  EXPECT_EQ(pad.CaretPos(), pad.Text().size());
  EXPECT_TRUE(window.moves.empty());
}

TEST_F(CommandsTest, FullScreenWithoutSettingsKeyStillSwitches) {
  // Without the settings key, both switches still happen, nothing is moved, and no key is created.
  registry.keys.clear();
  RunLine("fullscreen");
  EXPECT_EQ(window.borderStyle, BorderStyle::None);
  RunLine("revert");
  EXPECT_EQ(window.borderStyle, BorderStyle::Sizeable);
  EXPECT_TRUE(window.moves.empty());
  EXPECT_TRUE(registry.keys.empty());
}

// 2026年12月7日 星期一 9:05:07 ∷ and its parts.
const std::string kDate =
    "2026\xC4\xEA"
    "12\xD4\xC2"
    "7\xC8\xD5 ";
const std::string kMonday = "\xD0\xC7\xC6\xDA\xD2\xBB";
// This is the same close-mark byte pair that NotACommandRule types to stop the read-back, preceded
// by a space.
const std::string kEnding = " \xA1\xCB";

TEST_F(CommandsTest, DateAndTimeLines) {
  struct Case {
    std::string line, label, value;
  } cases[] = {
      {"DateTime", "\xB5\xB1\xC7\xB0\xC8\xD5\xC6\xDA\xCA\xB1\xBC\xE4\xA3\xBA", kDate + kMonday + " 9:05:07" + kEnding},
      {"now", "\xB5\xB1\xC7\xB0\xC8\xD5\xC6\xDA\xCA\xB1\xBC\xE4\xA3\xBA", kDate + kMonday + " 9:05:07" + kEnding},
      {"date", "\xB5\xB1\xC7\xB0\xC8\xD5\xC6\xDA\xA3\xBA", kDate + kEnding},  // two spaces before the mark
      {"Week", "\xBD\xF1\xCC\xEC\xCA\xC7\xA3\xBA", kMonday + kEnding},
      {"TIME", "\xB5\xB1\xC7\xB0\xCA\xB1\xBC\xE4\xA3\xBA", "9:05:07" + kEnding},
      {"date-time", "\xB5\xB1\xC7\xB0\xCA\xB1\xBC\xE4\xA3\xBA", "9:05:07" + kEnding},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    pad.Clear();
    // Each command writes a label line and then a value line, each ending with CRLF; "date-time"
    // gets the same output as "time".
    EXPECT_EQ(RunLine(c.line), c.line + "\r\n" + c.label + "\r\n" + c.value + "\r\n");
  }
}

TEST_F(CommandsTest, DateTimeReadsTheClockTwice) {
  clock.readings = {{2026, 12, 7, 2, 23, 59, 59}, {2026, 12, 8, 3, 0, 0, 0}};
  RunLine("datetime");
  EXPECT_EQ(clock.next, 2u);
  // The date part comes from the first reading and the time from the second, so two reads across
  // midnight combine the earlier day with the later time.
  EXPECT_NE(pad.Text().find(kDate + kMonday + " 0:00:00" + kEnding + "\r\n"), std::string::npos) << pad.Text();
}

TEST_F(CommandsTest, LongTimeFormats) {
  const std::string am = "\xC9\xCF\xCE\xE7", pm = "\xCF\xC2\xCE\xE7";  // 上午, 下午
  struct Case {
    bool leadingZero;
    std::string separator;
    bool twelveHour;
    std::string am, pm;
    bool markFirst;
    int hour, minute, second;
    std::string expected;
  } cases[] = {
      {false, ":", false, "", "", false, 9, 5, 7, "9:05:07"},
      {true, ":", false, "", "", false, 9, 5, 7, "09:05:07"},
      {false, ".", false, "", "", false, 23, 59, 0, "23.59.00"},
      {false, "", false, "", "", false, 0, 0, 0, "0:00:00"},
      {false, ":", true, "AM", "PM", false, 0, 5, 7, "12:05:07 AM"},
      {false, ":", true, "AM", "PM", false, 11, 59, 59, "11:59:59 AM"},
      {false, ":", true, "AM", "PM", false, 12, 0, 0, "12:00:00 PM"},
      {true, ":", true, "AM", "PM", false, 13, 5, 7, "01:05:07 PM"},
      {false, ":", true, am, pm, true, 9, 5, 7, am + " 9:05:07"},
      {false, ":", true, am, pm, true, 21, 5, 7, pm + " 9:05:07"},
      {false, ":", true, "", "", false, 9, 5, 7, "9:05:07 am"},
      {false, ":", true, "", "", true, 21, 5, 7, "pm 9:05:07"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // The cases show that an empty separator falls back to ":", and that in 12-hour form 0 shows
    // as 12 AM and 12 as PM. Empty marks fall back to lower-case am/pm, and `markFirst` puts the
    // mark before the time.
    locale.timeFormat = {c.leadingZero, c.separator, c.twelveHour, c.am, c.pm, c.markFirst};
    clock.readings = {{2026, 12, 7, 2, c.hour, c.minute, c.second}};
    pad.Clear();
    RunLine("time");
    // The search starts before the trailing CRLF, so the suffix is the whole last line.
    EXPECT_EQ(pad.Text().substr(pad.Text().rfind("\r\n", pad.Text().size() - 3) + 2), c.expected + kEnding + "\r\n");
  }
}

TEST_F(CommandsTest, WeekDayNames) {
  const std::vector<std::string> names = {
      "\xD0\xC7\xC6\xDA\xCC\xEC", "\xD0\xC7\xC6\xDA\xD2\xBB", "\xD0\xC7\xC6\xDA\xB6\xFE", "\xD0\xC7\xC6\xDA\xC8\xFD",
      "\xD0\xC7\xC6\xDA\xCB\xC4", "\xD0\xC7\xC6\xDA\xCE\xE5", "\xD0\xC7\xC6\xDA\xC1\xF9"};
  // Days 1 to 7 map to names[day-1]; days outside that range give empty text.
  for (int day = 1; day <= 7; ++day) EXPECT_EQ(form.WeekDayName(day), names[day - 1]) << day;
  EXPECT_EQ(form.WeekDayName(0), "");
  EXPECT_EQ(form.WeekDayName(8), "");
}

TEST_F(CommandsTest, OutputLandsAtTheEndWhateverTheCaret) {
  Type("week\r\nabc");
  pad.SetCaretPos(4);
  PressEnter();
  // Enter splits the line at the caret, yet the output is written after "abc" at the pad's end.
  // Here the value line carries no closing CRLF.
  EXPECT_EQ(pad.Text(), "week\r\n\r\nabc\r\n\xBD\xF1\xCC\xEC\xCA\xC7\xA3\xBA\r\n" + kMonday + kEnding);
  EXPECT_EQ(pad.CaretPos(), pad.Text().size());
}

}  // namespace
}  // namespace numbrook
