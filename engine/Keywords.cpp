/*
 * Looks up the calculator's words in the kWords table and turns captured text into tokens. Three
 * tables are built from kWords at compile time: the longest word's length, a flag for each byte
 * that can start a word (in either case), and the kind of each one-byte keyword. With these,
 * FindWord can turn away most texts, such as numbers and overlong runs, before any string
 * comparison. FindWord upper-cases a..z into a stack buffer and scans the table in order.
 * FindKeyword and IsKeyword narrow the result to the capture's keywords, and AddClassified makes a
 * keyword token, a number token or a default token from a text.
 */
#include "engine/Keywords.h"

#include <cstring>
#include <utility>

#include "engine/NumberText.h"

namespace numbrook {

namespace {

constexpr KeyPhase kDown = KeyPhase::kKeyDown;
constexpr KeyPhase kUp = KeyPhase::kKeyUp;

}  // namespace

// clang-format off
constexpr std::array<Word, 44> kWords = {{
    // word        keyword  token kind         Enter's command           runs at
    {"+",          true,    kSumDifference,    Command::kNone,           kUp},
    {"-",          true,    kSumDifference,    Command::kNone,           kUp},
    {"*",          true,    kProductQuotient,  Command::kNone,           kUp},
    {"/",          true,    kProductQuotient,  Command::kNone,           kUp},
    {"^",          true,    kPower,            Command::kNone,           kUp},
    {"!",          true,    kFactorial,        Command::kNone,           kUp},
    {"SQR",        true,    kSquare,           Command::kNone,           kUp},
    {"SQRT",       true,    kSquareRoot,       Command::kNone,           kUp},
    {"%",          true,    kRemainder,        Command::kNone,           kUp},
    {"ABS",        true,    kAbsolute,         Command::kNone,           kUp},
    {"INT",        true,    kIntPart,          Command::kNone,           kUp},
    {"TRUNC",      true,    kIntPart,          Command::kNone,           kUp},
    {"FRAC",       true,    kFraction,         Command::kNone,           kUp},
    {"ARCTAN",     true,    kArcTanWord,       Command::kNone,           kUp},
    {"COS",        true,    kCosine,           Command::kNone,           kUp},
    {"LN",         true,    kNaturalLog,       Command::kNone,           kUp},
    {"PI",         true,    kPiWord,           Command::kNone,           kUp},
    {"SIN",        true,    kSine,             Command::kNone,           kUp},
    {"TAN",        true,    kTangent,          Command::kNone,           kUp},
    {"ROUND",      true,    kRounding,         Command::kNone,           kUp},
    {"LOG2",       true,    kBinaryLog,        Command::kNone,           kUp},
    {"LOG10",      true,    kCommonLog,        Command::kNone,           kUp},
    {"SETFONT",    true,    kSilentWord,       Command::kPickFont,       kDown},
    {"BKCOLOR",    true,    kSilentWord,       Command::kPickBackColor,  kDown},
    {"ARCSIN",     true,    kArcSine,          Command::kNone,           kUp},
    {"ARCCOS",     true,    kArcCosine,        Command::kNone,           kUp},
    {"BACKCOLOR",  true,    kSilentWord,       Command::kPickBackColor,  kDown},
    {"CLEAR",      true,    kOtherToken,       Command::kClear,          kUp},
    {"CLOSE",      true,    kOtherToken,       Command::kClose,          kUp},
    {"QUIT",       true,    kOtherToken,       Command::kClose,          kUp},
    {"EXIT",       true,    kOtherToken,       Command::kClose,          kUp},
    {"(",          true,    kOpen,             Command::kNone,           kUp},
    {")",          true,    kClose,            Command::kNone,           kUp},
    {"FULLSCREEN", true,    kSilentWord,       Command::kFullScreen,     kUp},
    {"FULLSCR",    true,    kSilentWord,       Command::kFullScreen,     kUp},
    {"REVERT",     true,    kSilentWord,       Command::kRevert,         kUp},
    {"REV",        true,    kSilentWord,       Command::kRevert,         kUp},
    // Only Enter knows these: in an expression they are rejected text.
    {"HELP",       false,   kOtherToken,       Command::kHelp,           kUp},
    {"ABOUT",      false,   kOtherToken,       Command::kAbout,          kUp},
    {"DATETIME",   false,   kOtherToken,       Command::kDateTime,       kUp},
    {"NOW",        false,   kOtherToken,       Command::kDateTime,       kUp},
    {"DATE",       false,   kOtherToken,       Command::kDate,           kUp},
    {"WEEK",       false,   kOtherToken,       Command::kWeek,           kUp},
    {"TIME",       false,   kOtherToken,       Command::kTime,           kUp},
}};
// clang-format on

namespace {

constexpr std::size_t Length(const char* text) {
  std::size_t n = 0;
  while (text[n]) ++n;
  return n;
}

// Evaluated at compile time; for this table it is 10 ("FULLSCREEN"), and it sizes FindWord's
// upper-case buffer.
constexpr std::size_t LongestWord() {
  std::size_t longest = 0;
  for (const Word& word : kWords) longest = Length(word.text) > longest ? Length(word.text) : longest;
  return longest;
}
constexpr std::size_t kLongest = LongestWord();

// Most tokens are numbers: no word starts with their first byte.
constexpr std::array<bool, 256> StartBytes() {
  // Both cases of a letter are flagged, so FindWord can test the raw first byte before
  // upper-casing: SIN sets 'S' and 's'. No word starts with a digit, so "12.5" is rejected at
  // once.
  std::array<bool, 256> starts{};
  for (const Word& word : kWords) {
    const auto c = static_cast<unsigned char>(word.text[0]);
    starts[c] = true;
    if (c >= 'A' && c <= 'Z') starts[c - 'A' + 'a'] = true;
  }
  return starts;
}
constexpr std::array<bool, 256> kStarts = StartBytes();

// The kinds of the one-byte keywords: the operators and parentheses.
constexpr std::array<TokenKind, 256> OperatorKinds() {
  // Bytes with no one-byte keyword keep the value-initialized kind; only the eight one-byte words,
  // all of them keywords, fill entries.
  std::array<TokenKind, 256> kinds{};
  for (const Word& word : kWords) {
    if (word.keyword && Length(word.text) == 1) kinds[static_cast<unsigned char>(word.text[0])] = word.kind;
  }
  return kinds;
}
constexpr std::array<TokenKind, 256> kOperatorKinds = OperatorKinds();

}  // namespace

const Word* FindWord(const char* text, std::size_t size) {
  // The size check also keeps the copy below within the kLongest bytes of upper.
  if (size == 0 || size > kLongest) return nullptr;
  if (!kStarts[static_cast<unsigned char>(text[0])]) return nullptr;
  // Not null-terminated: it is compared by memcmp over exactly size bytes.
  char upper[kLongest];
  for (std::size_t i = 0; i < size; ++i) {
    const char c = text[i];
    upper[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  // Linear scan in table order, and the first match wins; comparing the first byte first avoids
  // strlen for most entries.
  for (const Word& word : kWords) {
    if (word.text[0] == upper[0] && std::strlen(word.text) == size && std::memcmp(word.text, upper, size) == 0) {
      return &word;
    }
  }
  return nullptr;
}

const Word* FindKeyword(const char* text, std::size_t size) {
  const Word* word = FindWord(text, size);
  // Words only Enter knows, such as HELP, are found by FindWord but give nullptr here.
  return word && word->keyword ? word : nullptr;
}

bool IsKeyword(const std::string& text) {
  const Word* word = FindKeyword(text.data(), text.size());
  // FindKeyword matched without regard to case, so comparing the table text with the caller's own
  // bytes makes the test case-sensitive: "SIN" passes, "sin" is found but fails here.
  return word && std::memcmp(word->text, text.data(), text.size()) == 0;
}

TokenKind OperatorKind(char op) { return kOperatorKinds[static_cast<unsigned char>(op)]; }

// A text that is neither a keyword nor a number keeps the default token. Keywords are checked
// first, so "PI" becomes kPiWord and is never parsed as a number.
void AddClassified(Tokens& tokens, std::string text) {
  Token token;
  const Word* keyword = FindKeyword(text.data(), text.size());
  long double value;
  if (keyword) {
    token.kind = keyword->kind;
    // Every one-byte keyword is an operator or parenthesis, so op records it: "+" gets op '+' and
    // kind kSumDifference.
    if (text.size() == 1) token.op = text[0];
  } else if (TryTextToNumber(text, value)) {
    token.kind = kNumber;
    token.SetValue(value);
  }
  tokens.Add(token, std::move(text));
}

std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// Every byte up to 32 counts as blank, control bytes included; text that is all blank gives an
// empty string.
std::string Trim(const std::string& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
  return text.substr(begin, end - begin);
}

}  // namespace numbrook
