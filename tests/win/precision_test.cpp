// The evaluator must compute in 80-bit precision whatever x87 precision
// control it finds: under Windows a thread made with CreateThread starts with
// 53-bit precision (control word 0x027F), and foreign code (a driver, a hook
// DLL) can lower the word on the main thread. With 53 bits '2^0.5' comes out
// as 1.41421356237309 instead of 1.4142135623731.
#include "platform/Windows_win.h"

#include <float.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Evaluator.h"
#include "engine/NumberText.h"

namespace numbrook {
namespace {

struct Case {
  const char* expression;
  const char* expected;
};

// Expected texts checked against 40-digit references.
const Case kCases[] = {
    {"2^0.5", "1.4142135623731"},     {"1/3*3", "0.999999999999999"},
    {"pi*2", "6.28318530717958"},     {"1000!", "4.02387260077094E2567"},
    {"ARCSIN(1)", "1.5707963267949"}, {"sin(30)", "-0.988031624092862"},
    {"cos(1)", "0.54030230586814"},   {"tan(1)", "1.5574077246549"},
    {"ln(2)", "0.693147180559945"},   {"1.23456789012345678", "1.23456789012346"},
};

// Splits at the one-character keywords, as the capture does for one line.
TokenList Tokens(const std::string& text) {
  TokenList tokens;
  std::string segment;
  for (char c : text) {
    if (std::string("+-*/^!%()").find(c) != std::string::npos) {
      if (!segment.empty()) tokens.push_back(segment);
      segment.clear();
      tokens.push_back(std::string(1, c));
    } else {
      segment += c;
    }
  }
  if (!segment.empty()) tokens.push_back(segment);
  return tokens;
}

std::string Evaluate(const char* expression) {
  ExpressionEvaluator evaluator([](const std::string&) {});
  TokenList tokens = Tokens(expression);
  try {
    auto value = evaluator.EvaluateExpression(tokens);
    return value ? NumberToText(*value) : "(no value)";
  } catch (const std::exception& e) {
    return std::string("(failed: ") + e.what() + ")";
  }
}

unsigned PrecisionControl() { return _controlfp(0, 0) & _MCW_PC; }

struct ThreadRun {
  unsigned precisionAtStart = 0;
  std::vector<std::string> results;
};

DWORD WINAPI EvaluateAll(void* arg) {
  auto* run = static_cast<ThreadRun*>(arg);
  run->precisionAtStart = PrecisionControl();
  for (const Case& c : kCases) run->results.push_back(Evaluate(c.expression));
  return 0;
}

void ExpectAll(const std::vector<std::string>& results) {
  ASSERT_EQ(results.size(), std::size(kCases));
  for (size_t i = 0; i < results.size(); ++i) {
    EXPECT_EQ(results[i], kCases[i].expected) << "expression " << kCases[i].expression;
  }
}

TEST(Precision, MainThread) {
  ThreadRun run;
  EvaluateAll(&run);
  ExpectAll(run.results);
}

TEST(Precision, ThreadFromCreateThread) {
  ThreadRun run;
  HANDLE thread = CreateThread(nullptr, 0, EvaluateAll, &run, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  ASSERT_EQ(WaitForSingleObject(thread, 60000), WAIT_OBJECT_0);
  CloseHandle(thread);
  // Not a requirement on the program, only proof that the case is the one
  // meant: the thread really started with less than 64-bit precision.
  EXPECT_NE(run.precisionAtStart, static_cast<unsigned>(_PC_64))
      << "thread started with precision control 0x" << std::hex << run.precisionAtStart;
  ExpectAll(run.results);
}

TEST(Precision, MainThreadAfterForeignCodeLoweredIt) {
  unsigned saved = _controlfp(0, 0);
  _controlfp(_PC_53, _MCW_PC);
  ThreadRun run;
  EvaluateAll(&run);
  _controlfp(saved, _MCW_PC);
  ExpectAll(run.results);
}

}  // namespace
}  // namespace numbrook
