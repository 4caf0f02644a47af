// The keyword table and the byte-wise case and blank handling shared by the
// equals key and the command interpreter.
#include <gtest/gtest.h>

#include <string>

#include "engine/Keywords.h"

namespace numbrook {
namespace {

TEST(Keywords, TableInItsFixedOrder) {
  const char* const expected[37] = {
      "+",    "-",     "*",       "/",          "^",       "!",      "SQR",       "SQRT",  "%",     "ABS",
      "INT",  "TRUNC", "FRAC",    "ARCTAN",     "COS",     "LN",     "PI",        "SIN",   "TAN",   "ROUND",
      "LOG2", "LOG10", "SETFONT", "BKCOLOR",    "ARCSIN",  "ARCCOS", "BACKCOLOR", "CLEAR", "CLOSE", "QUIT",
      "EXIT", "(",     ")",       "FULLSCREEN", "FULLSCR", "REVERT", "REV"};
  // The 37 entries are checked by index, and a failure names the 1-based position.
  for (int i = 0; i < 37; ++i) EXPECT_STREQ(expected[i], kWords[i].text) << "#" << i + 1;
}

TEST(Keywords, IsKeywordIsExactAndCaseSensitive) {
  const struct {
    const char* text;
    bool keyword;
  } cases[] = {
      {"SQRT", true}, {"sqrt", false}, {"Sqrt", false},  {"(", true},     {")", true},      {"%", true},
      {"REV", true},  {"HELP", false}, {"ABOUT", false}, {"DATE", false}, {"NOW", false},   {" PI", false},
      {"PI ", false}, {"", false},     {"=", false},     {"SQ", false},   {"SQRTT", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.keyword, IsKeyword(c.text)) << "'" << c.text << "'";
  // Built with length 3, so the trailing NUL byte is part of the text and must prevent a match.
  EXPECT_FALSE(IsKeyword(std::string("PI\0", 3)));
}

TEST(Keywords, UpperCaseChangesOnlyLatinLetters) {
  EXPECT_EQ("SIN(1)", UpperCase("sIn(1)"));
  EXPECT_EQ("AZ09 {}`@[", UpperCase("az09 {}`@["));
  EXPECT_EQ("\xB1\xED\xCA\xBD", UpperCase("\xB1\xED\xCA\xBD"));  // GBK bytes untouched
  // The literal is split so that the hex escape does not swallow the "a"; only the first byte of
  // UpperCase's result is compared, and 0x81 must stay unchanged.
  EXPECT_EQ(
      "\x81"
      "a",
      UpperCase("\x81"
                "a")
              .substr(0, 1) +
          "a");
  EXPECT_EQ("\xE0\xF5", UpperCase("\xE0\xF5"));  // no Latin-1 folding
}

TEST(Keywords, TrimRemovesEveryByteUpTo32AtBothEnds) {
  EXPECT_EQ("a b", Trim(" \t\r\na b\x01\x1F "));
  EXPECT_EQ("", Trim(" \r\n "));
  EXPECT_EQ("", Trim(""));
  // Built with explicit length so the NUL bytes count; NUL is at most 32 and is trimmed like a
  // blank.
  EXPECT_EQ("x", Trim(std::string("\0x\0", 3)));
  EXPECT_EQ("\xA1\xCB", Trim(" \xA1\xCB "));  // bytes above 127 are no blanks
}

}  // namespace
}  // namespace numbrook
