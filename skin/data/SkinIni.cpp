#include "skin/data/SkinIni.h"

#include <limits>

namespace numbrook {

namespace {

inline bool IsGbkLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
inline unsigned char UpperAscii(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// Walks both names character by character; a GBK double-byte character is
// compared as its two bytes unchanged, so its trail byte is never upper-cased.
template <typename F>
void ForEachUpper(std::string_view s, F f) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (IsGbkLead(c) && i + 1 < s.size()) {
      f(c);
      f(static_cast<unsigned char>(s[++i]));
    } else {
      f(UpperAscii(c));
    }
  }
}

}  // namespace

std::string skIniUpperCase(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  ForEachUpper(s, [&](unsigned char c) { out.push_back(static_cast<char>(c)); });
  return out;
}

bool skIniSameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Lead bytes are never letters, so byte-wise comparison after upper-casing
  // each side separately is exact; both sides are walked with their own state.
  std::size_t i = 0;
  while (i < a.size()) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (IsGbkLead(ca) || IsGbkLead(cb)) {
      if (ca != cb) return false;
      if (i + 1 < a.size()) {
        if (a[i + 1] != b[i + 1]) return false;
        i += 2;
        continue;
      }
      ++i;
      continue;
    }
    if (UpperAscii(ca) != UpperAscii(cb)) return false;
    ++i;
  }
  return true;
}

std::size_t TskIniNameHash::operator()(const std::string& s) const noexcept {
  // FNV-1a over the upper-cased bytes.
  std::size_t h = 1469598103934665603ull & std::numeric_limits<std::size_t>::max();
  ForEachUpper(s, [&](unsigned char c) { h = (h ^ c) * 1099511628211ull; });
  return h;
}

bool TskIniNameEqual::operator()(const std::string& a, const std::string& b) const noexcept {
  return skIniSameName(a, b);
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
  if (i >= text.size()) return false;
  uint64_t acc = 0;
  const uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  for (; i < text.size(); ++i) {
    const char c = text[i];
    unsigned digit;
    if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
    else if (hex && c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
    else if (hex && c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
    else return false;
    acc = acc * (hex ? 16 : 10) + digit;
    if (acc > limit) return false;
  }
  uint32_t bits = static_cast<uint32_t>(acc);
  if (negative) bits = 0u - bits;
  value = static_cast<int32_t>(bits);
  return true;
}

void TskSkinIni::Clear() {
  FSections.clear();
  FKeyIndex.clear();
  FSectionIndex.clear();
}

void TskSkinIni::SetLines(const std::vector<std::string>& lines) {
  Clear();
  Section* current = nullptr;
  for (const std::string& raw : lines) {
    const std::string_view line = skIniTrim(raw);
    if (line.empty() || line.front() == ';') continue;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      FSections.push_back(Section{std::string(skIniTrim(line.substr(1, line.size() - 2))), {}});
      current = &FSections.back();
      continue;
    }
    if (!current) continue;
    Entry entry;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      entry.Key = std::string(line);
    } else {
      entry.Key = std::string(skIniTrim(line.substr(0, eq)));
      entry.Value = std::string(skIniTrim(line.substr(eq + 1)));
      entry.HasValue = true;
    }
    current->Entries.push_back(std::move(entry));
  }
  Reindex();
}

void TskSkinIni::IndexKeys(const Section& section, NameIndex& keys) {
  keys.clear();
  keys.reserve(section.Entries.size());
  for (std::size_t i = 0; i < section.Entries.size(); ++i) {
    if (section.Entries[i].HasValue) keys[section.Entries[i].Key] = i;
  }
}

void TskSkinIni::Reindex() {
  FSectionIndex.clear();
  FKeyIndex.assign(FSections.size(), NameIndex());
  for (std::size_t i = 0; i < FSections.size(); ++i) {
    FSectionIndex[FSections[i].Name] = i;
    IndexKeys(FSections[i], FKeyIndex[i]);
  }
}

std::vector<std::string> TskSkinIni::GetLines() const {
  std::vector<std::string> lines;
  for (const Section& s : FSections) {
    lines.push_back("[" + s.Name + "]");
    for (const Entry& e : s.Entries) lines.push_back(e.HasValue ? e.Key + "=" + e.Value : e.Key);
  }
  return lines;
}

const TskSkinIni::Section* TskSkinIni::FindSection(std::string_view section,
                                                   const NameIndex** keys) const {
  const auto it = FSectionIndex.find(std::string(section));
  if (it == FSectionIndex.end()) return nullptr;
  if (keys) *keys = &FKeyIndex[it->second];
  return &FSections[it->second];
}

bool TskSkinIni::SectionExists(std::string_view section) const {
  const Section* s = FindSection(section, nullptr);
  return s && !s->Entries.empty();
}

const std::string* TskSkinIni::FindValue(std::string_view section, std::string_view key) const {
  const NameIndex* keys = nullptr;
  const Section* s = FindSection(section, &keys);
  if (!s) return nullptr;
  const auto it = keys->find(std::string(key));
  return it == keys->end() ? nullptr : &s->Entries[it->second].Value;
}

bool TskSkinIni::ValueExists(std::string_view section, std::string_view key) const {
  return FindValue(section, key) != nullptr;
}

std::string TskSkinIni::ReadString(std::string_view section, std::string_view key,
                                   std::string_view def) const {
  const std::string* v = FindValue(section, key);
  return v ? *v : std::string(def);
}

int32_t TskSkinIni::ReadInteger(std::string_view section, std::string_view key, int32_t def) const {
  const std::string* v = FindValue(section, key);
  int32_t value;
  return (v && skTryStrToInt(*v, value)) ? value : def;
}

void TskSkinIni::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  std::size_t si;
  const auto it = FSectionIndex.find(std::string(section));
  if (it == FSectionIndex.end()) {
    si = FSections.size();
    FSections.push_back(Section{std::string(section), {}});
    FKeyIndex.emplace_back();
    FSectionIndex[FSections.back().Name] = si;
  } else {
    si = it->second;
  }
  Section& s = FSections[si];
  NameIndex& keys = FKeyIndex[si];
  const auto k = keys.find(std::string(key));
  if (k != keys.end()) {
    s.Entries[k->second].Value = std::string(value);
    return;
  }
  s.Entries.push_back(Entry{std::string(key), std::string(value), true});
  keys[s.Entries.back().Key] = s.Entries.size() - 1;
}

void TskSkinIni::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void TskSkinIni::EraseSection(std::string_view section) {
  const std::size_t before = FSections.size();
  for (std::size_t i = FSections.size(); i-- > 0;) {
    if (skIniSameName(FSections[i].Name, section)) FSections.erase(FSections.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (FSections.size() != before) Reindex();
}

}  // namespace numbrook
