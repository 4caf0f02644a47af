/*
 * Parses skin description lines into an ordered list of sections and their entries, and keeps
 * beside them an open-addressing hash index from section names and (section, key) pairs to
 * positions. SetLines fills FSections, then Reindex builds FItems and FSlots from scratch.
 * WriteString adds to the index through Index, while EraseSection rebuilds it because erasing
 * shifts section positions. Lookups hash the name with NameHash, probe FSlots linearly and confirm
 * each candidate with skIniSameName, so every name match in the class ignores ASCII letter case.
 */
#include "skin/data/SkinIni.h"

#include <cstring>

namespace numbrook {

namespace {

// A byte in this range opens a double-byte character, so skIniSameName compares it and the byte
// after it without case folding.
inline bool IsGbkLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
inline unsigned char UpperAscii(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// Hashes eight bytes at a time with bit 5 of every byte cleared. That folds
// more than skIniSameName does (any byte pair 0x20 apart, not only letters),
// so names it calls equal always hash alike; the comparison sorts out the rest.
uint64_t NameHash(std::string_view s, uint64_t seed) {
  constexpr uint64_t kFold = 0xDFDFDFDFDFDFDFDFull, kMul = 0x9E3779B97F4A7C15ull;
  // Mixing the length into the start keeps names that differ only by trailing zero bytes apart,
  // since the tail word below is zero-padded.
  uint64_t h = (seed ^ s.size()) * kMul;
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    uint64_t w;
    std::memcpy(&w, s.data() + i, 8);
    h = (h ^ (w & kFold)) * kMul;
    h ^= h >> 29;
  }
  // The tail step always runs, with w left at 0 when the size is a multiple of eight; a 10-byte
  // name hashes one full word and then a word holding bytes 8 and 9.
  uint64_t w = 0;
  if (i < s.size()) std::memcpy(&w, s.data() + i, s.size() - i);
  h = (h ^ (w & kFold)) * kMul;
  return h ^ (h >> 32);
}

constexpr uint64_t kSectionSeed = 0x5EC7105EC7105EC7ull;
// Seeding each key hash with its section position spreads equal keys of different sections over
// different slots; the item still records its section for the final check.
inline uint64_t KeySeed(std::size_t section) { return (section + 1) * 0x9E3779B97F4A7C15ull; }

}  // namespace

bool skIniSameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Identical bytes, or two empty names, match without the per-byte walk.
  if (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0) return true;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (IsGbkLead(ca) || IsGbkLead(cb)) {
      // Both bytes of a double-byte character compare exactly.
      if (ca != cb) return false;
      // A lead byte in the last position has no trail byte to compare, so the loop simply ends.
      if (i + 1 < a.size()) {
        ++i;
        if (a[i] != b[i]) return false;
      }
    } else if (UpperAscii(ca) != UpperAscii(cb)) {
      return false;
    }
  }
  return true;
}

std::string_view skIniTrim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return s.substr(b, e - b);
}

bool skTryStrToInt(std::string_view text, int32_t& value) {
  std::size_t i = 0;
  bool negative = false;
  // The sign comes before any hex prefix: "-$10" gives -16, while "$-10" fails on the '-'.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < text.size() && text[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // Fails on empty text and on a bare sign or prefix such as "+", "$" or "0x".
  if (i >= text.size()) return false;
  uint64_t acc = 0;
  // A negative decimal may reach 2147483648, so "-2147483648" parses; hex accepts up to 0xFFFFFFFF
  // whatever the sign.
  const uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  for (; i < text.size(); ++i) {
    const char c = text[i];
    unsigned digit;
    if (c >= '0' && c <= '9')
      digit = static_cast<unsigned>(c - '0');
    else if (hex && c >= 'a' && c <= 'f')
      digit = static_cast<unsigned>(c - 'a' + 10);
    else if (hex && c >= 'A' && c <= 'F')
      digit = static_cast<unsigned>(c - 'A' + 10);
    else
      return false;
    acc = acc * (hex ? 16 : 10) + digit;
    // Checking after every digit keeps acc at most 0xFFFFFFFF before the next multiply, so the
    // 64-bit accumulator never overflows.
    if (acc > limit) return false;
  }
  uint32_t bits = static_cast<uint32_t>(acc);
  // Negation wraps in 32 bits: "-2147483648" gives 0x80000000, and 0 minus that is 0x80000000
  // again, which casts to INT32_MIN; "$FF00000F" becomes a negative int32 with the same bits.
  if (negative) bits = 0u - bits;
  value = static_cast<int32_t>(bits);
  return true;
}

// Emptying FSlots too makes FindSection return -1 at once.
void TskSkinIni::Clear() {
  FSections.clear();
  FItems.clear();
  FSlots.clear();
}

namespace {

// "[]" passes and opens a section with an empty name.
bool IsSectionLine(std::string_view line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }

}  // namespace

void TskSkinIni::SetLines(const std::vector<std::string>& lines) {
  Clear();
  // Sizes first, so that no entry is moved while the sections fill.
  std::vector<std::size_t> sizes;
  for (const std::string& raw : lines) {
    const std::string_view line = skIniTrim(raw);
    // Comments are tested after trimming, so an indented ";" line is skipped as well.
    if (line.empty() || line.front() == ';') continue;
    // Lines before the first section get no count here, matching the second pass, which drops them
    // while current is null.
    if (IsSectionLine(line))
      sizes.push_back(0);
    else if (!sizes.empty())
      ++sizes.back();
  }
  FSections.reserve(sizes.size());
  Section* current = nullptr;
  for (const std::string& raw : lines) {
    const std::string_view line = skIniTrim(raw);
    if (line.empty() || line.front() == ';') continue;
    if (IsSectionLine(line)) {
      // The name is trimmed again inside the brackets, so "[ Caption ]" is stored as "Caption".
      FSections.push_back(Section{std::string(skIniTrim(line.substr(1, line.size() - 2))), {}});
      current = &FSections.back();
      current->Entries.reserve(sizes[FSections.size() - 1]);
      continue;
    }
    if (!current) continue;
    current->Entries.emplace_back();
    Entry& entry = current->Entries.back();
    // The split is at the first '=', so "a=b=c" gives key "a" and value "b=c".
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      // This entry keeps HasValue false, and Reindex never indexes it.
      entry.Key = std::string(line);
    } else {
      entry.Key = std::string(skIniTrim(line.substr(0, eq)));
      entry.Value = std::string(skIniTrim(line.substr(eq + 1)));
      entry.HasValue = true;
    }
  }
  Reindex();
}

std::vector<std::string> TskSkinIni::GetLines() const {
  std::vector<std::string> lines;
  for (const Section& s : FSections) {
    // Blank and comment lines were dropped while parsing and do not come back; an entry with an
    // empty value prints as "key=".
    lines.push_back("[" + s.Name + "]");
    for (const Entry& e : s.Entries) lines.push_back(e.HasValue ? e.Key + "=" + e.Value : e.Key);
  }
  return lines;
}

void TskSkinIni::Grow() {
  // The size stays a power of two (64, 128, ...), so "& mask" replaces a modulo; with 40 items, 64
  // is below 82 and becomes 128.
  std::size_t size = FSlots.empty() ? 64 : FSlots.size() * 2;
  while (size < FItems.size() * 2 + 2) size *= 2;
  FSlots.assign(size, 0);
  const std::size_t mask = size - 1;
  for (std::size_t i = 0; i < FItems.size(); ++i) {
    // The stored hash is reused, so no name is hashed again.
    std::size_t slot = static_cast<std::size_t>(FItems[i].Hash) & mask;
    while (FSlots[slot] != 0) slot = (slot + 1) & mask;
    FSlots[slot] = static_cast<uint32_t>(i + 1);
  }
}

// Adds a section name (entry == kSectionItem) or a key; an equal one already
// indexed is pointed at this later occurrence instead.
void TskSkinIni::Index(uint32_t section, uint32_t entry) {
  const bool isSection = entry == kSectionItem;
  const std::string_view name =
      isSection ? std::string_view(FSections[section].Name) : std::string_view(FSections[section].Entries[entry].Key);
  const uint64_t hash = NameHash(name, isSection ? kSectionSeed : KeySeed(section));
  // Keeps the table at most half full so every probe reaches a free slot: with 64 slots, adding
  // the 33rd item gives 33*2 = 66 > 64 and grows first.
  if ((FItems.size() + 1) * 2 > FSlots.size()) Grow();
  const std::size_t mask = FSlots.size() - 1;
  std::size_t slot = static_cast<std::size_t>(hash) & mask;
  for (; FSlots[slot] != 0; slot = (slot + 1) & mask) {
    IndexItem& item = FItems[FSlots[slot] - 1];
    // Section and key items share one table, so a matching hash alone is not enough.
    if (item.Hash != hash || (item.Entry == kSectionItem) != isSection) continue;
    if (isSection) {
      if (!skIniSameName(FSections[item.Section].Name, name)) continue;
      // Repointing the existing item keeps one item per name, so the later duplicate is the one
      // found and FItems does not grow.
      item.Section = section;
      return;
    }
    if (item.Section == section && skIniSameName(FSections[section].Entries[item.Entry].Key, name)) {
      item.Entry = entry;
      return;
    }
  }
  // slot is the first free slot the probe reached.
  FItems.push_back({hash, section, entry});
  FSlots[slot] = static_cast<uint32_t>(FItems.size());
}

void TskSkinIni::Reindex() {
  FItems.clear();
  FSlots.clear();
  std::size_t count = FSections.size();
  // count is an upper bound: entries without a value and duplicates take no item.
  for (const Section& s : FSections) count += s.Entries.size();
  FItems.reserve(count);
  for (uint32_t i = 0; i < FSections.size(); ++i) {
    // Sections are indexed in file order, so a later duplicate repoints the earlier one's item.
    Index(i, kSectionItem);
    for (uint32_t e = 0; e < FSections[i].Entries.size(); ++e) {
      if (FSections[i].Entries[e].HasValue) Index(i, e);
    }
  }
}

int64_t TskSkinIni::FindSection(std::string_view section) const {
  // Before any section is indexed FSlots is empty and the mask below would be meaningless.
  if (FSlots.empty()) return -1;
  const uint64_t hash = NameHash(section, kSectionSeed);
  const std::size_t mask = FSlots.size() - 1;
  for (std::size_t slot = static_cast<std::size_t>(hash) & mask; FSlots[slot] != 0; slot = (slot + 1) & mask) {
    const IndexItem& item = FItems[FSlots[slot] - 1];
    if (item.Hash == hash && item.Entry == kSectionItem && skIniSameName(FSections[item.Section].Name, section))
      return item.Section;
  }
  return -1;
}

int64_t TskSkinIni::FindEntry(std::size_t section, std::string_view key) const {
  const uint64_t hash = NameHash(key, KeySeed(section));
  // Each section in FSections has been indexed by SetLines, WriteString or EraseSection, so FSlots
  // is not empty when a valid section reaches here.
  const std::size_t mask = FSlots.size() - 1;
  const Section& s = FSections[section];
  for (std::size_t slot = static_cast<std::size_t>(hash) & mask; FSlots[slot] != 0; slot = (slot + 1) & mask) {
    const IndexItem& item = FItems[FSlots[slot] - 1];
    if (item.Hash == hash && item.Section == section && item.Entry != kSectionItem &&
        skIniSameName(s.Entries[item.Entry].Key, key))
      return item.Entry;
  }
  return -1;
}

bool TskSkinIni::SectionExists(std::string_view section) const {
  const int64_t s = FindSection(section);
  // A section holding only lines without '=' still counts, since Entries keeps them.
  return s >= 0 && !FSections[static_cast<std::size_t>(s)].Entries.empty();
}

const std::string* TskSkinIni::FindValue(std::string_view section, std::string_view key) const {
  return FindValueAt(FindSection(section), key);
}

const std::string* TskSkinIni::FindValueAt(int64_t s, std::string_view key) const {
  // This also absorbs the -1 that SectionIndex or FindSection returns.
  if (s < 0 || static_cast<std::size_t>(s) >= FSections.size()) return nullptr;
  const int64_t e = FindEntry(static_cast<std::size_t>(s), key);
  // The pointer lasts only until FSections or that section's entries change.
  return e < 0 ? nullptr : &FSections[static_cast<std::size_t>(s)].Entries[static_cast<std::size_t>(e)].Value;
}

bool TskSkinIni::ValueExists(std::string_view section, std::string_view key) const {
  return FindValue(section, key) != nullptr;
}

std::string TskSkinIni::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
  const std::string* v = FindValue(section, key);
  return v ? *v : std::string(def);
}

int32_t TskSkinIni::ReadInteger(std::string_view section, std::string_view key, int32_t def) const {
  const std::string* v = FindValue(section, key);
  int32_t value;
  // value is used only when the parse succeeded.
  return (v && skTryStrToInt(*v, value)) ? value : def;
}

void TskSkinIni::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  int64_t found = FindSection(section);
  if (found < 0) {
    found = static_cast<int64_t>(FSections.size());
    // A new section keeps the name exactly as passed, untrimmed.
    FSections.push_back(Section{std::string(section), {}});
    Index(static_cast<uint32_t>(found), kSectionItem);
  }
  const auto si = static_cast<std::size_t>(found);
  Section& s = FSections[si];
  const int64_t e = FindEntry(si, key);
  if (e >= 0) {
    // Overwrites the occurrence the index points at, which is the last of any duplicates.
    s.Entries[static_cast<std::size_t>(e)].Value = std::string(value);
    return;
  }
  s.Entries.push_back(Entry{std::string(key), std::string(value), true});
  // The index holds positions, not pointers, so a reallocation by the push_back leaves other items
  // valid.
  Index(static_cast<uint32_t>(si), static_cast<uint32_t>(s.Entries.size() - 1));
}

void TskSkinIni::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void TskSkinIni::EraseSection(std::string_view section) {
  const std::size_t before = FSections.size();
  // Walking backward means each erase shifts only positions already visited.
  for (std::size_t i = FSections.size(); i-- > 0;) {
    if (skIniSameName(FSections[i].Name, section)) FSections.erase(FSections.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Sections after an erased one change position, so the whole index is rebuilt rather than
  // patched.
  if (FSections.size() != before) Reindex();
}

}  // namespace numbrook
