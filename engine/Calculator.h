#pragma once
// The engine's API: what the "=" key and the Enter key make of the pad's
// text in front of the caret. Text is GBK bytes with CR LF line breaks;
// positions are bytes. Nothing here knows of a window or a pad.
//
// Code outside engine/ (the pad's controller, the headless host and its
// tool, the program, the benchmarks) uses this header and these others:
//   Keywords.h       the table of words and commands, Trim, UpperCase
//   Token.h          Tokens, the equals key's scratch
//   NumberText.h     number text and the program's decimal separator
//   Texts.h          the engine's own lines for the pad
//   FpEnvironment.h  the x87 precision the arithmetic needs
//   GbkBytes.h       the GBK byte classes the capture and the pad share
// Capture.h, Evaluator.h, ExtMath.h, BigUint.h and CalcError.h are the
// engine's inside: only tests and the number-text fuzz target reach them
// from outside.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/Keywords.h"
#include "engine/Token.h"

namespace numbrook {

// What typing "=" at the caret gives, before the "=" lands.
struct EqualsOutcome {
  // The dropped parts of the region, untrimmed; unset when there was nothing
  // to capture (an empty pad).
  std::optional<std::string> rejected;
  // The number text to write behind the "="; unset when no value came out.
  std::optional<std::string> result;
  // The lines the evaluation writes to the pad, in order: its own messages,
  // and last "表达式非法！∷" when it failed.
  std::vector<std::string> lines;
};

// Captures and evaluates the expression region before `caret`. `scratch`
// holds the token list; passing the same one again reuses its storage.
EqualsOutcome EvaluateBeforeCaret(const std::string& text, std::size_t caret, Tokens& scratch);

// The longest expression region a preview evaluates, in bytes. The work
// grows with the region; this keeps one preview to a few milliseconds.
constexpr std::size_t kPreviewRegionLimit = 64 * 1024;

// The live result at `caret`: the number text that typing "=" there would
// write behind it, when that is all the "=" would write (no message of the
// evaluator, no error line, no rejected-text line) and the expression is
// more than one number with its signs. Empty otherwise, and for a region
// longer than kPreviewRegionLimit. The same capture and evaluation as
// EvaluateBeforeCaret; nothing but `scratch` changes.
std::string PreviewBeforeCaret(const std::string& text, std::size_t caret, Tokens& scratch);

// The command word that Enter at `caret` reads: the last non-blank token of
// the region, trimmed; empty when there is none.
std::string CommandWordBeforeCaret(const std::string& text, std::size_t caret);

// Whether the region before `caret` starts inside `text`: behind a close
// mark, or on the line after an "=" on an earlier line. Then every longer
// text that `text` ends, joined to it right behind a line feed, gives the
// same region, tokens and outcome, as long as `text` runs to the first CR at
// or behind the byte before the caret (or to the end of the longer text).
// False for an empty text.
bool RegionStartsWithin(const std::string& text, std::size_t caret);

// The command that Enter runs for `word` (as CommandWordBeforeCaret reads
// it), found in any case; nullptr when the word names none.
const Word* FindCommand(const std::string& word);

// Whether Enter takes `word`, when it names no command, as ordinary input: a
// keyword in its exact case, a number, or nothing. Any other word gets the
// "not a command" line.
bool IsOrdinaryInput(const std::string& word);

}  // namespace numbrook
