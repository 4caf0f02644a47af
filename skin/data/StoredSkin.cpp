/*
 * Turns the stored skin back into its parts: DecompressToStream inflates the zlib block held in
 * FCompressedStream, and ParseSkinContainer reads the inflated container's version, flagged
 * pictures, numbered pictures and remaining text, which SplitTextLines cuts into description
 * lines. ReadCompressedData replaces the block from form data and rewinds it.
 */
#include "skin/data/StoredSkin.h"

#include "skin/data/ZStreams.h"

namespace numbrook {

namespace {

void ReadPicture(TStream& s, TBitmap& into) {
  std::uint8_t flag = 1;  // a flag missing at the end of the data means no picture
  // ReadByte's result is not checked, so when no byte is left the preset 1 stands.
  s.ReadByte(flag);
  if (flag == 0)
    into.LoadFromStream(s);
  else
    into.Clear();
}

}  // namespace

std::vector<std::string> SplitTextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0, i = 0, n = text.size();
  while (i < n) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.emplace_back(text, start, i - start);
      // A CR LF pair counts as one break: "a\r\nb" gives "a", "b", while "a\n\nb" gives "a", "",
      // "b".
      if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < n) lines.emplace_back(text, start, n - start);
  return lines;
}

std::int32_t ParseSkinContainer(TStream& s, TskSkinContents& into) {
  std::int32_t version = 0;
  if (!s.ReadInt32(version)) return 0;
  // Newer versions return at once, leaving into as it was.
  if (version >= 4) return version;
  ReadPicture(s, into.Picture);
  ReadPicture(s, into.InactivePicture);
  ReadPicture(s, into.Mask);
  if (version == 2) {
    TBitmap discard;
    ReadPicture(s, discard);
    ReadPicture(s, discard);
  }
  std::int32_t count = 0;
  // A failed read leaves count at 0, and a negative count reads no pictures.
  s.ReadInt32(count);
  for (std::int32_t i = 0; i < count; ++i) {
    into.Pictures.emplace_back();
    into.Pictures.back().LoadFromStream(s);
  }
  std::string text;
  char buf[4096];
  for (std::size_t got; (got = s.Read(buf, sizeof buf)) > 0;) text.append(buf, got);
  into.Lines = SplitTextLines(text);
  return version;
}

std::int32_t ParseSkinContainer(const std::vector<std::uint8_t>& inflated, TskSkinContents& into) {
  TMemoryStream s(inflated.data(), inflated.size());
  return ParseSkinContainer(s, into);
}

void TskCompressedStoredSkin::DecompressToStream(TStream& dest) {
  if (IsEmpty()) return;
  // Rewinds first so every call inflates the whole block from its start.
  FCompressedStream.SetPosition(0);
  TDecompressionStream z(FCompressedStream);
  unsigned char buf[4096];
  for (std::size_t got; (got = z.Read(buf, sizeof buf)) > 0;) dest.WriteBuffer(buf, got);
  // A block cut short would otherwise pass as a shorter skin.
  if (!z.StreamEnded()) throw EDecompressionError("compression error");
}

std::vector<std::uint8_t> TskCompressedStoredSkin::Decompress() {
  TMemoryStream out;
  DecompressToStream(out);
  return out.Bytes();
}

void TskCompressedStoredSkin::ReadCompressedData(const void* bytes, std::size_t count) {
  FCompressedStream.Clear();
  FCompressedStream.WriteBuffer(bytes, count);
  FCompressedStream.SetPosition(0);
}

}  // namespace numbrook
