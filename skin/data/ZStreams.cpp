/*
 * Inflates zlib data on demand from a source stream that other code may also use. Impl records the
 * source position where the compressed data begins and where the next refill should read. Each
 * Read puts the source back at that refill position before pulling more bytes. Seek either rewinds
 * by resetting inflate and the source, or moves forward by reading and discarding. Write and Size
 * always raise.
 */
#include "skin/data/ZStreams.h"

#include <zlib.h>

namespace numbrook {

namespace {

int DCheck(int code) {
  if (code < 0) throw EDecompressionError("compression error");
  return code;
}

}  // namespace

struct TDecompressionStream::Impl {
  TStream& source;
  std::int64_t sourceStart;
  std::int64_t sourcePos;  // where our next refill reads from
  z_stream z{};
  unsigned char buffer[kZStreamBufferSize];
  bool ended = false;

  // sourceStart is captured at construction, so the source must already sit at the first byte of
  // the zlib data.
  explicit Impl(TStream& s) : source(s), sourceStart(s.Position()), sourcePos(sourceStart) {}
};

TDecompressionStream::TDecompressionStream(TStream& source) : FImpl(new Impl(source)) {
  FImpl->z.next_in = FImpl->buffer;
  FImpl->z.avail_in = 0;
  DCheck(inflateInit(&FImpl->z));
}

TDecompressionStream::~TDecompressionStream() { inflateEnd(&FImpl->z); }

bool TDecompressionStream::StreamEnded() const { return FImpl->ended; }

std::size_t TDecompressionStream::Read(void* buffer, std::size_t count) {
  Impl& s = *FImpl;
  unsigned char* out = static_cast<unsigned char*>(buffer);
  std::size_t done = 0;
  // Someone else may have moved the shared source stream.
  if (s.source.Position() != s.sourcePos) s.source.SetPosition(s.sourcePos);
  while (done < count && !s.ended) {
    if (s.z.avail_in == 0) {
      std::size_t got = s.source.Read(s.buffer, kZStreamBufferSize);
      if (got == 0) break;  // source exhausted
      s.z.next_in = s.buffer;
      s.z.avail_in = static_cast<uInt>(got);
      // The refill position is saved after every refill, so later reads continue from here even if
      // the source is moved in between.
      s.sourcePos = s.source.Position();
    }
    // avail_out is a uInt, so one inflate call is offered at most 2^30 bytes and the loop
    // continues with the rest.
    uInt want = static_cast<uInt>(std::min<std::size_t>(count - done, 1u << 30));
    s.z.next_out = out + done;
    s.z.avail_out = want;
    int rc = DCheck(inflate(&s.z, Z_NO_FLUSH));
    // The bytes produced are the space offered minus what inflate left unused.
    done += want - s.z.avail_out;
    // After the end is seen, the loop and later reads stop, so buffered source bytes beyond the
    // zlib stream are never returned.
    if (rc == Z_STREAM_END) {
      // Whatever follows the zlib stream is not ours to read.
      s.ended = true;
    } else if (rc == Z_NEED_DICT) {
      // A preset dictionary is never part of a skin block; without this
      // inflate would ask for it forever.
      throw EDecompressionError("compression error");
    }
  }
  return done;
}

std::size_t TDecompressionStream::Write(const void*, std::size_t) {
  throw EDecompressionError(kInvalidStreamOperation);
}

std::int64_t TDecompressionStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  Impl& s = *FImpl;
  // The position is total_out, the number of bytes inflated since the last reset.
  std::int64_t pos = static_cast<std::int64_t>(s.z.total_out);
  if (offset == 0 && origin == TSeekOrigin::soBeginning) {
    DCheck(inflateReset(&s.z));
    s.z.next_in = s.buffer;
    s.z.avail_in = 0;
    s.ended = false;
    s.sourcePos = s.sourceStart;
    s.source.SetPosition(s.sourceStart);
    return 0;
  }
  std::int64_t target;
  if (origin == TSeekOrigin::soCurrent && offset >= 0)
    target = pos + offset;
  else if (origin == TSeekOrigin::soBeginning && offset >= pos)
    target = offset;
  else
    throw EDecompressionError(kInvalidStreamOperation);
  unsigned char scratch[kZStreamBufferSize];
  // A forward seek is carried out by reading into scratch. For example, from 0 to 10000 it reads
  // 4096, 4096, then 1808 bytes.
  while (pos < target) {
    std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(target - pos, kZStreamBufferSize));
    std::size_t got = Read(scratch, n);
    pos += static_cast<std::int64_t>(got);
    // When the data ends early, the loop stops and the position actually reached is returned
    // instead of the target.
    if (got < n) break;
  }
  return pos;
}

std::int64_t TDecompressionStream::Size() { throw EDecompressionError(kInvalidStreamOperation); }

}  // namespace numbrook
