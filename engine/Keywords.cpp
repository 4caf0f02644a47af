#include "engine/Keywords.h"

#include <cstring>

namespace numbrook {

const std::array<const char*, 37> Keywords = {
    "+",    "-",     "*",       "/",          "^",       "!",      "SQR",       "SQRT",  "%",     "ABS",
    "INT",  "TRUNC", "FRAC",    "ARCTAN",     "COS",     "LN",     "PI",        "SIN",   "TAN",   "ROUND",
    "LOG2", "LOG10", "SETFONT", "BKCOLOR",    "ARCSIN",  "ARCCOS", "BACKCOLOR", "CLEAR", "CLOSE", "QUIT",
    "EXIT", "(",     ")",       "FULLSCREEN", "FULLSCR", "REVERT", "REV"};

int FindKeyword(const char* text, std::size_t size, bool upperCase) {
  constexpr std::size_t kLongest = 10;  // FULLSCREEN
  if (size == 0 || size > kLongest) return -1;
  // Most tokens are numbers: no keyword starts with their first byte.
  static const std::array<bool, 256> kStarts = [] {
    std::array<bool, 256> starts{};
    for (const char* keyword : Keywords) {
      const auto c = static_cast<unsigned char>(keyword[0]);
      starts[c] = true;
      if (c >= 'A' && c <= 'Z') starts[c - 'A' + 'a'] = true;
    }
    return starts;
  }();
  if (!kStarts[static_cast<unsigned char>(text[0])]) return -1;
  char upper[kLongest];
  for (std::size_t i = 0; i < size; ++i) {
    const char c = text[i];
    upper[i] = upperCase && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  for (std::size_t k = 0; k < Keywords.size(); ++k) {
    const char* keyword = Keywords[k];
    if (keyword[0] == upper[0] && std::strlen(keyword) == size && std::memcmp(keyword, upper, size) == 0) {
      return static_cast<int>(k);
    }
  }
  return -1;
}

bool IsKeyword(const std::string& text) { return FindKeyword(text.data(), text.size(), false) >= 0; }

std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string Trim(const std::string& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
  return text.substr(begin, end - begin);
}

}  // namespace numbrook
