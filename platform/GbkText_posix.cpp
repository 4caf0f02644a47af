// iconv's "CP936" is the Windows code page (it maps 0x80 to the euro sign),
// not the older GBK table.
#ifndef _WIN32
#include <iconv.h>

#include <cerrno>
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

std::string GbkToUtf8(const std::string& gbk) {
  static const char kReplacement[] = "\xEF\xBF\xBD";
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
    if (!FromGbk().Convert(gbk.substr(pos, length), out)) out += kReplacement;
    pos += length;
  }
  return out;
}

}  // namespace numbrook
#endif
