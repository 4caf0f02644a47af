// Capture of the expression before the caret, in expression and command
// mode. In the pad texts below, "|" marks the caret and is not part of the
// text; line breaks are CR LF.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/CalcError.h"
#include "engine/Capture.h"
#include "engine/NumberText.h"

namespace numbrook {
namespace {

const std::string kClose = "\xA1\xCB";  // the close mark

struct Pad {
  std::string text;
  std::size_t caret;
};

Pad Parse(const std::string& marked) {
  const std::size_t caret = marked.find('|');
  return {marked.substr(0, caret) + marked.substr(caret + 1), caret};
}

struct Case {
  std::string pad;
  TokenList tokens;
  std::string rejected;
};

TEST(CaptureTokens, ExpressionMode) {
  const Case cases[] = {
      {"1+2|", {"1", "+", "2"}, ""},
      {"  1 +  2  |", {"1", "+", "2"}, ""},
      {"1+\r\n2|", {"1", "+", "2"}, ""},       // over two lines
      {"1\r\n2|", {"1", "2"}, ""},             // lines join without an operator
      {"1+2=3\r\n4*5|", {"4", "*", "5"}, ""},  // starts after the line holding "="
      {"1+2=3\r\n|", {}, ""},                  // an empty line below a result
      {"1+2=3\r\n\r\n7|", {"7"}, ""},
      {"1+2=3\r\n4\r\n5=6\r\n7-8|", {"7", "-", "8"}, ""},
      {"1+2|*3", {"1", "+", "2", "*", "3"}, ""},  // the rest of the caret's line belongs to it
      {"1+2|*3\r\n4", {"1", "+", "2", "*", "3"}, ""},
      {"|1+2\r\n3", {"1", "+", "2"}, ""},
      {"1=2+3|", {"+", "3"}, "1=2"},                   // an "=" on the caret's own line is no delimiter
      {"abc" + kClose + "1+2|", {"1", "+", "2"}, ""},  // the close mark ends the scan
      {"1+2" + kClose + "|", {}, ""},
      {"9=\r\nx" + kClose + "1|", {"1"}, ""},
      {"abc+1+def|", {"+", "1", "+"}, "abcdef"},
      {"(1+2)x|", {"(", "1", "+", "2", ")"}, "x"},
      {"Sqrt(16)|", {"Sqrt", "(", "16", ")"}, ""},  // typed case is kept
      {"sin 30|", {}, "sin 30"},                    // one segment: no keyword, no number
      {"2pi|", {}, "2pi"},
      {"1e-5|", {"1e", "-", "5"}, ""},
      {"SetFont\r\n1+bkcolor+2|", {"1", "+", "+", "2"}, ""},  // dropped silently
      {"fullscreen fullscr\r\nrev\r\nREVERT BackColor|", {}, "fullscreen fullscrREVERT BackColor"},
      {"Clear\r\n1|", {"Clear", "1"}, ""},  // stays and makes the evaluation fail
      {"quit exit close|", {}, "quit exit close"},
      {"\xB1\xED(1)|", {"(", "1", ")"}, "\xB1\xED"},
      {"\x81^+1|", {"+", "1"}, "\x81^"},  // GBK character whose trail byte is "^"
      {"\x81^^2|", {"^", "2"}, "\x81^"},
      {"1^2|", {"1", "^", "2"}, ""},
      {"\x81", {}, "\x81"},             // a lone lead byte at the end (caret at 0)
      {"\x81+1|", {"+", "1"}, "\x81"},  // a lead byte without a valid trail stays byte-wise
  };
  for (const Case& c : cases) {
    const Pad pad = Parse(c.pad.find('|') == std::string::npos ? "|" + c.pad : c.pad);
    SCOPED_TRACE("pad '" + c.pad + "'");
    TokenList tokens{"stale"};
    std::string rejected = "stale";
    CaptureTokens(tokens, pad.text, pad.caret, rejected, false);
    EXPECT_EQ(c.tokens, tokens);
    EXPECT_EQ(c.rejected, rejected);
  }
}

TEST(CaptureTokens, CommandModeKeepsTheLastNonBlankToken) {
  const Case cases[] = {
      {"1+2|", {"2"}, ""},      {"Clear|", {"Clear"}, ""},     {"  Help  |", {"Help"}, ""},
      {"1+2=3\r\n  |", {}, ""}, {"abc\r\n  |", {"abc"}, ""},   {"x+ y \r\n|", {"y"}, ""},
      {"(date)|", {")"}, ""},   {"setfont|", {"setfont"}, ""}, {"", {}, ""},  // empty pad: nothing to read
  };
  for (const Case& c : cases) {
    const Pad pad = c.pad.empty() ? Pad{"", 0} : Parse(c.pad);
    SCOPED_TRACE("pad '" + c.pad + "'");
    TokenList tokens{"stale"};
    std::string rejected = "stale";
    CaptureTokens(tokens, pad.text, pad.caret, rejected, true);
    EXPECT_EQ(c.tokens, tokens);
    EXPECT_EQ("", rejected);
  }
}

TEST(CaptureTokens, EmptyPadInExpressionModeFails) {
  TokenList tokens;
  std::string rejected;
  EXPECT_THROW(CaptureTokens(tokens, "", 0, rejected, false), CalcError);
}

TEST(CaptureTokens, CaretBeyondTheTextIsTakenAsItsEnd) {
  TokenList tokens;
  std::string rejected;
  CaptureTokens(tokens, "1+2", 99, rejected, false);
  EXPECT_EQ((TokenList{"1", "+", "2"}), tokens);
  CaptureTokens(tokens, "1\r\n", 1000, rejected, true);
  EXPECT_EQ(TokenList{"1"}, tokens);
}

TEST(CaptureTokens, CloseMarkStraddlingTwoCharacters) {
  // "\xB0\xA1" and "\xCB\xB5" are two characters; the pair A1 CB between
  // them still counts as a close mark, so the scan starts inside "\xCB\xB5".
  TokenList tokens;
  std::string rejected;
  CaptureTokens(tokens,
                "\xB0\xA1\xCB\xB5"
                "1+2",
                7, rejected, false);
  EXPECT_EQ((TokenList{"+", "2"}), tokens);
  EXPECT_EQ(
      "\xB5"
      "1",
      rejected);
}

// The capture's steps transcribed literally, byte by byte: the region scans,
// the split into segments and delimiters, then the clean-up of either mode.
TokenList LiteralCapture(const std::string& t, std::size_t caret, std::string& rejected, bool commandMode) {
  TokenList list;
  rejected.clear();
  if (t.empty()) {
    if (commandMode) return list;
    throw CalcError("empty");
  }
  const std::size_t c = caret > t.size() ? t.size() : caret;
  std::size_t end = t.size();
  for (std::size_t i = c == 0 ? 0 : c - 1; i < t.size(); ++i) {
    if (t[i] == '\r') {
      end = i + 1;
      break;
    }
  }
  std::size_t begin = 0, lineBreak = std::string::npos;
  for (std::size_t j = c; j-- > 0;) {
    if (j >= 1 && t.compare(j - 1, 2, kClose) == 0) {
      begin = j + 1;
      break;
    }
    if (t[j] == '\r') lineBreak = j;
    if (lineBreak != std::string::npos && t[j] == '=') {
      begin = lineBreak + 1;
      break;
    }
  }
  if (begin > end) begin = end;
  const std::string delimiters = "+-*/^!%()\r";
  std::size_t segment = begin;
  for (std::size_t i = begin; i < end; ++i) {
    const auto b = static_cast<unsigned char>(t[i]);
    if (b >= 0x81 && b <= 0xFE && i + 1 < end) {
      const auto trail = static_cast<unsigned char>(t[i + 1]);
      if (trail >= 0x40 && trail <= 0xFE && trail != 0x7F) {
        ++i;
        continue;
      }
    }
    if (delimiters.find(t[i]) != std::string::npos) {
      list.push_back(t.substr(segment, i - segment));
      list.push_back(std::string(1, t[i]));
      segment = i + 1;
    }
  }
  list.push_back(Trim(t.substr(segment, end - segment)));
  TokenList kept;
  for (const std::string& piece : list) {
    const std::string item = Trim(piece);
    const std::string upper = UpperCase(item);
    if (commandMode) {
      if (!item.empty()) kept.assign(1, item);
    } else if (!IsKeyword(upper)) {
      if (IsNumber(item)) {
        kept.push_back(item);
      } else {
        rejected += item;
      }
    } else if (upper != "SETFONT" && upper != "BKCOLOR" && upper != "BACKCOLOR" && upper != "FULLSCREEN" &&
               upper != "FULLSCR" && upper != "REV" && upper != "REVERT") {
      kept.push_back(item);
    }
  }
  return kept;
}

// Random pads made of the bytes the scans look for, numbers, words, spaces
// and GBK characters (one with "^" as its trail byte), at every caret.
TEST(CaptureTokens, MatchesTheLiteralSteps) {
  const char* const pieces[] = {"1", "2.5",      "=",    "\r\n", "\r",    "+",        "-",   "*",
                                "^", "(",        ")",    " ",    "\t",    "pi",       "Sin", "rev",
                                "x", "\xA1\xCB", "\xA1", "\xCB", "\x81^", "\xB1\xED", "1e"};
  const std::size_t count = sizeof pieces / sizeof pieces[0];
  std::uint32_t state = 13;
  auto next = [&state](std::uint32_t n) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % n;
  };
  for (int round = 0; round < 4000; ++round) {
    std::string text;
    for (std::size_t i = next(14); i > 0; --i) text += pieces[next(count)];
    for (bool commandMode : {false, true}) {
      for (std::size_t caret = 0; caret <= text.size() + 1; ++caret) {
        SCOPED_TRACE(::testing::PrintToString(text) + " caret " + std::to_string(caret));
        std::string expectedRejected, rejected;
        bool expectedThrow = false, threw = false;
        TokenList expected, tokens;
        try {
          expected = LiteralCapture(text, caret, expectedRejected, commandMode);
        } catch (const CalcError&) {
          expectedThrow = true;
        }
        try {
          CaptureTokens(tokens, text, caret, rejected, commandMode);
        } catch (const CalcError&) {
          threw = true;
        }
        ASSERT_EQ(expectedThrow, threw);
        ASSERT_EQ(expected, tokens);
        ASSERT_EQ(expectedRejected, rejected);
      }
    }
  }
}

}  // namespace
}  // namespace numbrook
