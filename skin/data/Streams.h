// Byte streams for the skin data: an abstract stream with the framework's
// Read/Write/Seek contract, an in-memory stream and a file stream.
//
// Read and Write move what they can and return the count; ReadBuffer and
// WriteBuffer demand the whole count and raise EReadError ("Stream read
// error") / EWriteError ("Stream write error") otherwise.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace numbrook {

class EStreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class EReadError : public EStreamError {
 public:
  EReadError() : EStreamError("Stream read error") {}
};
class EWriteError : public EStreamError {
 public:
  EWriteError() : EStreamError("Stream write error") {}
};
// File open/create failures carry the file name, as the platform's file errors do.
class EFOpenError : public EStreamError {
 public:
  explicit EFOpenError(const std::string& path) : EStreamError("Cannot open file \"" + path + "\"") {}
};
class EFCreateError : public EStreamError {
 public:
  explicit EFCreateError(const std::string& path) : EStreamError("Cannot create file \"" + path + "\"") {}
};

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream {
 public:
  virtual ~TStream() = default;

  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
  // Returns the new position.
  virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;

  std::int64_t Position() { return Seek(0, TSeekOrigin::soCurrent); }
  void SetPosition(std::int64_t pos) { Seek(pos, TSeekOrigin::soBeginning); }
  virtual std::int64_t Size() {
    std::int64_t pos = Position();
    std::int64_t end = Seek(0, TSeekOrigin::soEnd);
    Seek(pos, TSeekOrigin::soBeginning);
    return end;
  }

  // Raise EReadError / EWriteError when fewer bytes move.
  void ReadBuffer(void* buffer, std::size_t count);
  void WriteBuffer(const void* buffer, std::size_t count);

  // Plain little-endian reads that report nothing at the end of the data:
  // they return false and leave the value alone when fewer bytes remain.
  bool ReadInt32(std::int32_t& value) {
    unsigned char b[4];
    if (Read(b, 4) != 4) return false;
    value = static_cast<std::int32_t>(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                                      std::uint32_t(b[3]) << 24);
    return true;
  }
  bool ReadByte(std::uint8_t& value) { return Read(&value, 1) == 1; }
  void WriteInt32(std::int32_t value) {
    std::uint32_t v = static_cast<std::uint32_t>(value);
    unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    WriteBuffer(b, 4);
  }
  void WriteByte(std::uint8_t value) { WriteBuffer(&value, 1); }

  // Copies count bytes from source (all of it, from its start, when count
  // is 0), in 4 KiB pieces. Raises EReadError when source runs short.
  std::int64_t CopyFrom(TStream& source, std::int64_t count) {
    if (count == 0) {
      source.SetPosition(0);
      count = source.Size();
    }
    unsigned char buf[4096];
    std::int64_t left = count;
    while (left > 0) {
      std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(left, sizeof buf));
      source.ReadBuffer(buf, n);
      WriteBuffer(buf, n);
      left -= static_cast<std::int64_t>(n);
    }
    return count;
  }
};

// Growable in-memory stream. Writing past the end grows it; seeking past the
// end is allowed and a later write fills the gap with zeros.
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<std::uint8_t> bytes) : FData(std::move(bytes)) {}
  TMemoryStream(const void* bytes, std::size_t count)
      : FData(static_cast<const std::uint8_t*>(bytes), static_cast<const std::uint8_t*>(bytes) + count) {}

  std::size_t Read(void* buffer, std::size_t count) override {
    if (FPos >= FData.size()) return 0;
    std::size_t n = std::min(count, FData.size() - FPos);
    if (n) std::memcpy(buffer, FData.data() + FPos, n);
    FPos += n;
    return n;
  }
  std::size_t Write(const void* buffer, std::size_t count) override {
    if (count == 0) return 0;
    if (FPos + count > FData.size()) FData.resize(FPos + count);
    std::memcpy(FData.data() + FPos, buffer, count);
    FPos += count;
    return count;
  }
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override {
    std::int64_t base = origin == TSeekOrigin::soBeginning ? 0
                        : origin == TSeekOrigin::soCurrent ? static_cast<std::int64_t>(FPos)
                                                           : static_cast<std::int64_t>(FData.size());
    std::int64_t to = base + offset;
    if (to < 0) to = 0;
    FPos = static_cast<std::size_t>(to);
    return to;
  }
  std::int64_t Size() override { return static_cast<std::int64_t>(FData.size()); }

  void Clear() {
    FData.clear();
    FPos = 0;
  }
  const std::vector<std::uint8_t>& Bytes() const { return FData; }
  std::uint8_t* Memory() { return FData.data(); }

  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path);

 private:
  std::vector<std::uint8_t> FData;
  std::size_t FPos = 0;
};

enum class TFileMode { fmOpenRead, fmCreate };

// Unbuffered-looking file stream over stdio. Opening failures raise
// EFOpenError / EFCreateError with the file name.
class TFileStream : public TStream {
 public:
  TFileStream(const std::string& path, TFileMode mode);
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;
  ~TFileStream() override { std::fclose(FFile); }

  std::size_t Read(void* buffer, std::size_t count) override { return std::fread(buffer, 1, count, FFile); }
  std::size_t Write(const void* buffer, std::size_t count) override { return std::fwrite(buffer, 1, count, FFile); }
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override {
    int whence = origin == TSeekOrigin::soBeginning ? SEEK_SET : origin == TSeekOrigin::soCurrent ? SEEK_CUR : SEEK_END;
    if (offset < std::numeric_limits<long>::min() || offset > std::numeric_limits<long>::max()) return -1;
    if (std::fseek(FFile, static_cast<long>(offset), whence) != 0) return -1;
    return std::ftell(FFile);
  }

 private:
  std::FILE* FFile = nullptr;
};

}  // namespace numbrook
