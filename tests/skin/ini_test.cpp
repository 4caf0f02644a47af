// The description parser and the value readers, case by case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/data/SkinFields.h"
#include "skin/data/SkinIni.h"
#include "skin/data/SkinValues.h"

using namespace numbrook;

namespace {

// Builds the parser straight from in-memory lines, with no file involved.
TskSkinIni Ini(std::vector<std::string> lines) { return TskSkinIni(lines); }

// One [S] section holding one "key=value" line, for the reader tables.
TskSkinIni OneKey(const std::string& line) { return Ini({"[S]", line}); }

TEST(SkinIniParse, LinesSectionsAndEntries) {
  const TskSkinIni ini = Ini({
      "key=before any section",
      "  [ First ]  ",
      "\t a = 1 \t",
      "; a comment line",
      "  ;indented comment",
      "",
      "b=x=y",
      "c=",
      "no equals here",
      "[Second]",
      "=empty key",
      "[unclosed",
      "[]",
      "k=v",
  });
  // value is nullptr when the key must not be found.
  struct Case {
    const char* section;
    const char* key;
    const char* value;  // nullptr: not found
  } cases[] = {
      {"First", "a", "1"},        // both sides trimmed
      {"first", "A", "1"},        // case-insensitive section and key
      {"First", "b", "x=y"},      // split at the first '='
      {"First", "c", ""},         // present and empty
      {"First", "key", nullptr},  // lines before the first section are ignored
      {"First", "no equals here", nullptr},
      {"First", "; a comment line", nullptr},
      {"Second", "", "empty key"},
      {"Second", "[unclosed", nullptr},  // an entry without '='
      {"", "k", "v"},                    // "[]" opens a section with an empty name
      {"Third", "a", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " / " + c.key);
    const std::string* v = ini.FindValue(c.section, c.key);
    if (!c.value) {
      // gtest streams *v only when the check fails, and it fails only when v is not null, so this
      // dereference runs only on a real pointer.
      EXPECT_EQ(v, nullptr) << *v;
    } else {
      ASSERT_NE(v, nullptr);
      EXPECT_EQ(*v, c.value);
    }
  }
  // A key that is present with an empty value gives "", not the default. The default is returned
  // only when the key or the whole section is missing.
  EXPECT_EQ(ini.ReadString("First", "c", "default"), "");
  EXPECT_EQ(ini.ReadString("First", "missing", "default"), "default");
  EXPECT_EQ(ini.ReadString("Missing", "a", "default"), "default");
}

TEST(SkinIniParse, LaterSectionAndLaterKeyWin) {
  // "FORMINFO" and "forminfo" are the same section ignoring case. The later one wins entirely, and
  // within it the later of "borderwidth" and "BorderWidth" wins, so the read gives 3.
  const TskSkinIni ini = Ini(
      {"[FORMINFO]", "borderwidth=1", "only=first", "[other]", "x=1", "[forminfo]", "borderwidth=2", "BorderWidth=3"});
  EXPECT_EQ(ini.ReadInteger("FORMINFO", "borderwidth", 0), 3);
  // The earlier section is not consulted for keys the later one lacks.
  EXPECT_FALSE(ini.ValueExists("FORMINFO", "only"));
}

TEST(SkinIniParse, SectionExistsNeedsALine) {
  // A section counts as existing only if it holds a non-comment line. "Bare" holds a line without
  // '=', which counts even though it makes no entry; "Empty" holds only a comment.
  const TskSkinIni ini = Ini({"[Empty]", "; only a comment", "[Bare]", "no equals", "[Full]", "a=1"});
  EXPECT_FALSE(ini.SectionExists("Empty"));
  EXPECT_TRUE(ini.SectionExists("Bare"));
  EXPECT_TRUE(ini.SectionExists("FULL"));
  EXPECT_FALSE(ini.SectionExists("None"));
}

TEST(SkinIniParse, TrimsEveryControlCharacterButNotGbk) {
  // Characters up to 32 go, bytes above 127 stay.
  const TskSkinIni ini = Ini({"[S]", std::string("\x01\x1f k \x7f=\x0b v\xA1\xCB \r")});
  EXPECT_EQ(ini.ReadString("S", "k \x7f", "?"), "v\xA1\xCB");
}

// Case folding must skip the trail byte of a double-byte character, while plain letters outside
// the pair still fold: "B\xC4aX" finds "b\xC4ax".
TEST(SkinIniParse, GbkNamesMatchOnlyTheirOwnBytes) {
  // 0xC4 0x61 is one double-byte character whose trail byte is 'a'; it must
  // not match 0xC4 'A'.
  const TskSkinIni ini = Ini({"[S]",
                              "\xC4"
                              "a=gbk",
                              "b\xC4"
                              "ax=mixed"});
  EXPECT_EQ(ini.ReadString("S",
                           "\xC4"
                           "a",
                           "?"),
            "gbk");
  EXPECT_EQ(ini.ReadString("S",
                           "\xC4"
                           "A",
                           "?"),
            "?");
  EXPECT_EQ(ini.ReadString("S",
                           "B\xC4"
                           "aX",
                           "?"),
            "mixed");
}

TEST(SkinIniWrite, WriteEraseAndLinesRoundTrip) {
  // Two sections are both named "a" ignoring case; lookups find the later "[a]".
  TskSkinIni ini = Ini({"[A]", "x=1", "[B]", "y=2", "[a]", "z=3"});
  // z=3 in the later "[a]" becomes 4, since that is the section reads use.
  ini.WriteString("A", "z", "4");  // into the section that lookups find
  ini.WriteString("A", "new", "5");
  // "C" does not exist, so a new section with n=-7 is added at the end of the lines.
  ini.WriteInteger("C", "n", -7);  // a new section
  EXPECT_EQ(ini.ReadString("a", "z", ""), "4");
  EXPECT_EQ(ini.ReadInteger("C", "N", 0), -7);
  // Removes every section of that name, the earlier "[A]" and the later "[a]" alike, and leaves
  // "[B]" and "[C]" untouched.
  ini.EraseSection("A");  // both sections of that name
  EXPECT_FALSE(ini.SectionExists("a"));
  EXPECT_EQ(ini.GetLines(), (std::vector<std::string>{"[B]", "y=2", "[C]", "n=-7"}));
  // Parsing the written lines again reproduces them exactly.
  EXPECT_EQ(TskSkinIni(ini.GetLines()).GetLines(), ini.GetLines());
}

// Accepted forms are decimal with an optional sign, or hex after '$' or "0x"; a sign may come
// before '$' but not after it. Hex keeps 32 bits, so $FF00000F and 0xFFFFFFFF wrap to negative
// values. Decimal 2147483648 is out of range, and nine hex digits are too many; both give the
// default 77.
TEST(SkinValues, Integers) {
  struct Case {
    const char* text;
    int32_t value;  // with default 77
  } cases[] = {
      {"0", 0},
      {"42", 42},
      {"-42", -42},
      {"+5", 5},
      {"$10", 16},
      {"0x10", 16},
      {"0X1f", 31},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"$FF00000F", static_cast<int32_t>(0xFF00000F)},
      {"0xFFFFFFFF", -1},
      {"16744448", 0x00FF8000},
      // not a whole number: the default
      {"", 77},
      {"abc", 77},
      {"12abc", 77},
      {"1 2", 77},
      {"2147483648", 77},
      {"$", 77},
      {"0x", 77},
      {"$100000000", 77},
      {"1.5", 77},
      {"--1", 77},
      {"$-1", 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(OneKey(std::string("k=") + c.text).ReadInteger("S", "k", 77), c.value);
  }
  // A missing key gives the default.
  EXPECT_EQ(Ini({"[S]"}).ReadInteger("S", "k", 77), 77);
}

TEST(SkinValues, Flags) {
  struct Case {
    const char* line;
    bool value;
  } cases[] = {{"leftstretch=1", true},  {"leftstretch=0x1", true}, {"leftstretch=$1", true},
               {"leftstretch=2", false}, {"leftstretch=-1", false}, {"leftstretch=true", false},
               {"leftstretch=", false},  {"other=1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ReadFlag(OneKey(c.line), "S", "leftstretch"), c.value);
  }
}

TEST(SkinValues, RectanglesAndPoints) {
  struct Case {
    const char* line;
    TRect rect;
  } cases[] = {
      {"skinrect=1,2,3,4", {1, 2, 3, 4}},       {"skinrect=1, 2 ,3,4", {1, 2, 3, 4}},
      {"skinrect=-1,-2,3,4", {1, 2, 3, 4}},  // signs are not digits
      {"skinrect= 12 ,x3,4y,0", {12, 3, 4, 0}}, {"skinrect=0x10,0,0,0", {10, 0, 0, 0}},
      {"other=1,2,3,4", {0, 0, 0, 0}},  // missing: the empty rectangle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ReadRect(OneKey(c.line), "S", "skinrect"), c.rect);
  }
  // The point reader strips signs the same way, so -31 reads as 31.
  EXPECT_EQ(ReadPoint(OneKey("p= 9 , -31 "), "S", "p"), (TPoint{9, 31}));
  EXPECT_EQ(ReadPoint(OneKey("q=1,2"), "S", "p"), (TPoint{0, 0}));
}

TEST(SkinValues, MalformedRectanglesAndPointsStopWithTheConversionError) {
  struct Case {
    const char* line;
    bool point;
    const char* message;
  } cases[] = {
      {"k=", false, "'' is not a valid integer value"},
      {"k=1,2,3", false, "'' is not a valid integer value"},
      {"k=1,2,,4", false, "'' is not a valid integer value"},
      {"k=1,2,3,4,5", false, "'' is not a valid integer value"},
      {"k=1,2,3,4,", false, "'' is not a valid integer value"},
      {"k=a,b,c,d", false, "'' is not a valid integer value"},
      {"k=1,2,3,99999999999", false, "'99999999999' is not a valid integer value"},
      {"k=1", true, "'' is not a valid integer value"},
      {"k=1,2,3", true, "'' is not a valid integer value"},
      {"k=,", true, "'' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const TskSkinIni ini = OneKey(c.line);
    try {
      if (c.point) {
        ReadPoint(ini, "S", "k");
      } else {
        ReadRect(ini, "S", "k");
      }
      ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(SkinValues, FontStyles) {
  struct Case {
    const char* value;
    TFontStyles style;
    const char* written;
  } cases[] = {
      {"fsbold", {true, false, false, false}, "fsbold"},
      {"fsbold,fsitalic", {true, true, false, false}, "fsbold,fsitalic"},
      {"fsbold fsunderline", {true, false, true, false}, "fsbold,fsunderline"},
      {"[fsstrikeout]xfsitalic", {false, true, false, true}, "fsitalic,fsstrikeout"},
      {"fsBold", {}, ""},  // the search is case-sensitive
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const TFontStyles s = ReadFontStyle(OneKey(std::string("fontstyle=") + c.value), "S", "fontstyle");
    EXPECT_EQ(s, c.style);
    EXPECT_EQ(skFontStyleText(s), c.written);
  }
  EXPECT_EQ(skFontStyleText({true, true, true, true}), "fsbold,fsitalic,fsunderline,fsstrikeout");
}

// Words of the five enumerations: exact, case-sensitive, with the fallback
// for unknown words and the default for a missing key.
TEST(SkinValues, EnumerationWords) {
  // With no key, each reader returns its own default.
  const TskSkinIni none = Ini({"[S]"});
  EXPECT_EQ(ReadAlignment(none, "S", "k"), taCenter);
  EXPECT_EQ(ReadMorphKind(none, "S", "k"), mkDefault);
  EXPECT_EQ(ReadStretchType(none, "S", "k"), stFull);
  EXPECT_EQ(ReadInActiveEffect(none, "S", "k"), ieBrightness);
  EXPECT_EQ(ReadCommand(none, "S", "k"), cmDefault);

  struct Case {
    const char* value;
    int alignment, morph, stretch, effect, command;
  } cases[] = {
      {"", taRightJustify, mkDefault, stHorz, ieGrayScale, cmMinimizeToTray},
      {"right", taRightJustify, mkDefault, stHorz, ieGrayScale, cmMinimizeToTray},
      {"tacenter", taCenter, mkDefault, stHorz, ieGrayScale, cmMinimizeToTray},
      {"TACENTER", taRightJustify, mkDefault, stHorz, ieGrayScale, cmMinimizeToTray},
      {"taleftjustify", taLeftJustify, mkDefault, stHorz, ieGrayScale, cmMinimizeToTray},
      {"mkpush", taRightJustify, mkPush, stHorz, ieGrayScale, cmMinimizeToTray},
      {"mkrightslide", taRightJustify, mkRightSlide, stHorz, ieGrayScale, cmMinimizeToTray},
      {"stfull", taRightJustify, mkDefault, stFull, ieGrayScale, cmMinimizeToTray},
      {"stvert", taRightJustify, mkDefault, stVert, ieGrayScale, cmMinimizeToTray},
      {"blur", taRightJustify, mkDefault, stHorz, ieGrayScale, cmMinimizeToTray},
      {"ieinvert", taRightJustify, mkDefault, stHorz, ieInvert, cmMinimizeToTray},
      {"iebrightness", taRightJustify, mkDefault, stHorz, ieBrightness, cmMinimizeToTray},
      {"close", taRightJustify, mkDefault, stHorz, ieGrayScale, cmMinimizeToTray},
      {"cmclose", taRightJustify, mkDefault, stHorz, ieGrayScale, cmClose},
      {"cmrollup", taRightJustify, mkDefault, stHorz, ieGrayScale, cmRollUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const TskSkinIni ini = OneKey(std::string("k=") + c.value);
    EXPECT_EQ(ReadAlignment(ini, "S", "k"), c.alignment);
    EXPECT_EQ(ReadMorphKind(ini, "S", "k"), c.morph);
    EXPECT_EQ(ReadStretchType(ini, "S", "k"), c.stretch);
    EXPECT_EQ(ReadInActiveEffect(ini, "S", "k"), c.effect);
    EXPECT_EQ(ReadCommand(ini, "S", "k"), c.command);
  }
}

// Every word written back reads as the value it came from.
TEST(SkinValues, WordsRoundTrip) {
  // Each loop covers every value from the first to the last enumerator named.
  for (int a = taCenter; a <= taRightJustify; ++a) EXPECT_EQ(skParseAlignment(skAlignmentWord(TAlignment(a))), a);
  for (int m = mkDefault; m <= mkPush; ++m) EXPECT_EQ(skParseMorphKind(skMorphKindWord(TMorphKind(m))), m);
  for (int s = stFull; s <= stVert; ++s) EXPECT_EQ(skParseStretchType(skStretchTypeWord(TStretchType(s))), s);
  for (int e = ieBrightness; e <= ieInvert; ++e)
    EXPECT_EQ(skParseInActiveEffect(skInActiveEffectWord(TInActiveEffect(e))), e);
  for (int c = cmClose; c <= cmMinimizeToTray; ++c) EXPECT_EQ(skParseCommand(skCommandWord(TStdCommand(c))), c);
}

}  // namespace
