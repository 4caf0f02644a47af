// The skin description parser: the text of skin.ini as sections of entries.
//
// Syntax, as the loader reads it:
//  - every line is trimmed of characters with a code of 32 or less at both ends;
//  - empty lines and lines starting with ';' are skipped;
//  - "[name]" opens a section (name trimmed again); lines before the first
//    section are ignored;
//  - any other line is an entry: "key=value" split at the first '=', both
//    parts trimmed; a line without '=' stays in its section but no key finds it;
//  - section names and keys match without regard to ASCII letter case
//    (double-byte GBK characters are left alone, as the ANSI code page 936
//    upper-casing does);
//  - a repeated section name or key: the later one is found;
//  - a present key with an empty value reads as the empty text, not the default.
//
// The same object is the writable description that SaveToIni fills.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace numbrook {

// Case-insensitive comparison of names: ASCII letters only, and the trail byte
// of a GBK double-byte character is never taken for a letter.
bool skIniSameName(std::string_view a, std::string_view b);
// Removes characters with a code of 32 or less from both ends.
std::string_view skIniTrim(std::string_view s);

// Decimal with optional sign, or hexadecimal with "0x", "0X" or "$" (after an
// optional sign). Decimal must fit a signed 32-bit integer; hexadecimal may use
// all 32 bits (so "$FF00000F" is a system colour). Anything else fails.
bool skTryStrToInt(std::string_view text, int32_t& value);

class TskSkinIni {
 public:
  struct Entry {
    std::string Key;  // the text before the first '='; the whole line when HasValue is false
    std::string Value;
    bool HasValue = false;
  };
  struct Section {
    std::string Name;
    std::vector<Entry> Entries;
  };

  TskSkinIni() = default;
  explicit TskSkinIni(const std::vector<std::string>& lines) { SetLines(lines); }

  // Replaces the whole description by the one parsed from these lines.
  void SetLines(const std::vector<std::string>& lines);
  // The description as text lines: "[name]" then its entries.
  std::vector<std::string> GetLines() const;
  void Clear();

  // True only when the section is present and holds at least one line.
  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  // The value of the key, or nullptr when the section or key is missing.
  const std::string* FindValue(std::string_view section, std::string_view key) const;

  // The same lookup in two steps, for readers that take many keys of one section.
  int64_t SectionIndex(std::string_view section) const { return FindSection(section); }
  const std::string* FindValueAt(int64_t section, std::string_view key) const;

  std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
  // A missing key, or a value that is not a whole integer, gives def.
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;

  // Writes into the section that lookups find (appending a new one when none).
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int32_t value);
  // Removes every section of that name.
  void EraseSection(std::string_view section);

  const std::vector<Section>& Sections() const { return FSections; }

 private:
  // Open-addressing index over section names and (section, key) pairs; each
  // name keeps the position of its last occurrence. Lookups allocate nothing.
  static constexpr uint32_t kSectionItem = UINT32_MAX;
  struct IndexItem {
    uint64_t Hash;
    uint32_t Section;
    uint32_t Entry;  // kSectionItem for a section name
  };
  int64_t FindSection(std::string_view section) const;
  int64_t FindEntry(std::size_t section, std::string_view key) const;  // entry index or -1
  void Index(uint32_t section, uint32_t entry);
  void Reindex();
  void Grow();

  std::vector<Section> FSections;
  std::vector<IndexItem> FItems;
  std::vector<uint32_t> FSlots;  // 0 = free, else item index + 1
};

}  // namespace numbrook
