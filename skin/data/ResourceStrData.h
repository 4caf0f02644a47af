// The replaceable texts of skinned windows: caption-button hints and
// system-menu captions, as 'NAME=text' lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace numbrook {

class TskResourceStrData {
 public:
  TskResourceStrData();

  // Copies the given lines over ours; the caller keeps its list.
  void SetResStrings(const std::vector<std::string>& lines) { FResStrings = lines; }
  const std::vector<std::string>& ResStrings() const { return FResStrings; }

  // Font character set for the texts of skinned windows; 1 is the
  // platform's default character set.
  std::uint8_t CharSet = 1;

  // The text after the first '=' of the first line whose name (the part
  // before that '=') equals name, ignoring letter case; "" when none does.
  std::string GetResStr(std::string_view name) const;

  // The 130 lines a new component starts with.
  static const std::vector<std::string>& DefaultResStrings();

 private:
  std::vector<std::string> FResStrings;
};

// The built-in texts (the program's string table, SkinStrings.rc) that stand
// in for the rows skinned windows use when no TskResourceStrData is attached.
// Id of a row name (case ignored), 0 for a name without a built-in text.
unsigned BuiltinSkinStringId(std::string_view name);
// The built-in text of an id as the string table holds it; "" for other ids.
std::string BuiltinSkinString(unsigned id);
// What a skinned window shows for a row: from data when one is attached,
// else the built-in text.
std::string SkinText(const TskResourceStrData* data, std::string_view name);

}  // namespace numbrook
