// The portable mode's ini text: integers as the registry holds them, the
// quoting that lets a text read back whole, and the section header's bytes.
#include "platform/IniText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace numbrook {
namespace {

// Each wide character is converted to a char on its own, so only ASCII text reads as itself. The
// result serves only as a trace label.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The accepted range runs from -2147483648 up to 4294967295. Values above 2147483647 keep their
// 32-bit pattern, so 4294967295 (0xFFFFFFFF) reads as -1. Anything other than ASCII digits with at
// most one leading minus fails: a plus sign, spaces, hex, a doubled sign, or a digit from another
// script.
TEST(IniText, IntegersAsTheRegistryHoldsThem) {
  struct Case {
    const wchar_t* text;
    bool parsed;
    std::int32_t value;
  } cases[] = {
      {L"0", true, 0},
      {L"177", true, 177},
      {L"-100", true, -100},
      {L"-0", true, 0},
      {L"000012", true, 12},
      {L"2147483647", true, 2147483647},
      {L"-2147483648", true, -2147483647 - 1},
      {L"2147483648", true, -2147483647 - 1},  // a DWORD above 2^31 - 1 reads as its 32 bits
      {L"4294967295", true, -1},
      {L"4294967296", false, 0},
      {L"-2147483649", false, 0},
      {L"99999999999999999999999", false, 0},
      {L"", false, 0},
      {L"-", false, 0},
      {L"+1", false, 0},
      {L" 1", false, 0},
      {L"1 ", false, 0},
      {L"1a", false, 0},
      {L"0x10", false, 0},
      {L"--1", false, 0},
      {L"\x0661", false, 0},  // a digit of another script
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + Narrow(c.text) + "'");
    // 42 is a sentinel: a failed parse must leave the output as it was.
    std::int32_t value = 42;
    EXPECT_EQ(ParseIniInteger(c.text, value), c.parsed);
    EXPECT_EQ(value, c.parsed ? c.value : 42);  // untouched when no integer
  }
}

// Every int32 value must produce the expected text and parse back from it unchanged. INT_MIN is
// spelled -2147483647 - 1 so that the literal stays within int.
TEST(IniText, IntegerTextReadsBack) {
  struct Case {
    std::int32_t value;
    const wchar_t* text;
  } cases[] = {
      {0, L"0"}, {7, L"7"}, {-100, L"-100"}, {2147483647, L"2147483647"}, {-2147483647 - 1, L"-2147483648"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(IniIntegerText(c.value), c.text);
    std::int32_t back = 0;
    EXPECT_TRUE(ParseIniInteger(IniIntegerText(c.value), back));
    EXPECT_EQ(back, c.value);
  }
}

// The cases quote a text only when reading it back would lose something: leading or trailing
// blanks, or a text that both starts and ends with a quote character. " lead" becomes "\" lead\"",
// while "in \"the\" middle" and a text that only ends in a quote are stored as they are.
TEST(IniText, QuotedWhereReadingWouldChangeTheText) {
  struct Case {
    const wchar_t* text;
    const wchar_t* stored;
  } cases[] = {
      {L"", L""},
      {L"Courier New", L"Courier New"},
      {L"-aaaaaa-fsItalic-aaaaaaaaaaa-aaaaaaaaaaa-", L"-aaaaaa-fsItalic-aaaaaaaaaaa-aaaaaaaaaaa-"},
      {L" lead", L"\" lead\""},
      {L"trail ", L"\"trail \""},
      {L" ", L"\" \""},
      {L"\"quoted\"", L"\"\"quoted\"\""},
      {L"'single'", L"\"'single'\""},
      {L"in \"the\" middle", L"in \"the\" middle"},
      {L"ends in a quote\"", L"ends in a quote\""},
      {L"\x5B8B\x4F53", L"\x5B8B\x4F53"},  // 宋体
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + Narrow(c.text) + "'");
    EXPECT_EQ(IniQuoted(c.text), c.stored);
  }
}

TEST(IniText, SectionHeaderInTheFilesOwnForm) {
  // This is "[Numbrook]\r\n" in UTF-16LE: each of its 12 characters is followed by a zero byte, 24
  // bytes in all. The explicit length keeps the embedded zeros from ending the string.
  const std::string wide = std::string("[\0N\0u\0m\0b\0r\0o\0o\0k\0]\0\r\0\n\0", 24);
  struct Case {
    const char* what;
    bool emptyFile;
    std::string firstBytes;
    std::string header;
  } cases[] = {
      {"an empty file starts as UTF-16", true, "", "\xFF\xFE" + wide},
      {"UTF-16 with its mark", false, "\xFF\xFE", std::string("\r\0\n\0", 4) + wide},
      {"single bytes", false, "[O", "\r\n[Numbrook]\r\n"},
      {"a one-byte file", false, "\xFF", "\r\n[Numbrook]\r\n"},
      {"the mark the other way round", false, "\xFE\xFF", "\r\n[Numbrook]\r\n"},
  };
  // Only a file that starts with FF FE is treated as UTF-16, and it gets a wide CR LF before the
  // wide header. An empty file gets the FF FE mark in front of the wide header. A lone FF byte or
  // the reversed FE FF mark falls back to single-byte text with CR LF line breaks.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IniSectionHeader(c.emptyFile, c.firstBytes), c.header);
  }
}

}  // namespace
}  // namespace numbrook
