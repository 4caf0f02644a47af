// Feeds hostile data to the stored-skin readers. The first byte selects:
//   0: the rest is a compressed block ("CompressedData"): inflate and parse
//   1: the rest is an inflated container: parse
//   2: the rest is a compressed skin file (format C): read, inflate, parse
//   3: the rest is one BMP file: read from a stream, then from bytes
// Every failure must be one of the stream, bitmap or zlib errors; the parsed
// pictures must then convert, save and load again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "skin/data/Bmp.h"
#include "skin/data/EffectBmp.h"
#include "skin/data/StoredSkin.h"
#include "skin/data/ZStreams.h"

using namespace numbrook;

namespace {

void Exercise(const TBitmap& b) {
  if (b.Empty()) return;
  TMemoryStream s;
  b.SaveToStream(s);
  s.SetPosition(0);
  TBitmap again;
  again.LoadFromStream(s);
  if (again.Pixels() != b.Pixels() || s.Position() != s.Size()) std::abort();
  // Small pictures also go through an effect, to reach the pixel buffer.
  if (std::int64_t(b.Width()) * b.Height() <= 4096) {
    TskEffectBmp e(b);
    e.SplitBlur(1);
    e.MorphPush(TskEffectBmp(b), 0.5);
  }
}

void Parse(const std::vector<std::uint8_t>& inflated) {
  TskSkinContents contents;
  ParseSkinContainer(inflated, contents);
  Exercise(contents.Picture);
  Exercise(contents.InactivePicture);
  Exercise(contents.Mask);
  for (const TBitmap& b : contents.Pictures) Exercise(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t* rest = data + 1;
  const std::size_t len = size - 1;
  try {
    switch (data[0] % 4) {
      case 0: {
        TskCompressedStoredSkin skin;
        skin.ReadCompressedData(rest, len);
        if (!skin.IsEmpty()) Parse(skin.Decompress());
        break;
      }
      case 1: Parse(std::vector<std::uint8_t>(rest, rest + len)); break;
      case 2: {
        TMemoryStream in(rest, len);
        TskCompressedStoredSkin skin;
        skin.ReadBlockFromStream(in);
        if (!skin.IsEmpty()) Parse(skin.Decompress());
        break;
      }
      case 3: {
        TMemoryStream in(rest, len);
        TBitmap b;
        try {
          b.LoadFromStream(in);
          Exercise(b);
        } catch (const EStreamError&) {
        } catch (const EInvalidGraphic&) {
        }
        b.LoadFromBytes(rest, len);
        Exercise(b);
        break;
      }
    }
  } catch (const EStreamError&) {  // stream, file and zlib errors
  } catch (const EInvalidGraphic&) {
  }
  return 0;
}
