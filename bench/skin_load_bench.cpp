// Loading a skin (inflate, container, description, object model) against
// zlib's inflate of the same block alone, time and peak heap, in one run.
//
// The block is the build's packed skin (<build>/skins/numbrook.block) when
// it exists, else one packed here from skins/numbrook. Heap use is counted by
// wrapping malloc, so zlib's own state is counted on both sides. The build
// machines are shared, so the time ratio comes from the two jobs run in
// alternation, fastest batch of each, besides the benchmarks' own figures.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "skin/data/SkinData.h"
#include "skin/data/StoredSkin.h"

extern "C" {
void* __libc_malloc(size_t);
void __libc_free(void*);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
}

namespace {

std::atomic<bool> gCounting{false};
std::size_t gCurrent = 0, gPeak = 0;

void Count(void* p) {
  if (!p || !gCounting) return;
  gCurrent += malloc_usable_size(p);
  if (gCurrent > gPeak) gPeak = gCurrent;
}
void Uncount(void* p) {
  if (!p || !gCounting) return;
  const std::size_t n = malloc_usable_size(p);
  gCurrent = n > gCurrent ? 0 : gCurrent - n;
}

}  // namespace

extern "C" {
void* malloc(size_t n) {
  void* p = __libc_malloc(n);
  Count(p);
  return p;
}
void free(void* p) {
  Uncount(p);
  __libc_free(p);
}
void* calloc(size_t a, size_t b) {
  void* p = __libc_calloc(a, b);
  Count(p);
  return p;
}
void* realloc(void* old, size_t n) {
  Uncount(old);
  void* p = __libc_realloc(old, n);
  Count(p ? p : (n ? nullptr : nullptr));
  if (!p && old && n) Count(old);  // the old block stays on failure
  return p;
}
}

using namespace numbrook;

namespace {

std::string Here() {
  const std::string file = __FILE__;
  return file.substr(0, file.find_last_of('/') + 1);
}

std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string gSource;

const std::vector<std::uint8_t>& Block() {
  static const std::vector<std::uint8_t> block = [] {
    char exe[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : std::string();
    dir = dir.substr(0, dir.find_last_of('/'));      // <build>/bench
    dir = dir.substr(0, dir.find_last_of('/') + 1);  // <build>/
    std::vector<std::uint8_t> b = ReadAll(dir + "skins/numbrook.block");
    if (!b.empty()) {
      gSource = dir + "skins/numbrook.block";
      return b;
    }
    TskCompressedStoredSkin skin;
    gSource = Here() + "../skins/numbrook/skin.ini (packed here)";
    if (!skin.LoadFromIniFile(Here() + "../skins/numbrook/skin.ini")) std::abort();
    return skin.WriteCompressedData();
  }();
  return block;
}

std::size_t InflatedSize() {
  TskCompressedStoredSkin skin;
  skin.ReadCompressedData(Block().data(), Block().size());
  return skin.Decompress().size();
}

// zlib alone: one inflate of the whole block into a buffer of the right size.
void InflateOnce(std::vector<std::uint8_t>& out) {
  uLongf size = out.size();
  if (uncompress(out.data(), &size, Block().data(), Block().size()) != Z_OK) std::abort();
}

void LoadOnce(TskCompressedStoredSkin& stored) {
  TskSkinData data;
  data.LoadFromCompressedStoredSkin(stored);
  if (data.Empty()) std::abort();
  benchmark::DoNotOptimize(data.ObjectList.data());
}

template <typename F>
std::size_t PeakOf(F f) {
  gCurrent = gPeak = 0;
  gCounting = true;
  f();
  gCounting = false;
  return gPeak;
}

void BM_ZlibInflate(benchmark::State& state) {
  const std::size_t inflated = InflatedSize();
  state.counters["peak_bytes"] = static_cast<double>(PeakOf([&] {
    std::vector<std::uint8_t> out(inflated);
    InflateOnce(out);
  }));
  for (auto _ : state) {
    std::vector<std::uint8_t> out(inflated);  // the loader allocates its buffer too
    InflateOnce(out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * inflated));
}
BENCHMARK(BM_ZlibInflate);

void BM_SkinLoad(benchmark::State& state) {
  TskCompressedStoredSkin stored;
  stored.ReadCompressedData(Block().data(), Block().size());
  state.counters["peak_bytes"] = static_cast<double>(PeakOf([&] { LoadOnce(stored); }));
  for (auto _ : state) LoadOnce(stored);
}
BENCHMARK(BM_SkinLoad);

// Both jobs in alternation, batch by batch; the fastest batch of each is the
// one least disturbed by other work on the machine.
double InterleavedRatio() {
  TskCompressedStoredSkin stored;
  stored.ReadCompressedData(Block().data(), Block().size());
  std::vector<std::uint8_t> out(InflatedSize());
  using Clock = std::chrono::steady_clock;
  double bestInflate = 1e300, bestLoad = 1e300;
  for (int round = 0; round < 200; ++round) {
    auto t0 = Clock::now();
    for (int i = 0; i < 10; ++i) InflateOnce(out);
    auto t1 = Clock::now();
    for (int i = 0; i < 10; ++i) LoadOnce(stored);
    auto t2 = Clock::now();
    bestInflate = std::min(bestInflate, std::chrono::duration<double>(t1 - t0).count());
    bestLoad = std::min(bestLoad, std::chrono::duration<double>(t2 - t1).count());
  }
  std::printf("interleaved, fastest of 200 batches of 10: zlib inflate %.1f us, skin load %.1f us\n", bestInflate * 1e5,
              bestLoad * 1e5);
  return bestLoad / bestInflate;
}

class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration) continue;
      Time[r.run_name.function_name] = r.GetAdjustedCPUTime();
      const auto peak = r.counters.find("peak_bytes");
      if (peak != r.counters.end()) Peak[r.run_name.function_name] = peak->second.value;
    }
  }
  std::map<std::string, double> Time, Peak;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Block();
  std::printf("block: %s, %zu bytes, inflates to %zu bytes\n", gSource.c_str(), Block().size(), InflatedSize());
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const char* base = "BM_ZlibInflate";
  const char* load = "BM_SkinLoad";
  if (reporter.Time.count(base) && reporter.Time.count(load)) {
    const double interleaved = InterleavedRatio();
    std::printf(
        "skin load / zlib inflate: time %.2fx (benchmarks, CPU time %.2fx), peak heap %.2fx "
        "(%.0f / %.0f bytes); target at most 3x\n",
        interleaved, reporter.Time[load] / reporter.Time[base], reporter.Peak[load] / reporter.Peak[base],
        reporter.Peak[load], reporter.Peak[base]);
  }
  benchmark::Shutdown();
  return 0;
}
