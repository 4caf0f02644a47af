// The compressing half of the zlib adapters lives apart from the inflating
// half: only the skin builder deflates, and the program that just loads skins
// should not carry the deflater.
#include "skin/data/ZStreams.h"

#include <zlib.h>

namespace numbrook {

namespace {

int LevelFor(TCompressionLevel level) {
  switch (level) {
    case TCompressionLevel::clNone: return Z_NO_COMPRESSION;
    case TCompressionLevel::clFastest: return Z_BEST_SPEED;
    case TCompressionLevel::clDefault: return Z_DEFAULT_COMPRESSION;
    case TCompressionLevel::clMax: return Z_BEST_COMPRESSION;
  }
  return Z_DEFAULT_COMPRESSION;
}

int CCheck(int code) {
  if (code < 0) throw ECompressionError("error");
  return code;
}

}  // namespace

struct TCompressionStream::Impl {
  TStream& dest;
  z_stream z{};
  unsigned char buffer[kZStreamBufferSize];
  bool finished = false;

  explicit Impl(TStream& d) : dest(d) {}

  void FlushBuffer() {
    std::size_t have = kZStreamBufferSize - z.avail_out;
    if (have) dest.WriteBuffer(buffer, have);
    z.next_out = buffer;
    z.avail_out = kZStreamBufferSize;
  }
};

TCompressionStream::TCompressionStream(TCompressionLevel level, TStream& dest) : FImpl(new Impl(dest)) {
  FImpl->z.next_out = FImpl->buffer;
  FImpl->z.avail_out = kZStreamBufferSize;
  CCheck(deflateInit(&FImpl->z, LevelFor(level)));
}

TCompressionStream::~TCompressionStream() {
  try {
    Finish();
  } catch (...) {
    // A destructor cannot report; callers that care call Finish() first.
  }
  deflateEnd(&FImpl->z);
}

void TCompressionStream::Finish() {
  Impl& s = *FImpl;
  if (s.finished) return;
  s.finished = true;
  s.z.next_in = nullptr;
  s.z.avail_in = 0;
  for (;;) {
    int rc = CCheck(deflate(&s.z, Z_FINISH));
    if (rc == Z_STREAM_END) break;
    // Z_OK or Z_BUF_ERROR-free progress: only a full buffer stops deflate here.
    s.FlushBuffer();
  }
  s.FlushBuffer();
}

std::size_t TCompressionStream::Read(void*, std::size_t) { throw ECompressionError(kInvalidStreamOperation); }

std::size_t TCompressionStream::Write(const void* buffer, std::size_t count) {
  Impl& s = *FImpl;
  if (s.finished) throw ECompressionError(kInvalidStreamOperation);
  const unsigned char* p = static_cast<const unsigned char*>(buffer);
  std::size_t left = count;
  while (left > 0) {
    // zlib counts in uInt; feed huge writes in pieces.
    uInt piece = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
    s.z.next_in = const_cast<unsigned char*>(p);
    s.z.avail_in = piece;
    while (s.z.avail_in > 0) {
      CCheck(deflate(&s.z, Z_NO_FLUSH));
      if (s.z.avail_out == 0) s.FlushBuffer();
    }
    p += piece;
    left -= piece;
  }
  return count;
}

std::int64_t TCompressionStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  if (offset == 0 && origin == TSeekOrigin::soCurrent) return static_cast<std::int64_t>(FImpl->z.total_in);
  throw ECompressionError(kInvalidStreamOperation);
}

std::int64_t TCompressionStream::Size() { throw ECompressionError(kInvalidStreamOperation); }

}  // namespace numbrook
