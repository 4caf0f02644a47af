// The equals key's work on long pasted expressions, as the key does it:
// capture in expression mode, then evaluation, with every intermediate value
// through number text, and the result's number text.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "engine/Calculator.h"

namespace numbrook {
namespace {

std::string Sum(int terms) {
  std::string text = "1";
  for (int i = 1; i < terms; ++i) text += "+1";
  return text;
}

// Products, powers, a factorial and function words, repeated.
std::string Mix(int blocks) {
  std::string text = "0";
  for (int i = 0; i < blocks; ++i) {
    text += "+2*3.5/7-1.25^2+sqrt(16)*sin(0.5)+ln(10)/log10(100)+int(7.9)%3+3!-abs(0-2)*cos(pi/3)";
  }
  return text;
}

void Evaluate(benchmark::State& state, const std::string& text) {
  std::string result;
  for (auto _ : state) {
    Tokens tokens;
    EqualsOutcome outcome = EvaluateBeforeCaret(text, text.size(), tokens);
    result = std::move(*outcome.result);
    benchmark::DoNotOptimize(result);
  }
  state.SetLabel(result);
  state.SetComplexityN(state.range(0));
}

void BM_PastedSum(benchmark::State& state) { Evaluate(state, Sum(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_PastedSum)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_PastedMix(benchmark::State& state) { Evaluate(state, Mix(static_cast<int>(state.range(0)) / 40)); }
BENCHMARK(BM_PastedMix)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// One live result at the end of a pasted sum: the same work as "=" up to
// the preview's bound (65,536 bytes: 32,768 terms), and past it only the
// look for where the region starts.
void BM_LiveResult(benchmark::State& state) {
  const std::string text = Sum(static_cast<int>(state.range(0)));
  std::string shown;
  for (auto _ : state) {
    Tokens tokens;
    shown = PreviewBeforeCaret(text, text.size(), tokens);
    benchmark::DoNotOptimize(shown);
  }
  state.SetLabel(shown.empty() ? "none" : shown);
}
BENCHMARK(BM_LiveResult)->Arg(1000)->Arg(32768)->Arg(100000)->Unit(benchmark::kMillisecond);

// Deeply nested parentheses: each group found without rescanning the list.
void BM_NestedGroups(benchmark::State& state) {
  std::string text = "1";
  for (int i = 0; i < state.range(0) / 4; ++i) text = "(" + text + "+1)";
  Evaluate(state, text);
}
BENCHMARK(BM_NestedGroups)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace numbrook

BENCHMARK_MAIN();
