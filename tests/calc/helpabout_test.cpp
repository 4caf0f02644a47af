// The help and about texts: their exact GBK bytes, checked against the
// readable texts through the system's code page 936 converter, and where they
// land in the pad.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/CalcForm.h"
#include "calc/CommandTexts.h"
#include "platform/GbkText.h"
#include "headless/MemoryHost.h"
#include "headless/MemoryPad.h"
#include "headless/MemorySettingsStore.h"

namespace numbrook {
namespace {

// Kept as raw bytes and compared directly against the pad text. The help's last line must end with
// it, and the about text must never contain it.
const std::string kCloseMark = "\xA1\xCB";

// Throws instead of returning a partial result, so a table line that cannot be converted stops the
// test and names its text, rather than being compared as garbage.
std::string Gbk(const std::string& utf8) {
  std::string out;
  if (!Utf8ToGbk(utf8, out)) throw std::runtime_error("not convertible: " + utf8);
  return out;
}

// One expected line. The readable text gives the content after conversion, and the byte count is
// checked on its own with strlen. For example, "PI：圆周率." is 11 bytes: three ASCII characters at
// one byte each, plus four double-byte characters.
struct Line {
  const char* utf8;
  std::size_t bytes;  // GBK length
};

const Line kHelp[40] = {
    {"================================================", 48},
    {"1、使用方法:", 12},
    {"键入数学表达式后,键入\"=\"，系统自动输出计算结果;", 47},
    {"一个表达式可以一行输入,也可以多行输入:", 38},
    {"表达式可以是加(+),减(-),乘(*),除(/),括号(),以及系统支持的数学函数的任意组合.", 76},
    {"键入系统命令后，按回车键即可执行系统命令。不区分大小写.", 55},
    {"", 0},
    {"2、系统命令:", 12},
    {"Clear：清除屏幕.", 16},
    {"Quit/Exit/Close：退出系统.", 26},
    {"Help：帮助系统.", 15},
    {"FullScreen/FullScr：窗口最大化.", 31},
    {"Revert/Rev：窗口还原为原来的大小.", 33},
    {"DateTime/Now：返回当前日期时间,包含星期.", 40},
    {"About：关于软件。", 17},
    {"SetFont：设置窗口的字体,系统自动记忆设置后的字体.", 49},
    {"BackColor/BkColor：设置窗口的背景颜色,系统自动记忆设置后的颜色.", 63},
    {"", 0},
    {"3、系统支持的数学函数：", 23},
    {"PI ! ^ % SQR SQRT INT/TRUNC ROUND ABS FRAC SIN COS TAN ARCSIN ARCCOS ARCTAN LN LOG2 LOG10", 89},
    {"PI：圆周率.", 11},
    {"Exp！：计算Exp(表达式)的阶乘.", 29},
    {"Exp1^Exp2：计算Exp1的Exp2次方.", 30},
    {"Exp1%Exp2：计算Exp1除以Exp2后的余数.", 36},
    {"Sqr(Exp)：计算Exp的平方.", 24},
    {"Sqrt(Exp)：计算Exp的平方根.", 27},
    {"Int(Exp)/Trunc(Exp)：把Exp截断取整.", 35},
    {"Round(Exp)：把Exp四舍五入.", 26},
    {"Abs(Exp)：取Exp的绝对值.", 24},
    {"Frac(Exp)：取Exp的小数部分.", 27},
    {"Sin(Exp)：求Exp的正玄.", 22},
    {"Cos(Exp)：求Exp的余玄.", 22},
    {"Tan(Exp)：求Exp的正切.", 22},
    {"ArcSin(Exp)：求Exp的反正玄.", 27},
    {"ArcCos(Exp)：求Exp的反余玄.", 27},
    {"ArcTan(Exp)：求Exp的反正切.", 27},
    {"Ln(Exp)：求Exp的自然对数.", 25},
    {"Log2(Exp)：求Exp的以2为低的对数.", 32},
    {"Log10(Exp)：求Exp的以10为低的对数.", 34},
    {"================================================∷", 50},
};

// Line 2 is followed by the version text.
const Line kAbout[9] = {
    {"软件名称：柚石文本计算器", 24},
    {"软件版本：", 10},
    {"", 0},
    {"文件大小：420KB", 15},
    {"操作系统：Win9X/Me/NT/2000/XP/2003", 34},
    {"出品单位：柚石软件工作室", 24},
    {"", 0},
    {"官方主页：http://www.numbrook.example", 37},
    {"电子邮件：support#numbrook.example (@替换#)", 43},
};

// Splits on CR LF only. A text ending in a line break yields a final empty entry, so 40 terminated
// lines give 41 entries and an empty text gives one empty entry.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
    lines.push_back(text.substr(start, at - start));
  lines.push_back(text.substr(start));
  return lines;
}

// The loop bounds match the array sizes, 40 and 9. The trace numbers lines from 1, as the failure
// messages do.
TEST(HelpAboutTexts, BytesMatchTheTexts) {
  for (std::size_t i = 0; i < 40; ++i) {
    SCOPED_TRACE("help line " + std::to_string(i + 1) + ": " + kHelp[i].utf8);
    EXPECT_EQ(texts::kHelpLines[i], Gbk(kHelp[i].utf8));
    EXPECT_EQ(std::strlen(texts::kHelpLines[i]), kHelp[i].bytes);
  }
  for (std::size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE("about line " + std::to_string(i + 1) + ": " + kAbout[i].utf8);
    EXPECT_EQ(texts::kAboutLines[i], Gbk(kAbout[i].utf8));
    EXPECT_EQ(std::strlen(texts::kAboutLines[i]), kAbout[i].bytes);
  }
}

// Every host piece is declared before `form`, and members are built in declaration order, so each
// one exists when the form's CalcHost is built from them.
class HelpAboutTest : public ::testing::Test {
 protected:
  MemoryPad pad;
  MemoryWindow window;
  MemoryTimer timer;
  MemorySettingsStore registry;
  MemoryDialogs dialogs;
  FixedClock clock;
  MemoryTaskbar taskbar;
  FixedLocale locale;
  FixedVersionInfo version;
  TCalcForm form{CalcHost{window, pad, timer, registry, dialogs, clock, taskbar, locale, version}};
};

TEST_F(HelpAboutTest, HelpEndsWithTheCloseMarkOnAFreshLine) {
  form.WriteHelpText();
  const std::vector<std::string> lines = Lines(pad.Text());
  ASSERT_EQ(lines.size(), 41u);  // 40 lines and the empty last line
  for (std::size_t i = 0; i < 40; ++i) EXPECT_EQ(lines[i].size(), kHelp[i].bytes) << "line " << i + 1;
  EXPECT_EQ(lines[0], std::string(48, '='));
  EXPECT_EQ(lines[39], std::string(48, '=') + kCloseMark);
  EXPECT_EQ(lines[40], "");
  // However much was written, the caret ends past the last byte.
  EXPECT_EQ(pad.CaretPos(), pad.Text().size());
  // The mark must not stand anywhere else, or a later capture would stop early.
  EXPECT_EQ(pad.Text().find(kCloseMark), pad.Text().size() - 4);
}

TEST_F(HelpAboutTest, HelpBelowAnUnfinishedLineOrWithTheCaretHigherUp) {
  pad.SetText("1+2=3\r\nabc");
  // The caret is put inside the first line to show that the help is not inserted at the caret. It
  // is appended at the end, and the caret moves there.
  pad.SetCaretPos(2);
  form.WriteHelpText();
  // Appended behind "abc"; the empty line 7 then leaves the pad on an empty
  // last line, which line 8 takes over, so from there on every line ends
  // with a line break and line 7 does not show.
  std::vector<std::string> expected = {"1+2=3", "abc"};
  for (std::size_t i = 0; i < 40; ++i)
    if (i != 6) expected.push_back(texts::kHelpLines[i]);
  expected.push_back("");
  EXPECT_EQ(Lines(pad.Text()), expected);
  EXPECT_EQ(pad.CaretPos(), pad.Text().size());
}

TEST_F(HelpAboutTest, AboutLinesWithAndWithoutVersion) {
  // Runs once with a version and once with an empty one. The pad is cleared before each round, so
  // both rounds count nine lines plus the empty entry after the last break.
  for (const std::string v : {"1.1.0.95", ""}) {
    SCOPED_TRACE("version '" + v + "'");
    version.version = v;
    pad.Clear();
    form.WriteAboutText();
    const std::vector<std::string> lines = Lines(pad.Text());
    ASSERT_EQ(lines.size(), 10u);
    for (std::size_t i = 0; i < 9; ++i)
      EXPECT_EQ(lines[i], Gbk(kAbout[i].utf8) + (i == 1 ? v : "")) << "line " << i + 1;
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(pad.Text().find(kCloseMark), std::string::npos);
  }
}

}  // namespace
}  // namespace numbrook
