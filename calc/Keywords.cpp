/*
 * Holds the keyword table and the byte-level text helpers, which work on ASCII and leave other
 * bytes untouched.
 */
#include "calc/Keywords.h"

namespace numbrook {

const std::array<const char*, 37> Keywords = {
    "+",   "-",     "*",      "/",       "^",       "!",      "SQR",       "SQRT",      "%",
    "ABS", "INT",   "TRUNC",  "FRAC",    "ARCTAN",  "COS",    "LN",        "PI",        "SIN",
    "TAN", "ROUND", "LOG2",   "LOG10",   "SETFONT", "BKCOLOR", "ARCSIN",   "ARCCOS",    "BACKCOLOR",
    "CLEAR", "CLOSE", "QUIT", "EXIT",    "(",       ")",      "FULLSCREEN", "FULLSCR",  "REVERT",
    "REV"};

bool IsKeyword(const std::string& text) {
  // A linear, case-sensitive scan over the table.
  for (const char* keyword : Keywords) {
    if (text == keyword) return true;
  }
  return false;
}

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
