// skinfx EFFECT [K] IN.bmp [IN2.bmp] OUT.bmp
//
// Applies one effect of the skinned window's effect bitmaps to a picture and
// writes the result as a 24-bit BMP.
//   brightness K | darkness K          K from 0 to 1
//   grayscale | invert
//   noise AMOUNT | splitblur AMOUNT    whole numbers
//   blend | centre | leftgradient | rightgradient | leftslide | rightslide |
//   push  K IN.bmp IN2.bmp OUT.bmp     IN is the normal look, IN2 the active
//                                      one, K the morph factor from 0 to 1
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "skin/data/EffectBmp.h"

using namespace numbrook;

namespace {

// Prints the usage text to stderr and returns exit status 2, the status this program uses for
// every command-line error; exceptions give 1 instead.
int Usage() {
  std::fprintf(stderr,
               "usage: skinfx EFFECT [K] IN.bmp [IN2.bmp] OUT.bmp\n"
               "  brightness K | darkness K | grayscale | invert | noise AMOUNT | splitblur AMOUNT\n"
               "  blend | centre | leftgradient | rightgradient | leftslide | rightslide | push\n"
               "      with K IN.bmp IN2.bmp OUT.bmp\n");
  return 2;
}

// Accepts only a string that strtod consumes completely without a range error. For example, "0.5"
// gives true with v = 0.5, while "", "0.5x" and "1e999" give false.
bool ParseDouble(const char* s, double& v) {
  char* end = nullptr;
  errno = 0;
  v = std::strtod(s, &end);
  return *s && end && *end == '\0' && errno == 0;
}

// Works like ParseDouble but parses base-10 integers. The ±1000000 bound guarantees the long fits
// in an int before the cast, so "2000000" is rejected rather than truncated.
bool ParseInt(const char* s, int& v) {
  char* end = nullptr;
  errno = 0;
  long l = std::strtol(s, &end, 10);
  if (!*s || !end || *end != '\0' || errno != 0 || l < -1000000 || l > 1000000) return false;
  v = static_cast<int>(l);
  return true;
}

// Maps each command-line name of a two-picture effect to the morph kind passed to
// TskEffectBmp::Morph.
struct Blend {
  const char* name;
  TskMorphKind kind;
};
const Blend kBlends[] = {
    {"blend", TskMorphKind::mkDefault},
    {"centre", TskMorphKind::mkGradient},
    {"leftgradient", TskMorphKind::mkLeftGradient},
    {"rightgradient", TskMorphKind::mkRightGradient},
    {"leftslide", TskMorphKind::mkLeftSlide},
    {"rightslide", TskMorphKind::mkRightSlide},
    {"push", TskMorphKind::mkPush},
};

// Reads a bitmap file and wraps it in the effect bitmap type. Any load failure reaches main's
// catch only if LoadFromFile or the constructor throws.
TskEffectBmp Load(const char* path) {
  TBitmap b;
  b.LoadFromFile(path);
  return TskEffectBmp(b);
}

}  // namespace

int main(int argc, char** argv) {
  // Four arguments is the shortest valid form, for example "skinfx invert IN OUT".
  if (argc < 4) return Usage();
  const std::string effect = argv[1];
  try {
    for (const Blend& blend : kBlends) {
      if (effect != blend.name) continue;
      double k;
      // Blends need exactly six arguments: program, effect, K, IN, IN2 and OUT.
      if (argc != 6) return Usage();
      if (!ParseDouble(argv[2], k)) {
        std::fprintf(stderr, "skinfx: '%s' is not a number\n", argv[2]);
        return 2;
      }
      TskEffectBmp a = Load(argv[3]), b = Load(argv[4]);
      // A size mismatch only prints a warning. The program still calls Morph and writes OUT.
      if (a.Width() != b.Width() || a.Height() != b.Height())
        std::fprintf(stderr, "skinfx: the pictures differ in size (%dx%d, %dx%d): nothing blended\n", a.Width(),
                     a.Height(), b.Width(), b.Height());
      a.Morph(blend.kind, b, k);
      TBitmap::FromPixelBuffer(a.Pixels()).SaveToFile(argv[5]);
      return 0;
    }

    const bool real = effect == "brightness" || effect == "darkness";
    const bool whole = effect == "noise" || effect == "splitblur";
    const bool plain = effect == "grayscale" || effect == "invert";
    if (!real && !whole && !plain) {
      std::fprintf(stderr, "skinfx: unknown effect '%s'\n", effect.c_str());
      return Usage();
    }
    // Plain effects take no parameter, so they need 4 arguments. The others need 5 because the
    // parameter sits in argv[2].
    if (argc != (plain ? 4 : 5)) return Usage();
    double k = 0;
    int amount = 0;
    if (real && !ParseDouble(argv[2], k)) {
      std::fprintf(stderr, "skinfx: '%s' is not a number\n", argv[2]);
      return 2;
    }
    if (whole && !ParseInt(argv[2], amount)) {
      std::fprintf(stderr, "skinfx: '%s' is not a whole number\n", argv[2]);
      return 2;
    }
    // Without a parameter, the input and output paths move one slot left.
    const char* in = argv[plain ? 2 : 3];
    const char* out = argv[plain ? 3 : 4];
    TskEffectBmp a = Load(in);
    if (effect == "brightness")
      a.Brightness(k);
    else if (effect == "darkness")
      a.Darkness(k);
    else if (effect == "grayscale")
      a.GrayScale();
    else if (effect == "invert")
      a.Invert();
    else if (effect == "noise")
      a.Noise(amount);
    else
      a.SplitBlur(amount);
    // The output is written from the modified pixel buffer, not from the original bitmap.
    TBitmap::FromPixelBuffer(a.Pixels()).SaveToFile(out);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "skinfx: %s\n", e.what());
    return 1;
  }
}
