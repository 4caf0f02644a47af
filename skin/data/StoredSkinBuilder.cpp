// The builder's side of the stored skin: skin files in, the compressed block
// out. It is kept apart so that a program that only reads its embedded block
// does not carry the deflater and the file readers.
#include <algorithm>

#include "skin/data/SkinIni.h"
#include "skin/data/StoredSkin.h"
#include "skin/data/ZStreams.h"

namespace numbrook {

namespace {

// Reads a format C header and its block from the stream's position. L bytes
// are copied only when they are all there, so a short or hostile length
// neither leaves half a block nor decides an allocation by itself.
void ReadFormatC(TStream& s, TMemoryStream& block) {
  block.Clear();
  std::int32_t version = 0;
  if (!s.ReadInt32(version)) throw EReadError();
  if (version > kSkinContainerVersion) return;
  std::int32_t length = 0;
  if (!s.ReadInt32(length)) throw EReadError();
  // A zero count would mean "the whole source" to CopyFrom.
  if (length <= 0) return;
  TMemoryStream copy;
  copy.CopyFrom(s, length);
  block = std::move(copy);
  block.SetPosition(0);
}

bool IsSeparator(char c) {
#ifdef _WIN32
  return c == '\\' || c == '/' || c == ':';
#else
  return c == '\\' || c == '/';
#endif
}

std::string NativePath(std::string path) {
#ifndef _WIN32
  // Skins are written on Windows; their picture names may use backslashes.
  std::replace(path.begin(), path.end(), '\\', '/');
#endif
  return path;
}

}  // namespace

std::string ExtractFilePath(const std::string& path) {
  for (std::size_t i = path.size(); i > 0; --i)
    if (IsSeparator(path[i - 1])) return path.substr(0, i);
  return std::string();
}

std::string ExtractFileName(const std::string& path) { return path.substr(ExtractFilePath(path).size()); }

void TskCompressedStoredSkin::SetFileName(const std::string& value) {
  if (Designing && !Loading) {
    FFileName = ExtractFileName(value);
    LoadFromIniFile(value);
  } else {
    FFileName = value;
  }
}

void TskCompressedStoredSkin::SetCompressedFileName(const std::string& value) {
  if (Designing && !Loading) {
    FCompressedFileName = ExtractFileName(value);
    LoadFromCompressedFile(value);
  } else {
    FCompressedFileName = value;
  }
}

void TskCompressedStoredSkin::CompressFrom(TStream& buffer) {
  FCompressedStream.Clear();
  TCompressionStream z(TCompressionLevel::clMax, FCompressedStream);
  z.CopyFrom(buffer, 0);
  z.Finish();
}

bool TskCompressedStoredSkin::LoadFromIniFile(const std::string& path) {
  TMemoryStream file;
  file.LoadFromFile(path);
  std::vector<std::string> lines =
      SplitTextLines(std::string(reinterpret_cast<const char*>(file.Bytes().data()), file.Bytes().size()));
  TskSkinIni ini(lines);
  for (const char* section : {"VERSION", "PICTURES", "FORMINFO", "SKINOBJECTS", "SKINCONTROLS"})
    if (!ini.SectionExists(section)) return false;

  std::string folder = ExtractFilePath(path);
  FCompressedStream.Clear();
  TMemoryStream buffer;
  buffer.WriteInt32(kSkinContainerVersion);
  for (const char* key : {"picture", "inactivepicture", "mask"}) {
    std::string name = ini.ReadString("PICTURES", key, "");
    TBitmap bmp;
    if (!name.empty()) bmp.LoadFromFile(NativePath(folder + name));
    buffer.WriteByte(bmp.Empty() ? 1 : 0);
    bmp.SaveToStream(buffer);
  }
  std::int32_t count = ini.ReadInteger("PICTURES", "activepicturescount", 0);
  buffer.WriteInt32(count);
  for (std::int32_t i = 0; i < count; ++i) {
    TBitmap bmp;
    bmp.LoadFromFile(NativePath(folder + ini.ReadString("PICTURES", std::to_string(i), "")));
    bmp.SaveToStream(buffer);
  }
  for (const std::string& line : lines) {
    buffer.WriteBuffer(line.data(), line.size());
    buffer.WriteBuffer("\r\n", 2);
  }
  CompressFrom(buffer);
  return true;
}

void TskCompressedStoredSkin::LoadFromCompressedFile(const std::string& path) {
  FCompressedStream.Clear();
  TFileStream file(path, TFileMode::fmOpenRead);
  ReadFormatC(file, FCompressedStream);
}

void TskCompressedStoredSkin::ReadBlockFromStream(TStream& stream) {
  FCompressedStream.Clear();
  stream.SetPosition(0);
  ReadFormatC(stream, FCompressedStream);
}

void TskCompressedStoredSkin::WriteBlockToStream(TStream& stream) const {
  const std::vector<std::uint8_t>& bytes = FCompressedStream.Bytes();
  stream.WriteInt32(kSkinContainerVersion);
  stream.WriteInt32(static_cast<std::int32_t>(bytes.size()));
  stream.WriteBuffer(bytes.data(), bytes.size());
}

}  // namespace numbrook
