// The one strict UTF-8 check: a kept pad file is read as UTF-8 only when it
// passes, and key scripts are decoded by the same rule.
#include <gtest/gtest.h>

#include <string>

#include "platform/GbkText.h"

namespace numbrook {
namespace {

TEST(StrictUtf8, EdgesOfEveryLength) {
  const struct {
    const char* what;
    std::string bytes;
    bool valid;
  } cases[] = {
      {"empty", "", true},
      {"ASCII", "1+2=3\r\n", true},
      {"the smallest of two bytes", "\xC2\x80", true},
      {"the smallest of three bytes", "\xE0\xA0\x80", true},
      {"just below the surrogates", "\xED\x9F\xBF", true},
      {"just above the surrogates", "\xEE\x80\x80", true},
      {"the smallest of four bytes", "\xF0\x90\x80\x80", true},
      {"U+10FFFF", "\xF4\x8F\xBF\xBF", true},
      {"a stray continuation byte", "a\x80", false},
      {"an overlong form of two bytes", "\xC1\xBF", false},
      {"an overlong form of three bytes", "\xE0\x9F\xBF", false},
      {"an overlong form of four bytes", "\xF0\x8F\xBF\xBF", false},
      {"a surrogate", "\xED\xA0\x80", false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false},
      {"a lead byte past F4", "\xF5\x80\x80\x80", false},
      {"FF", "\xFF", false},
      {"a continuation byte missing",
       "\xC2"
       "A",
       false},
      {"cut short at the end", "a\xE4\xBD", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.valid, IsStrictUtf8(c.bytes));
    std::u32string decoded;
    std::size_t bad = 0;
    // The decoder sees each case behind a two-byte "ok" prefix, so a reported offset counts from
    // the start of that prefix and not from the case's own bytes.
    EXPECT_EQ(c.valid, DecodeUtf8("ok" + c.bytes, decoded, bad));
    if (!c.valid) {
      // Both cases that start with 'a' put their bad sequence after it, at offset 3: the stray
      // 0x80 in "a\x80" and the cut-short E4 BD in "a\xE4\xBD". Every other failing case goes
      // wrong at its own first byte, which is offset 2 after the prefix.
      EXPECT_EQ(c.bytes[0] == 'a' ? 3u : 2u, bad) << "the offset of the first bad sequence";
    }
  }
}

}  // namespace
}  // namespace numbrook
