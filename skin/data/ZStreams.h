// Stream adapters over zlib with 4,096-byte buffers.
//
// TCompressionStream takes writes only and deflates them into its destination;
// Finish() (or the destructor) flushes the end of the zlib stream.
// TDecompressionStream takes reads only and inflates from its source; a read
// returns fewer bytes than asked only when the zlib stream or the source ends,
// and bytes after the end of the zlib stream are never read as data.
// Negative zlib results raise ECompressionError("error") or
// EDecompressionError("compression error"); an operation the adapter does not
// support raises its error with "Invalid stream operation".
#pragma once

#include <cstdint>
#include <memory>

#include "skin/data/Streams.h"

namespace numbrook {

class EZlibError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class ECompressionError : public EZlibError {
 public:
  using EZlibError::EZlibError;
};
class EDecompressionError : public EZlibError {
 public:
  using EZlibError::EZlibError;
};

enum class TCompressionLevel { clNone, clFastest, clDefault, clMax };

inline constexpr std::size_t kZStreamBufferSize = 4096;
inline constexpr const char* kInvalidStreamOperation = "Invalid stream operation";

class TCompressionStream : public TStream {
 public:
  TCompressionStream(TCompressionLevel level, TStream& dest);
  ~TCompressionStream() override;
  TCompressionStream(const TCompressionStream&) = delete;
  TCompressionStream& operator=(const TCompressionStream&) = delete;

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  // Only Seek(0, soCurrent), the position (bytes taken in so far), works.
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  std::int64_t Size() override;
  // Ends the zlib stream and writes what is left; later writes are refused.
  void Finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> FImpl;
};

class TDecompressionStream : public TStream {
 public:
  explicit TDecompressionStream(TStream& source);
  ~TDecompressionStream() override;
  TDecompressionStream(const TDecompressionStream&) = delete;
  TDecompressionStream& operator=(const TDecompressionStream&) = delete;

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  // The position, a return to the start, or a move forward (read and
  // discarded); anything else raises.
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  std::int64_t Size() override;
  // True once the end of the zlib stream has been reached.
  bool StreamEnded() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace numbrook
