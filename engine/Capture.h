#pragma once
#include <cstddef>
#include <string>

#include "engine/Keywords.h"
#include "engine/Token.h"

namespace numbrook {

// Reads the expression region before `caret` (bytes) of the pad text `text`
// (GBK, CR LF) and splits it into tokens. Expression mode (commandMode false)
// fills `rejected` with the dropped parts; command mode leaves at most the
// last non-blank token. Never reads outside `text`: an empty text yields no
// token in command mode and throws CalcError in expression mode.
void CaptureTokens(TokenList& list, const std::string& text, std::size_t caret, std::string& rejected,
                   bool commandMode);

// Whether the region before `caret` starts behind the first byte of `text`
// (a close mark or an "=" on an earlier line was found in it).
bool RegionFound(const std::string& text, std::size_t caret);

// The length in bytes of the expression region before `caret`: what the
// capture reads, found without reading it; 0 for an empty text.
std::size_t ExpressionRegionSize(const std::string& text, std::size_t caret);

// Expression mode into classified tokens: the numbers come with their values,
// and with their texts as captured if `keepNumberTexts`.
void CaptureExpression(Tokens& list, const std::string& text, std::size_t caret, std::string& rejected,
                       bool keepNumberTexts = false);

}  // namespace numbrook
