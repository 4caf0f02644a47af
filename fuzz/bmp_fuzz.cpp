// The BMP reader by itself: any bytes as a file in memory and as a stream.
// The only failures allowed are the two the reader documents; a picture that
// loads must give its pixels and come back unchanged through a save and load.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "skin/data/Bmp.h"

using namespace numbrook;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void Exercise(const TBitmap& b) {
  if (b.Empty()) return;
  const PixelBuffer pixels = b.ToPixelBuffer();
  Check(pixels.Width == b.Width() && pixels.Height == b.Height());
  const std::uint32_t corner = b.PixelRGB(b.Width() - 1, b.Height() - 1);
  const std::uint8_t* p = pixels.At(b.Width() - 1, b.Height() - 1);
  Check(corner == (std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0]));
  TMemoryStream s;
  b.SaveToStream(s);
  s.SetPosition(0);
  TBitmap again;
  again.LoadFromStream(s);
  Check(again.Pixels() == b.Pixels() && again.Width() == b.Width() && again.Height() == b.Height() &&
        s.Position() == s.Size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Outside the catches, a failing save or reload ends the run.
  TBitmap fromBytes;
  try {
    fromBytes.LoadFromBytes(data, size);
  } catch (const EReadError&) {
    fromBytes.Clear();
  } catch (const EInvalidGraphic&) {
    fromBytes.Clear();
  }
  Exercise(fromBytes);
  TMemoryStream in(data, size);
  TBitmap fromStream;
  try {
    fromStream.LoadFromStream(in);
    Check(in.Position() <= in.Size());
  } catch (const EReadError&) {
    fromStream.Clear();
  } catch (const EInvalidGraphic&) {
    fromStream.Clear();
  }
  Exercise(fromStream);
  return 0;
}
