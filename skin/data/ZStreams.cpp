#include "skin/data/ZStreams.h"

#include <zlib.h>

namespace numbrook {

namespace {

constexpr std::size_t kBufferSize = 4096;
const char* const kInvalidOperation = "Invalid stream operation";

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

int DCheck(int code) {
    if (code < 0) throw EDecompressionError("compression error");
    return code;
}

}  // namespace

// ---- compression ----

struct TCompressionStream::Impl {
    TStream& dest;
    z_stream z{};
    unsigned char buffer[kBufferSize];
    bool finished = false;

    explicit Impl(TStream& d) : dest(d) {}

    void FlushBuffer() {
        std::size_t have = kBufferSize - z.avail_out;
        if (have) dest.WriteBuffer(buffer, have);
        z.next_out = buffer;
        z.avail_out = kBufferSize;
    }
};

TCompressionStream::TCompressionStream(TCompressionLevel level, TStream& dest) : FImpl(new Impl(dest)) {
    FImpl->z.next_out = FImpl->buffer;
    FImpl->z.avail_out = kBufferSize;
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

std::size_t TCompressionStream::Read(void*, std::size_t) { throw ECompressionError(kInvalidOperation); }

std::size_t TCompressionStream::Write(const void* buffer, std::size_t count) {
    Impl& s = *FImpl;
    if (s.finished) throw ECompressionError(kInvalidOperation);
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
    throw ECompressionError(kInvalidOperation);
}

std::int64_t TCompressionStream::Size() { throw ECompressionError(kInvalidOperation); }

// ---- decompression ----

struct TDecompressionStream::Impl {
    TStream& source;
    std::int64_t sourceStart;
    std::int64_t sourcePos;  // where our next refill reads from
    z_stream z{};
    unsigned char buffer[kBufferSize];
    bool ended = false;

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
            std::size_t got = s.source.Read(s.buffer, kBufferSize);
            if (got == 0) break;  // source exhausted
            s.z.next_in = s.buffer;
            s.z.avail_in = static_cast<uInt>(got);
            s.sourcePos = s.source.Position();
        }
        uInt want = static_cast<uInt>(std::min<std::size_t>(count - done, 1u << 30));
        s.z.next_out = out + done;
        s.z.avail_out = want;
        int rc = DCheck(inflate(&s.z, Z_NO_FLUSH));
        done += want - s.z.avail_out;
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

std::size_t TDecompressionStream::Write(const void*, std::size_t) { throw EDecompressionError(kInvalidOperation); }

std::int64_t TDecompressionStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    Impl& s = *FImpl;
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
        throw EDecompressionError(kInvalidOperation);
    unsigned char scratch[kBufferSize];
    while (pos < target) {
        std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(target - pos, kBufferSize));
        std::size_t got = Read(scratch, n);
        pos += static_cast<std::int64_t>(got);
        if (got < n) break;
    }
    return pos;
}

std::int64_t TDecompressionStream::Size() { throw EDecompressionError(kInvalidOperation); }

}  // namespace numbrook
