#pragma once
#include <array>
#include <cstddef>
#include <vector>
#include <string>

namespace numbrook {

using TokenList = std::vector<std::string>;

extern const std::array<const char*, 37> Keywords;

// Exact, case-sensitive match against Keywords.
bool IsKeyword(const std::string& text);
// The index in Keywords of the `size` bytes at `text`, or -1; with
// `upperCase` the bytes a to z are compared as A to Z.
int FindKeyword(const char* text, std::size_t size, bool upperCase);

// Upper-cases only a..z; trims every byte <= 32 at both ends.
std::string UpperCase(std::string text);
std::string Trim(const std::string& text);

}  // namespace numbrook
