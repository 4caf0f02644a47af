// A result token stands for its number text: its value must be exactly what
// reading that text gives, and its text that number text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/NumberText.h"
#include "engine/Token.h"

namespace numbrook {
namespace {

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

void ExpectStandsForItsText(long double value) {
  const std::string text = NumberToText(value);
  SCOPED_TRACE(text);
  Tokens tokens;
  tokens.items.push_back(ResultToken(value));
  EXPECT_TRUE(SameBits(TextToNumber(text), tokens.items[0].Value()));
  EXPECT_EQ(text, tokens.Text(tokens.items[0]));
}

TEST(ResultToken, ValueIsWhatItsTextReads) {
  // Whole numbers around the 15 digits that are written in full, fractions,
  // signs, zeros and the ends of the range.
  const long double values[] = {0.0L,
                                -0.0L,
                                1.0L,
                                -7.0L,
                                100000.0L,
                                999999999999999.0L,
                                -999999999999999.0L,
                                1e15L,
                                1e15L + 1,
                                9007199254740993.0L,
                                123456789012345678.0L,
                                18446744073709551615.0L,
                                0.5L,
                                -2.5L,
                                1.0L / 3,
                                3.141592653589793238L,
                                1e-5L,
                                1.18973149535723176502e4932L,
                                3.6451995318824746025e-4951L};
  for (long double v : values) ExpectStandsForItsText(v);
  std::uint64_t state = 99;
  for (int i = 0; i < 20000; ++i) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    const long double whole = static_cast<long double>(state >> (state % 50));
    ExpectStandsForItsText(i % 2 ? whole : -whole);
    ExpectStandsForItsText(std::ldexp(static_cast<long double>(state), static_cast<int>(state % 400) - 260));
  }
}

}  // namespace
}  // namespace numbrook
