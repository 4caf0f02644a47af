// The equals key end to end: key scripts typed into the in-memory pad with the
// calculator's handlers attached, compared by the final pad text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/CalcForm.h"
#include "platform/GbkText.h"
#include "headless/KeyStroke.h"
#include "headless/PadSession.h"

namespace numbrook {
namespace {

// Pads are written in UTF-8 with "\n" for CR LF; in a starting pad "|" marks
// the caret (else it stands at the end).
std::string Gbk(const std::string& utf8) {
  std::string plain;
  for (char c : utf8) plain += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string out;
  EXPECT_TRUE(Utf8ToGbk(plain, out)) << utf8;
  return out;
}

void Preset(PadSession& session, const std::string& utf8) {
  std::string text = Gbk(utf8);
  const std::size_t caret = text.find('|');
  if (caret != std::string::npos) text.erase(caret, 1);
  session.pad.SetText(text);
  session.pad.SetCaretPos(caret == std::string::npos ? text.size() : caret);
}

void Type(PadSession& session, const std::string& script) {
  std::vector<KeyStroke> strokes;
  std::string error;
  ASSERT_TRUE(ParseKeyScript(script, strokes, error)) << error;
  session.Run(strokes);
}

std::string Lines(const PadSession& session) { return GbkToUtf8(session.PadLines()); }

struct ScriptCase {
  const char* name;
  const char* pad;  // starting pad
  const char* keys;
  const char* expected;
};

const ScriptCase kScripts[] = {
    // Typical results.
    {"result behind the equals sign", "", "1+2=", "1+2=3\n"},
    {"fifteen significant digits", "", "1/3=", "1/3=0.333333333333333\n"},
    {"power", "", "2^10=", "2^10=1024\n"},
    {"failure line", "", "1/0=", "1/0\n表达式非法！∷=\n"},
    {"rejected text line after the result", "", "(1+2)x=", "(1+2)x=3\n“x”内容非法，不执行！∷\n"},
    {"empty pad", "", "=", "表达式非法！∷\n=\n"},
    {"equals on the empty line below a result", "", "1+2==", "1+2=3\n=\n"},
    // What the capture reads.
    {"expression over two lines", "", "1+\n2=", "1+\n2=3\n"},
    {"two lines without an operator stay two operands", "", "1\n2=", "1\n2\n表达式非法或者系统不支持！∷=1\n"},
    {"second expression starts after the earlier result", "", "1+2=3*4=", "1+2=3\n3*4=12\n"},
    {"expression after a failure line", "", "1/0=2*3=", "1/0\n表达式非法！∷=\n2*3=6\n"},
    {"text behind the caret belongs to the expression", "", "1+2*3{Left}{Left}=", "1+2=7*3\n"},
    {"an equals sign on the caret's own line is no delimiter", "1=2+3", "=",
     "1=2+3\n表达式非法！∷=\n“1=2”内容非法，不执行！∷\n"},
    {"unmatched opening parenthesis", "", "(1+2=", "(1+2\n表达式非法！∴=\n"},
    {"close mark before the caret on the same line", "", "7+∷2*3=", "7+∷2*3=6\n"},
    {"about lines are read back and rejected", "软件名称：柚石文本计算器\n文件大小：420KB\n", "2*3=",
     "软件名称：柚石文本计算器\n文件大小：420KB\n2*3=6\n"
     "“软件名称：柚石文本计算器文件大小：420KB”内容非法，不执行！∷\n"},
    {"a not-a-command line is read back and rejected", "’hello’不是内部或外部命令,请键入 help 命令查看系统帮助信息\n",
     "1+1=",
     "’hello’不是内部或外部命令,请键入 help 命令查看系统帮助信息\n1+1=2\n"
     "“’hello’不是内部或外部命令,请键入 help 命令查看系统帮助信息”内容非法，不执行！∷\n"},
    // B0 5E: the trail byte is "^", yet the character is not cut in two.
    {"a character whose trail byte is a caret stays whole", "", "癪2=", "癪2=\n“癪2”内容非法，不执行！∷\n"},
    {"function words in any case", "", "Sqrt(16)=", "Sqrt(16)=4\n"},
    {"display command words are dropped silently", "FullScreen\nREV\nsetfont\nbkcolor\nBackColor\n",
     "1+2=", "FullScreen\nREV\nsetfont\nbkcolor\nBackColor\n1+2=3\n"},
    {"quit stays in the expression and fails it", "", "quit+1=", "quit+1\n表达式非法！∷=\n"},
    {"clear stays in the expression and fails it", "", "1+Clear=", "1+Clear\n表达式非法！∷=\n"},
    {"rejected parts run together", "", "abc+1+def=", "abc+1+def\n表达式非法！∷=\n“abcdef”内容非法，不执行！∷\n"},
    // The result goes behind the "=", every appended line to the end.
    {"equals in the middle of the pad", "1+2|\n9", "=", "1+2=3\n9\n"},
    {"equals in the middle with rejected text", "(1+2)x|\n9", "=", "(1+2)x=3\n9\n“x”内容非法，不执行！∷\n"},
    {"typing on after a result", "", "1+2=x{Backspace}4*5=", "1+2=3\n4*5=20\n"},
};

TEST(EqualsKeyTest, KeyScripts) {
  for (const ScriptCase& c : kScripts) {
    SCOPED_TRACE(c.name);
    PadSession session;
    session.Start();
    Preset(session, c.pad);
    Type(session, c.keys);
    EXPECT_EQ(Lines(session), c.expected);
    EXPECT_TRUE(session.reports.empty()) << session.reports.front().second;
  }
}

TEST(EqualsKeyTest, EqualsAnywhereLeavesTheCaretOnTheNewLastLine) {
  PadSession session;
  session.Start();
  Preset(session, "(1+2)x|\n9");
  Type(session, "=");
  EXPECT_EQ(session.pad.CaretPos(), session.pad.Text().size());
}

TEST(EqualsKeyTest, AppendLineAlwaysLandsAtTheEnd) {
  struct Case {
    const char* pad;
    const char* line;
    const char* expected;
  };
  const Case cases[] = {
      {"", "abc", "abc\n"},          {"x\n", "abc", "x\nabc\n"}, {"x", "abc", "x\nabc"},
      {"|x\ny", "abc", "x\ny\nabc"}, {"x", "", "x\n"},           {"", "", "\n"},
      {"x\n", "", "x\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pad) + " + " + c.line);
    PadSession session;
    Preset(session, c.pad);
    session.pad.Select(0, session.pad.CaretPos());
    session.Form().AppendLine(Gbk(c.line));
    EXPECT_EQ(Lines(session), c.expected);
    EXPECT_EQ(session.pad.CaretPos(), session.pad.Text().size());
    EXPECT_FALSE(session.pad.HasSelection());
  }
}

// A result computed by a key press whose release is not the "=" key waits
// for the next output step.
TEST(EqualsKeyTest, ResultWaitsForTheEqualsKeyRelease) {
  PadSession session;
  session.Start();
  Preset(session, "1+2");
  TCalcForm& form = session.Form();
  form.Memo1KeyDown(vk::kPacket);
  form.Memo1KeyPress(U'=');
  session.pad.Type("=");
  form.Memo1KeyUp(vk::kPacket);
  EXPECT_EQ(Lines(session), "1+2=");
  EXPECT_EQ(form.ResultText(), "3");
  form.Memo1KeyUp(kVkEquals);
  EXPECT_EQ(Lines(session), "1+2=3\n");
  EXPECT_EQ(form.ResultText(), "");
}

// The token list belongs to show..close; the equals key must not depend on it.
TEST(EqualsKeyTest, WorksBeforeShowAndAfterClose) {
  PadSession session;
  Type(session, "1+2=");
  EXPECT_EQ(Lines(session), "1+2=3\n");
  session.Start();
  session.Finish();
  Type(session, "2*3=");
  EXPECT_EQ(Lines(session), "1+2=3\n2*3=6\n");
}

}  // namespace
}  // namespace numbrook
