// Number text: reading, writing with 18-then-15 digit rounding, the
// injectable decimal separator, and round trips.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/CalcError.h"
#include "engine/ExtMath.h"
#include "engine/FpEnvironment.h"
#include "engine/NumberText.h"

namespace numbrook {
namespace {

constexpr long double kPiExt = 0xC90FDAA22168C235p-62L;
constexpr long double kMaxExt = 0xFFFFFFFFFFFFFFFFp16320L;
constexpr long double kMinDenormal = 0x1p-16445L;

struct WriteCase {
  long double value;
  const char* text;
};

// The rows cover both zeros, the switch to E form below 0.0001 and from 1E15 up, carries out of
// the leading digit, and both ends of the range. The two 1.23456789012345 rows show that the 16th
// digit comes from an 18-digit rounding.
TEST(NumberToText, WritesFifteenSignificantDigits) {
  const WriteCase cases[] = {
      {0.0L, "0"},
      {-0.0L, "0"},
      {3.0L, "3"},
      {-2.5L, "-2.5"},
      {100.0L, "100"},
      {1.0L / 3.0L, "0.333333333333333"},
      {2.0L / 3.0L, "0.666666666666667"},
      {0.0001L, "0.0001"},
      {0.00001L, "1E-5"},
      {0.000123L, "0.000123"},
      {123456789012345.0L, "123456789012345"},
      {1e15L, "1E15"},
      {1234567890123456.0L, "1.23456789012346E15"},
      {1152921504606846976.0L, "1.15292150460685E18"},  // 2^60
      {kPiExt, "3.14159265358979"},
      {kPiExt / 2, "1.5707963267949"},
      {-kPiExt * 1e300L, "-3.14159265358979E300"},
      {999999999999999.5L, "1E15"},  // carry out of the first digit
      {0.9999999999999995L, "1"},
      {123456789012344.5L, "123456789012345"},  // half up at the 16th digit
      // 1.2345678901234549996: the 18 digits 1.23456789012345500 round up
      // to ...346, where one rounding to 15 digits would give ...345.
      {1.2345678901234549996L, "1.23456789012346"},
      {1.23456789012345499L, "1.23456789012345"},
      {kMaxExt, "1.18973149535723E4932"},
      {-kMaxExt, "-1.18973149535723E4932"},
      {kMinDenormal, "3.64519953188247E-4951"},
      {1e-4000L, "1E-4000"},
      {4.02387260077093773543e2567L, "4.02387260077094E2567"},
      {1e16L, "1E16"},
      {65536.0L, "65536"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.text, NumberToText(c.value));
  }
}

struct ReadCase {
  const char* text;
  bool valid;
  long double value;
};

// Only spaces are trimmed. A lone separator or an exponent with no digits still reads. Underflow
// gives zero, while overflow and any stray character make the text invalid.
TEST(TextToNumber, ReadsNumberTexts) {
  const ReadCase cases[] = {
      {" 12 ", true, 12},
      {"+5", true, 5},
      {"5.", true, 5},
      {".5", true, 0.5L},
      {".", true, 0},
      {"-.", true, 0},
      {"-0.25", true, -0.25L},
      {"1e3", true, 1000},
      {"1E+3", true, 1000},
      {"1e-3", true, 0.001L},
      {"1E", true, 1},
      {"1E4000", true, 1e4000L},
      {"1E-4950", true, 1e-4950L},    // denormal, correctly rounded
      {"1E-4999", true, 0},           // underflow to zero is no error
      {"1E00000000005", true, 1e5L},  // leading zeros keep the exponent below 500
      {"0.1", true, 0.1L},
      {"3.14159265358979323846264338327950288419716939937510", true, kPiExt},
      {"1.18973149535723176502E4932", true, kMaxExt},
      {"123456789012345678901234567890", true, 123456789012345678901234567890.0L},
      {"1844674407370955161600000", true, 1844674407370955161600000.0L},
      {"0.000000000000000000000000000000000000001", true, 1e-39L},
      // Invalid texts.
      {"", false, 0},
      {" ", false, 0},
      {"-", false, 0},
      {"+", false, 0},
      {"E5", false, 0},
      {"1.2.3", false, 0},
      {"1 2", false, 0},
      {"0x10", false, 0},
      {"\xA3\xB1", false, 0},  // full-width digit one
      {"\t1", false, 0},       // only spaces are skipped
      {"1\t", false, 0},
      {"1E4999", false, 0},  // overflow
      {"1E5000", false, 0},  // a digit is left after the one that reached 500
      {"1E-5000", false, 0},
      {"1E+-3", false, 0},
      {"--1", false, 0},
      {"1e3e", false, 0},
      {"1,5", false, 0},
      {"1.5x", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    // Preset to -1, which no valid row expects, so a successful read that never stores its result
    // still fails the comparison.
    long double value = -1;
    // All three entry points must agree: TryTextToNumber and IsNumber report validity, and
    // TextToNumber throws CalcError exactly where they report false.
    EXPECT_EQ(c.valid, TryTextToNumber(c.text, value));
    EXPECT_EQ(c.valid, IsNumber(c.text));
    if (c.valid) {
      EXPECT_EQ(c.value, value);
      EXPECT_EQ(c.value, TextToNumber(c.text));
    } else {
      EXPECT_THROW(TextToNumber(c.text), CalcError);
    }
  }
}

// EXPECT_EQ cannot tell -0 from 0, so the sign is read from the decomposed value instead.
TEST(TextToNumber, NegativeZeroAndSign) {
  EXPECT_TRUE(extmath::Decompose(TextToNumber("-0")).negative);
  EXPECT_EQ(-7.5L, TextToNumber("  -7.5  "));
}

// The decimal separator is state that outlives a test. TearDown puts '.' back, and the first check
// of the test below relies on that.
class SeparatorTest : public ::testing::Test {
 protected:
  void TearDown() override { SetDecimalSeparator('.'); }
};

// One setting governs both directions: with ',' the writer uses it and the reader accepts it, and
// a text with '.' is no longer a number.
TEST_F(SeparatorTest, CommaSeparatorReadsAndWritesTheSame) {
  EXPECT_EQ('.', DecimalSeparator());
  SetDecimalSeparator(',');
  EXPECT_EQ("-2,5", NumberToText(-2.5L));
  EXPECT_EQ("0,0001", NumberToText(0.0001L));
  EXPECT_EQ("1,5E-5", NumberToText(0.000015L));
  EXPECT_EQ(2.5L, TextToNumber("2,5"));
  EXPECT_EQ(0, TextToNumber(","));
  EXPECT_FALSE(IsNumber("2.5"));
}

// A fixed pseudo-random spread of values over the whole range, the same in
// every build.
long double SpreadValue(std::uint64_t& state) {
  // A 64-bit linear congruential step. The first draw becomes the mantissa, with its top bit
  // forced on.
  state = state * 6364136223846793005ULL + 1442695040888963407ULL;
  const std::uint64_t mantissa = state | 0x8000000000000000ULL;
  state = state * 6364136223846793005ULL + 1442695040888963407ULL;
  // A second draw picks the exponent from bits 33 up: 0..31999 shifted down by 16063 gives
  // -16063..15936. Bit 20 of the same draw picks the sign.
  const int exponent = static_cast<int>((state >> 33) % 32000) - 16000 - 63;
  return extmath::Compose((state >> 20) & 1, mantissa, exponent);
}

// Writing, reading the text back and writing again must give the same text. The first 2000 values
// are spread over the range; the last 1000 are (i-2500)/7, fractions from about -71.4 to 71.3.
TEST(NumberText, WritingReadingAndWritingAgainGivesTheSameText) {
  std::uint64_t state = 12345;
  for (int i = 0; i < 3000; ++i) {
    const long double v = i < 2000 ? SpreadValue(state) : static_cast<long double>(i - 2500) / 7;
    const std::string text = NumberToText(v);
    ASSERT_EQ(text, NumberToText(TextToNumber(text))) << "value #" << i;
  }
}

#if defined(__GLIBC__)
// glibc prints and reads long double exactly; it serves as an independent
// oracle for the digits (18 rounded to nearest, then 15 half up) and for
// correctly rounded reading.
std::string OracleText(long double v) {
  char buf[64];
  // %.17Le gives 18 significant digits of the magnitude, correctly rounded by the C library.
  std::snprintf(buf, sizeof buf, "%.17Le", v < 0 ? -v : v);  // d.ddddddddddddddddde[+-]X
  std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 17);
  // Adding one turns the e exponent into the count of digits before the point: 3.14e+00 gives 1,
  // and 1e-05 gives -4.
  int exponent = std::atoi(std::strchr(buf, 'e') + 1) + 1;
  std::uint64_t q = std::strtoull(digits.substr(0, 15).c_str(), nullptr, 10);
  // Half up on the 16th of the 18 rounded digits, the second of the two roundings.
  if (digits[15] >= '5') ++q;
  // A carry out of 15 nines, as from 999999999999999.5, becomes 10^14 with the exponent one
  // higher, so the value is written as 1E15.
  if (q == 1000000000000000ULL) {
    q = 100000000000000ULL;
    ++exponent;
  }
  std::string d = std::to_string(q);
  while (d.size() > 1 && d.back() == '0') d.pop_back();
  std::string out = v < 0 ? "-" : "";
  const int n = static_cast<int>(d.size());
  // E form is used above 15 digits before the point or below 0.0001. 0.0001 has exponent -3 and
  // stays fixed; 0.00001 has -4 and becomes 1E-5.
  if (exponent > 15 || exponent < -3) {
    out += d.substr(0, 1);
    if (n > 1) out += "." + d.substr(1);
    out += "E" + std::to_string(exponent - 1);
  } else if (exponent > 0) {
    out += n <= exponent ? d + std::string(exponent - n, '0') : d.substr(0, exponent) + "." + d.substr(exponent);
  } else {
    out += "0." + std::string(-exponent, '0') + d;
  }
  return out;
}

TEST(NumberText, AgreesWithAnExactOracle) {
  ExtendedPrecisionGuard guard;
  std::uint64_t state = 987654321;
  for (int i = 0; i < 5000; ++i) {
    const long double v = SpreadValue(state);
    ASSERT_EQ(OracleText(v), NumberToText(v)) << "value #" << i;
    char text[80];
    // 26 significant digits are more than a long double holds, so reading them needs a real
    // rounding step; strtold gives the expected result.
    std::snprintf(text, sizeof text, "%.25Le", v);
    ASSERT_EQ(strtold(text, nullptr), TextToNumber(text)) << text;
  }
}
#endif

}  // namespace
}  // namespace numbrook
