// The handlers' own time for one key stroke, as numbrook-pad runs them on the
// in-memory pad: a digit, "=" after 1+1 and Enter after a non-command word,
// in an empty pad, in one of ten lines and in one holding about 1 MB of
// earlier lines, with the caret at the end and at the start of the middle line. Only the calls into
// the handlers are timed, not the pad's own insertion of the typed key.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "headless/KeyStroke.h"
#include "headless/PadSession.h"

namespace numbrook {
namespace {

// Sums, results and Chinese text (你好世界 in GBK): 41 bytes a line.
std::string Lines(std::size_t bytes) {
  const std::string line = "123456789+987654321=1111111110 \xC4\xE3\xBA\xC3\xCA\xC0\xBD\xE7\r\n";
  std::string text;
  while (text.size() < bytes) text += line;
  return text;
}

// Forwards the key events to the calculator's handlers and adds up their time.
class TimedHandlers : public KeyEvents {
 public:
  explicit TimedHandlers(TCalcForm& form) : form_(form) {}
  void KeyDown(int key) override {
    Time([&] { form_.Memo1KeyDown(key); });
  }
  void KeyPress(char32_t character) override {
    Time([&] { form_.Memo1KeyPress(character); });
  }
  void KeyUp(int key) override {
    Time([&] { form_.Memo1KeyUp(key); });
  }
  double seconds = 0;

 private:
  template <class Handler>
  void Time(Handler handler) {
    const auto start = std::chrono::steady_clock::now();
    handler();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  TCalcForm& form_;
};

enum Place { kEmpty, kTenLines, kEnd, kMiddle };

// `before` is put in place first (for the middle, on a line of its own),
// the caret behind it; then `stroke` is timed. At the end, what the stroke
// added is cut off again; in the middle the pad starts afresh each time.
void Stroke(benchmark::State& state, const std::string& before, const KeyStroke& stroke) {
  const auto place = static_cast<Place>(state.range(0));
  const std::string start = place == kEmpty ? std::string() : Lines(place == kTenLines ? 400 : std::size_t{1} << 20);
  const std::size_t at = place == kMiddle ? start.find("\r\n", start.size() / 2) + 2 : start.size();
  PadSession session;
  session.Start();
  TimedHandlers handlers(session.Form());
  session.pad.SetText(start);
  for (auto _ : state) {
    if (place == kMiddle) {
      session.pad.SetText(start);
    } else {
      // Cutting the end keeps the pad's storage, as a pad that is typed into does.
      session.pad.Select(start.size(), session.pad.Size());
      session.pad.InsertAtCaret("");
    }
    session.pad.SetCaretPos(at);
    session.pad.InsertAtCaret(before.empty() || place != kMiddle ? before : before + "\r\n");
    session.pad.SetCaretPos(at + before.size());
    handlers.seconds = 0;
    DeliverStroke(session.pad, handlers, stroke);
    state.SetIterationTime(handlers.seconds);
  }
  const char* const labels[] = {"empty pad", "10 lines", "1 MB, caret at the end", "1 MB, caret in the middle"};
  state.SetLabel(labels[place]);
}

void BM_Digit(benchmark::State& state) { Stroke(state, "", CharStroke(U'7', "7")); }
void BM_EqualsAfterSum(benchmark::State& state) { Stroke(state, "1+1", CharStroke(U'=', "=")); }
void BM_EnterAfterWord(benchmark::State& state) { Stroke(state, "abc", EditStroke(Key::Enter)); }

// A fixed number of strokes: in the middle each needs a fresh copy of the
// pad, which takes far longer than the timed part.
#define KEY_BENCHMARK(name)        \
  BENCHMARK(name)                  \
      ->Arg(kEmpty)                \
      ->Arg(kTenLines)             \
      ->Arg(kEnd)                  \
      ->Arg(kMiddle)               \
      ->UseManualTime()            \
      ->Iterations(1000)           \
      ->Repetitions(5)             \
      ->ReportAggregatesOnly(true) \
      ->Unit(benchmark::kMicrosecond)
KEY_BENCHMARK(BM_Digit);
KEY_BENCHMARK(BM_EqualsAfterSum);
KEY_BENCHMARK(BM_EnterAfterWord);

}  // namespace
}  // namespace numbrook
BENCHMARK_MAIN();
