// iconv's "CP936" is the Windows code page (it maps 0x80 to the euro sign),
// not the older GBK table.
#ifndef _WIN32
#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>

#include "platform/GbkText.h"

namespace numbrook {
namespace {

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv has no code page 936");
  }
  ~Iconv() { iconv_close(cd_); }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  // Converts the whole input or fails; the state is reset either way.
  bool Convert(const std::string& in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char buffer[64];
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    std::string result;
    while (srcLeft > 0) {
      char* dst = buffer;
      std::size_t dstLeft = sizeof buffer;
      const std::size_t done = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      result.append(buffer, dst - buffer);
      if (done == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
    }
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    if (iconv(cd_, nullptr, nullptr, &dst, &dstLeft) == static_cast<std::size_t>(-1)) return false;
    result.append(buffer, dst - buffer);
    out += result;
    return true;
  }

 private:
  iconv_t cd_;
};

Iconv& ToGbk() {
  thread_local Iconv cd("CP936", "UTF-8");
  return cd;
}

Iconv& FromGbk() {
  thread_local Iconv cd("UTF-8", "CP936");
  return cd;
}

}  // namespace

bool CodePointToGbk(char32_t codePoint, std::string& out) {
  std::string utf8;
  if (!AppendUtf8(codePoint, utf8)) return false;
  if (codePoint < 0x80) {
    out += utf8;
    return true;
  }
  return ToGbk().Convert(utf8, out);
}

namespace {

// The UTF-8 form of each non-ASCII unit GbkToUtf8 has met on this thread: a
// pad full of GBK text would otherwise cost three iconv calls per character.
// Converting one unit depends on its bytes only (Convert resets the state),
// so the cached form is the one a fresh conversion would give.
class UnitCache {
 public:
  // Appends the unit's UTF-8 form; false when code page 936 has none.
  bool Append(const std::string& gbk, std::size_t pos, std::size_t length, std::string& out) {
    std::uint32_t& entry = entries_[Index(gbk, pos, length)];
    if (entry == kUnknown) entry = Make(gbk.substr(pos, length));
    if (entry == kInvalid) return false;
    if (entry == kUncached) return FromGbk().Convert(gbk.substr(pos, length), out);
    const std::size_t size = entry >> 24;
    for (std::size_t i = 0; i < size; ++i) out += static_cast<char>(entry >> (8 * i));
    return true;
  }

 private:
  // Entries hold up to three bytes low byte first and the count in the top
  // byte; a count of 0 marks the states below.
  static constexpr std::uint32_t kUnknown = 0, kInvalid = 1, kUncached = 2;
  static constexpr std::size_t kTrails = 0xFF - 0x40;
  static constexpr std::size_t kSize = 0x80 + (0xFF - 0x81) * kTrails;

  // Units of GbkToUtf8 that reach here: one byte 0x80..0xFF, or a lead byte
  // and a trail byte.
  static std::size_t Index(const std::string& gbk, std::size_t pos, std::size_t length) {
    const auto first = static_cast<unsigned char>(gbk[pos]);
    if (length == 1) return first - 0x80u;
    const auto second = static_cast<unsigned char>(gbk[pos + 1]);
    return 0x80 + (first - 0x81u) * kTrails + (second - 0x40u);
  }

  static std::uint32_t Make(const std::string& unit) {
    std::string utf8;
    if (!FromGbk().Convert(unit, utf8)) return kInvalid;
    if (utf8.empty() || utf8.size() > 3) return kUncached;
    std::uint32_t entry = static_cast<std::uint32_t>(utf8.size()) << 24;
    for (std::size_t i = 0; i < utf8.size(); ++i)
      entry |= std::uint32_t{static_cast<unsigned char>(utf8[i])} << (8 * i);
    return entry;
  }

  std::uint32_t entries_[kSize] = {};
};

}  // namespace

std::string GbkToUtf8(const std::string& gbk) {
  static const char kReplacement[] = "\xEF\xBF\xBD";
  thread_local UnitCache cache;
  std::string out;
  out.reserve(gbk.size());
  std::size_t pos = 0;
  while (pos < gbk.size()) {
    const auto byte = static_cast<unsigned char>(gbk[pos]);
    if (byte < 0x80) {
      std::size_t run = pos + 1;
      while (run < gbk.size() && static_cast<unsigned char>(gbk[run]) < 0x80) ++run;
      out.append(gbk, pos, run - pos);
      pos = run;
      continue;
    }
    // One character at a time, so that a pair iconv rejects is replaced as
    // a whole instead of leaving its trail byte to be read as ASCII.
    const std::size_t length = GbkUnitLength(gbk, pos);
    if (!cache.Append(gbk, pos, length, out)) out += kReplacement;
    pos += length;
  }
  return out;
}

}  // namespace numbrook
#endif
