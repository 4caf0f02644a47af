// The stored skin: a skin.ini and its bitmaps packed into one zlib block.
//
// Compressed block (format A): exactly one zlib stream, deflated at level 9.
//
// Skin container (format B, the inflated block), little-endian:
//   int32 version (3 when built; anything below 4 is read)
//   uint8 flag + BMP-or-nothing: frame picture     (flag 0 = a BMP follows)
//   uint8 flag + BMP-or-nothing: inactive picture
//   uint8 flag + BMP-or-nothing: mask
//   version 2 only: two more flag + BMP pairs, read and discarded
//   int32 N, then N BMP files back to back (numbered pictures 0..N-1)
//   the rest: the description lines, each ended by CR LF
// Each BMP is a complete BMP file whose bfSize gives its length.
//
// Compressed skin file (format C, also a skin list's per-skin data):
//   int32 version (3), int32 L, then L bytes of format A.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "skin/data/Bmp.h"
#include "skin/data/Streams.h"

namespace numbrook {

constexpr std::int32_t kSkinContainerVersion = 3;

// What a skin container holds once parsed.
struct TskSkinContents {
  TBitmap Picture;                 // [PICTURES] picture
  TBitmap InactivePicture;         // [PICTURES] inactivepicture
  TBitmap Mask;                    // [PICTURES] mask
  std::vector<TBitmap> Pictures;   // [PICTURES] 0, 1, ...
  std::vector<std::string> Lines;  // the description file, one entry per line, ANSI bytes
};

// Parses an inflated container read from the stream's current position into
// `into`. The caller clears `into` first: a container of version 4 or more
// reads nothing past the version and leaves `into` untouched. A flag byte or
// count missing at the end of the data reads as "no picture" / 0.
// Raises EReadError ("Stream read error") for a container ending inside a
// BMP and EInvalidGraphic ("Bitmap image is not valid") for a bad BMP.
// Returns the version read (0 for data too short to hold one).
std::int32_t ParseSkinContainer(TStream& inflated, TskSkinContents& into);
std::int32_t ParseSkinContainer(const std::vector<std::uint8_t>& inflated, TskSkinContents& into);

// Splits text into lines at CR LF, lone CR or lone LF; a final line break
// does not make an empty last line.
std::vector<std::string> SplitTextLines(const std::string& text);

class TskCompressedStoredSkin {
 public:
  TskCompressedStoredSkin() = default;
  TskCompressedStoredSkin(const TskCompressedStoredSkin&) = delete;
  TskCompressedStoredSkin& operator=(const TskCompressedStoredSkin&) = delete;
  virtual ~TskCompressedStoredSkin() = default;

  std::string Description;

  const std::string& FileName() const { return FFileName; }
  const std::string& CompressedFileName() const { return FCompressedFileName; }
  // Normally the names are labels only. While a skin is being assembled
  // (Designing, and not Loading form data) setting a name also loads the skin
  // from that path and keeps only the file part of it.
  void SetFileName(const std::string& value);
  void SetCompressedFileName(const std::string& value);
  bool Designing = false;
  bool Loading = false;

  TMemoryStream& CompressedStream() { return FCompressedStream; }
  const TMemoryStream& CompressedStream() const { return FCompressedStream; }
  bool IsEmpty() const { return FCompressedStream.Bytes().empty(); }

  // Inflates the whole block and appends the bytes to dest. Raises
  // EDecompressionError ("compression error") for data that is not a
  // complete zlib stream.
  void DecompressToStream(TStream& dest);
  // Convenience: the inflated container as bytes.
  std::vector<std::uint8_t> Decompress();

  // The builder. Returns false (block unchanged) when the description lacks
  // one of the five required sections; raises the file or bitmap error for
  // a picture that cannot be read (the block is then empty).
  bool LoadFromIniFile(const std::string& path);
  void LoadFromCompressedFile(const std::string& path);
  void ReadBlockFromStream(TStream& stream);
  void WriteBlockToStream(TStream& stream) const;

  // The "CompressedData" property of the form data.
  void ReadCompressedData(const void* bytes, std::size_t count);
  const std::vector<std::uint8_t>& WriteCompressedData() const { return FCompressedStream.Bytes(); }

  // Replaces the block by buffer deflated at level 9.
  void CompressFrom(TStream& buffer);

 private:
  std::string FFileName;
  std::string FCompressedFileName;
  TMemoryStream FCompressedStream;
};

// Folder part of a path, trailing separator included ("" when there is none).
std::string ExtractFilePath(const std::string& path);
// File part of a path.
std::string ExtractFileName(const std::string& path);

}  // namespace numbrook
