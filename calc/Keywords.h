#pragma once
#include <array>
#include <vector>
#include <string>

namespace numbrook {

using TokenList = std::vector<std::string>;

extern const std::array<const char*, 37> Keywords;

// Exact, case-sensitive match against Keywords.
bool IsKeyword(const std::string& text);

// Upper-cases only a..z; trims every byte <= 32 at both ends.
std::string UpperCase(std::string text);
std::string Trim(const std::string& text);

}  // namespace numbrook
