#pragma once
// The calculator's words, in one table: what the capture makes of each
// (the token kind of an operator, function or command word), and for a
// command word what Enter runs and at which key event. The words are upper
// case; the capture and Enter find them in any case, IsKeyword only as
// written here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Token.h"

namespace numbrook {

// What a command word asks for. The pad's controller maps each id to its
// action; the engine only names them.
enum class Command : std::uint8_t {
  kNone,
  kPickFont,       // the font dialog, for the pad's font
  kPickBackColor,  // the colour dialog, for the pad's background
  kClear,
  kClose,
  kFullScreen,
  kRevert,  // back from full screen
  kHelp,
  kAbout,
  kDateTime,
  kDate,
  kWeek,
  kTime,
};

// When Enter runs a command: at key down, before the line break lands, or at
// key up, after it.
enum class KeyPhase : std::uint8_t { kKeyDown, kKeyUp };

struct Word {
  const char* text;
  // Whether the capture knows the word: it becomes a token of `kind` (a
  // silent word vanishes). A word the capture does not know is rejected text
  // in an expression.
  bool keyword;
  TokenKind kind;
  Command command;
  KeyPhase phase;  // for a command
};

// The capture's 37 keywords first, in their fixed order, then the words
// only Enter knows.
extern const std::array<Word, 44> kWords;

// The table's word for the `size` bytes at `text`, the bytes a to z compared
// as A to Z; nullptr when there is none.
const Word* FindWord(const char* text, std::size_t size);
// The capture's keyword for those bytes, in any case; nullptr for none.
const Word* FindKeyword(const char* text, std::size_t size);
// Exact, case-sensitive match against the capture's keywords.
bool IsKeyword(const std::string& text);
// The kind of a one-byte operator or parenthesis; kOtherToken for any
// other byte.
TokenKind OperatorKind(char op);
// Appends the token for a text: a keyword in any case, a number text, or other.
void AddClassified(Tokens& tokens, std::string text);

// Upper-cases only a..z; trims every byte <= 32 at both ends.
std::string UpperCase(std::string text);
std::string Trim(const std::string& text);

}  // namespace numbrook
