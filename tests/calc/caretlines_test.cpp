// The key handlers read only the lines before the caret that the capture
// needs (CaptureLines): on random pads and carets, every outcome must be the
// one the whole text gives.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "calc/CalcForm.h"
#include "engine/Calculator.h"
#include "engine/Capture.h"
#include "headless/MemoryPad.h"

namespace numbrook {
namespace {

// Pieces of pads: numbers, operators, "=", the close mark, Chinese text (one
// character with "^" as its trail byte), a lone lead byte, words, blanks, line
// breaks (also lone CR and LF), and a long line.
const std::vector<std::string> kPieces = {
    "1",     "23",   "4.5", "+",    "-",     "*",    "/",     "^",    "(",        ")",         "!",
    "%",     "=",    "=",   " ",    "  ",    "\r\n", "\r\n",  "\r\n", "\xA1\xCB", "\xC4\xE3",  "\xBA\xC3",
    "\x81^", "\xA1", "abc", "help", "sqrt(", "PI",   "clear", "\r",   "\n",       "1+2=3\r\n", "\xA1\xCB\r\n",
};

std::string RandomPad(std::mt19937& random) {
  std::string pad;
  const int pieces = std::uniform_int_distribution<int>(0, 60)(random);
  for (int i = 0; i < pieces; ++i) {
    if (random() % 60 == 0) {
      for (int term = 0; term < 500; ++term) pad += "1+";  // a long line
      continue;
    }
    pad += kPieces[random() % kPieces.size()];
  }
  return pad;
}

// The ends, line starts and ends, and anywhere.
std::vector<std::size_t> Carets(const std::string& pad, std::mt19937& random) {
  std::vector<std::size_t> carets = {0, pad.size()};
  for (std::size_t i = 0; i < pad.size(); ++i)
    if (pad[i] == '\n' || pad[i] == '\r') carets.push_back(i + (pad[i] == '\n'));
  for (int i = 0; i < 6; ++i) carets.push_back(random() % (pad.size() + 1));
  return carets;
}

std::string Show(const std::string& pad, std::size_t caret) {
  std::string shown;
  for (std::size_t i = 0; i <= pad.size(); ++i) {
    if (i == caret) shown += "|";
    if (i == pad.size()) break;
    const unsigned char c = static_cast<unsigned char>(pad[i]);
    if (c == '\r') {
      shown += "\\r";
    } else if (c == '\n') {
      shown += "\\n";
    } else if (c >= 0x80) {
      static const char hex[] = "0123456789ABCDEF";
      shown += std::string("\\x") + hex[c >> 4] + hex[c & 15];
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
}

TEST(CaptureLinesTest, RandomPadsGiveTheWholeTextsOutcomes) {
  std::mt19937 random(19);
  int cases = 0, partial = 0;
  for (int round = 0; round < 800; ++round) {
    const std::string text = RandomPad(random);
    for (const std::size_t caret : Carets(text, random)) {
      SCOPED_TRACE(Show(text, caret));
      MemoryPad pad;
      pad.SetText(text);
      pad.SetCaretPos(caret);
      const CaretLines read = CaptureLines(pad);
      // A stretch of the text from a line start, around the caret.
      const std::size_t from = caret - read.caret;
      ASSERT_LE(read.caret, caret);
      ASSERT_EQ(read.text, text.substr(from, read.text.size()));
      ASSERT_TRUE(from == 0 || text[from - 1] == '\n');
      ASSERT_EQ(read.fromPadStart, from == 0);
      partial += from > 0;
      ++cases;

      Tokens wholeTokens, readTokens;
      const EqualsOutcome whole = EvaluateBeforeCaret(text, caret, wholeTokens);
      const EqualsOutcome part = EvaluateBeforeCaret(read.text, read.caret, readTokens);
      ASSERT_EQ(part.rejected, whole.rejected);
      ASSERT_EQ(part.result, whole.result);
      ASSERT_EQ(part.lines, whole.lines);
      ASSERT_EQ(CommandWordBeforeCaret(read.text, read.caret), CommandWordBeforeCaret(text, caret));
      for (const bool commandMode : {false, true}) {
        TokenList wholeList, readList;
        std::string wholeRejected, readRejected;
        bool wholeThrew = false, readThrew = false;
        try {
          CaptureTokens(wholeList, text, caret, wholeRejected, commandMode);
        } catch (...) {
          wholeThrew = true;
        }
        try {
          CaptureTokens(readList, read.text, read.caret, readRejected, commandMode);
        } catch (...) {
          readThrew = true;
        }
        ASSERT_EQ(readThrew, wholeThrew) << commandMode;
        ASSERT_EQ(readList, wholeList) << commandMode;
        ASSERT_EQ(readRejected, wholeRejected) << commandMode;
      }

      ASSERT_EQ(pad.ByteBeforeCaret(), caret == 0 ? '\0' : text[caret - 1]);
      ASSERT_EQ(pad.LastLineEmpty(), text.empty() || (text.size() >= 2 && text.substr(text.size() - 2) == "\r\n"));
    }
  }
  // Most reads stop short of the pad's start: the comparison covers the cut.
  EXPECT_GT(partial, cases / 4) << partial << " of " << cases;
}

// Behind a long pad, the read reaches back over an expression of many lines
// to the line after the last "=" or behind the last close mark, and stays
// short; a pad with neither is read whole.
TEST(CaptureLinesTest, ReadsBackAsFarAsTheRegionNeeds) {
  std::string earlier;
  for (int i = 0; i < 1000; ++i) earlier += "1+1=2\r\n";
  struct Case {
    std::string pad;     // the caret at the end
    std::string region;  // the end of the read, from the region's line on
    bool whole;
  };
  const Case cases[] = {
      {earlier + "3+4", "1+1=2\r\n3+4", false},
      {earlier + "3+\r\n4+\r\n5+\r\n6+\r\n7", "1+1=2\r\n3+\r\n4+\r\n5+\r\n6+\r\n7", false},
      {earlier + "x\xA1\xCB\r\n2+3", "x\xA1\xCB\r\n2+3", false},
      {std::string(5000, 'x') + "\r\n1+\r\n2", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.region);
    MemoryPad pad;
    pad.SetText(c.pad);
    pad.CtrlEnd();
    const CaretLines read = CaptureLines(pad);
    EXPECT_EQ(read.caret, read.text.size());
    EXPECT_EQ(read.fromPadStart, c.whole);
    if (c.whole) continue;
    EXPECT_GE(read.text.size(), c.region.size());
    EXPECT_EQ(read.text.substr(read.text.size() - c.region.size()), c.region);
    EXPECT_LT(read.text.size(), c.region.size() + 200);
  }
}

}  // namespace
}  // namespace numbrook
