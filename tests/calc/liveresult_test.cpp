// The live result: what the window's tip and `numbrook-pad --preview` show,
// a table of what is and is not previewed, and the property that defines it
// (the preview is what "=" then writes) on random pads and on the key-script
// fuzzer's kept corpus.
#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "calc/CalcForm.h"
#include "engine/Calculator.h"
#include "headless/KeyStroke.h"
#include "headless/LiveResultCheck.h"
#include "headless/PadSession.h"
#include "platform/GbkText.h"

namespace numbrook {
namespace {

// Pads in UTF-8 with "\n" for CR LF; "|" marks the caret (else the end).
void Preset(PadSession& session, const std::string& utf8) {
  std::string plain;
  for (char c : utf8) plain += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string text;
  ASSERT_TRUE(Utf8ToGbk(plain, text)) << utf8;
  const std::size_t caret = text.find('|');
  if (caret != std::string::npos) text.erase(caret, 1);
  session.pad.SetText(text);
  session.pad.SetCaretPos(caret == std::string::npos ? text.size() : caret);
}

// 1+ on each of `lines` lines, then 1.
std::string SumOverLines(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += "1+\n";
  return text + "1";
}

std::string Sum(std::size_t bytes) {
  std::string text = "1";
  while (text.size() + 2 <= bytes) text += "+1";
  return text;
}

TEST(LiveResultTest, WhatIsPreviewed) {
  struct Case {
    const char* name;
    std::string pad;
    const char* shown;
  } cases[] = {
      {"a sum", "1+2", "= 3"},
      {"fifteen significant digits, as \"=\" writes them", "1/3", "= 0.333333333333333"},
      {"a constant alone", "pi", "= 3.14159265358979"},
      {"a function", "sqrt(16)", "= 4"},
      {"a factorial", "5!", "= 120"},
      {"an expression over two lines", "1+\n2", "= 3"},
      {"text after the caret on its line belongs to the expression", "2*|3+1", "= 7"},
      {"the caret's line after an earlier result", "1+2=3\n3*4", "= 12"},
      {"after a close mark on the same line", "7+∷2*3", "= 6"},
      {"display command words on earlier lines are dropped", "FullScreen\nsetfont\n1+2", "= 3"},
      {"after Chinese text closed by ∷", "小计∷1+2", "= 3"},
      {"after a Chinese result line of the calculator", "1/0\n表达式非法！∷=\n2*3", "= 6"},
      // Nothing where "=" would write nothing but the number itself.
      {"a lone number", "5", ""},
      {"a lone number with a sign", "-5", ""},
      {"a lone number with signs", "+-2.5", ""},
      {"a lone number on the second line", "\n 7 ", ""},
      // Nothing where "=" would write an error or a message.
      {"division by zero", "1/0", ""},
      {"an unmatched parenthesis", "(1+2", ""},
      {"empty parentheses", "()", ""},
      {"two operands without an operator", "1\n2", ""},
      {"an overflow", "10^5000", ""},
      {"rejected text", "(1+2)x", ""},
      {"Chinese text before the expression", "合计：1+2", ""},
      {"a Chinese line before the expression", "价格\n1+2", ""},
      {"a command word", "help", ""},
      {"a command word in the expression", "1+clear", ""},
      {"an equals sign on the caret's line", "1=2+3", ""},
      {"the caret right behind a written result", "1+2=3", ""},
      {"the empty line a result leaves", "1+2=3\n", ""},
      {"blanks only", "  \n ", ""},
      {"an empty pad", "", ""},
      // The bound: a longer region is not evaluated.
      {"the longest region previewed", Sum(kPreviewRegionLimit), "= 32768"},
      {"a region one term longer", Sum(kPreviewRegionLimit + 2), ""},
      {"a region over many lines within the bound", SumOverLines(10000), "= 10001"},
      {"a region over many lines past the bound: the reads stop", SumOverLines(20000), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PadSession session;
    session.Start();
    Preset(session, c.pad);
    EXPECT_EQ(GbkToUtf8(session.Form().LiveResult()), c.shown);
    EXPECT_EQ(TypeEqualsAgainstLiveResult(session), "");
  }
}

// Between the key press that parks a result and the release that writes it,
// a preview elsewhere changes neither what is parked nor the pad.
TEST(LiveResultTest, LeavesTheEqualsKeyAlone) {
  PadSession session;
  session.Start();
  Preset(session, "(1+2)x|\n9=9\n4*5");
  TCalcForm& form = session.Form();
  form.Memo1KeyPress(U'=');
  EXPECT_EQ(form.ResultText(), "3");
  session.pad.CtrlEnd();
  EXPECT_EQ(form.LiveResult(), "= 20");
  EXPECT_EQ(form.ResultText(), "3");
  EXPECT_EQ(form.RejectedText(), "x");
  session.pad.SetCaretPos(6);
  session.pad.Type("=");
  form.Memo1KeyUp(kVkEquals);
  EXPECT_EQ(GbkToUtf8(session.PadLines()), "(1+2)x=3\n9=9\n4*5\n“x”内容非法，不执行！∷\n");
}

// Random pads: lines of random expressions, some with "=" and a result
// behind them, between lines of the other things a pad holds, with the caret
// at every place the editing keys reach.
class RandomPads {
 public:
  std::string Pad() {
    std::string pad;
    for (int lines = Below(4) + 1; lines > 0; --lines) {
      if (Below(10) < 7) {
        pad += Expression(2);
        if (Below(3) == 0) pad += "=" + std::to_string(Below(100));
      } else {
        const char* const other[] = {"", "  ", "x", "合计：", "小计∷", "clear", "help", "表达式非法！∷=", "癪2", "1=2"};
        pad += other[Below(std::size(other))];
      }
      pad += "\n";
    }
    pad.resize(pad.size() - Below(2));  // the last line break, or not
    return pad;
  }

 private:
  int Below(std::size_t n) { return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, n - 1)(random_)); }

  std::string Term(int depth) {
    const char* const numbers[] = {"0", "1", "2", "3", "7.5", "12", "1e3", "0.1", "pi"};
    switch (depth > 0 ? Below(8) : 0) {
      case 1: return "(" + Expression(depth - 1) + ")";
      case 2: return "sqrt(" + Expression(depth - 1) + ")";
      case 3: return "sin(" + Expression(depth - 1) + ")";
      case 4: return Term(depth - 1) + "!";
      case 5: return "-" + Term(depth - 1);
      default: return numbers[Below(std::size(numbers))];
    }
  }

  std::string Expression(int depth) {
    const char* const operators[] = {"+", "-", "*", "/", "^", "%", " + ", "+\n"};
    std::string text = Term(depth);
    for (int n = Below(4); n > 0; --n) text += operators[Below(std::size(operators))] + Term(depth);
    return text;
  }

  std::mt19937 random_{20};
};

TEST(LiveResultTest, IsWhatEqualsWritesOnRandomPads) {
  RandomPads pads;
  int carets = 0, shown = 0;
  for (int round = 0; round < 300; ++round) {
    PadSession probe;
    Preset(probe, pads.Pad());
    const std::string text = probe.pad.Text();
    std::vector<std::size_t> places{0};
    while (places.back() < text.size()) places.push_back(probe.pad.NextStop(places.back()));
    for (std::size_t caret : places) {
      PadSession session;
      session.Start();
      session.pad.SetText(text);
      session.pad.SetCaretPos(caret);
      ++carets;
      shown += !session.Form().LiveResult().empty();
      EXPECT_EQ(TypeEqualsAgainstLiveResult(session), "") << GbkToUtf8(text) << " at " << caret;
    }
  }
  // Results are shown often enough for the property to mean something.
  EXPECT_GT(shown, carets / 40) << carets;
}

// Every input the key-script fuzzer kept, typed with the check at each "=".
TEST(LiveResultTest, IsWhatEqualsWritesOnTheFuzzCorpus) {
  const std::string folder = std::string(NUMBROOK_SOURCE_DIR) + "/fuzz/corpus/keyscript_fuzz";
  DIR* dir = opendir(folder.c_str());
  ASSERT_NE(dir, nullptr) << folder;
  std::vector<std::string> names;
  while (const dirent* entry = readdir(dir))
    if (entry->d_name[0] != '.') names.push_back(entry->d_name);
  closedir(dir);
  int checked = 0;
  for (const std::string& name : names) {
    std::ifstream file(folder + "/" + name, std::ios::binary);
    std::string input((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<KeyStroke> strokes;
    std::string error;
    // Raw-pad inputs (0xFF first) are not UTF-8 and fail here.
    if (!ParseKeyScript(input, strokes, error)) continue;
    PadSession session;
    session.Start();
    for (const KeyStroke& stroke : strokes) {
      if (session.pad.Size() > (16u << 10)) break;
      if (stroke.key == Key::Char && stroke.character == U'=') {
        ++checked;
        const std::string failure = TypeEqualsAgainstLiveResult(session);
        ASSERT_EQ(failure, "") << name << ": " << GbkToUtf8(session.PadLines());
        if (session.window.closeRequested) break;
      } else if (!session.Stroke(stroke)) {
        break;
      }
    }
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace numbrook
