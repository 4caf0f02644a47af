// Capture of the expression region in front of the caret. Positions are
// bytes; the scans for CR, "=", the close mark and the delimiters work on
// bytes, except that the split keeps a GBK double-byte character whole
// (a trail byte can be "^").
#include "engine/Capture.h"

#include "engine/CalcError.h"
#include "engine/NumberText.h"
#include "engine/Texts.h"
#include "engine/GbkBytes.h"

namespace numbrook {

namespace {

bool IsDelimiter(unsigned char c) {
  switch (c) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '^':
    case '!':
    case '%':
    case '(':
    case ')':
    case '\r': return true;
    default: return false;
  }
}

// [begin, end) of the expression region, as 0-based byte offsets. The
// scans are searches for the bytes that matter, with the results of walking
// byte by byte.
void FindRegion(const std::string& text, std::size_t caret, std::size_t& begin, std::size_t& end) {
  constexpr std::size_t npos = std::string::npos;
  const std::size_t n = text.size();
  if (caret > n) caret = n;
  // The region runs to the end of the caret's line, its CR included (the
  // byte before the caret counts: a CR there ends the region).
  const std::size_t cr = text.find('\r', caret == 0 ? 0 : caret - 1);
  end = cr == npos ? n : cr + 1;
  // Backwards from the byte before the caret: a close mark ends the scan
  // right behind it; an "=" on an earlier line starts the region at the line
  // break that follows it (the line after the one holding it). Whichever
  // comes first going back decides.
  begin = 0;
  if (caret == 0) return;
  // The last close mark whose second byte stands before the caret.
  std::size_t mark = npos;
  for (std::size_t second = text.rfind(texts::kCloseMark[1], caret - 1); second != npos && second >= 1;
       second = text.rfind(texts::kCloseMark[1], second - 1)) {
    if (text[second - 1] == texts::kCloseMark[0]) {
      mark = second - 1;
      break;
    }
  }
  const std::size_t lineBreak = text.rfind('\r', caret - 1);
  const std::size_t equals = lineBreak == npos || lineBreak == 0 ? npos : text.rfind('=', lineBreak - 1);
  if (mark != npos && (equals == npos || mark + 1 > equals)) {
    begin = mark + 2;
  } else if (equals != npos) {
    begin = text.find('\r', equals) + 1;
  }
}

// Calls piece(from, to) for every segment of [begin, end) and for every
// delimiter byte, in order, the last segment included. A segment may be
// empty and is not yet trimmed.
template <class Piece>
void Split(const std::string& text, std::size_t begin, std::size_t end, Piece piece) {
  std::size_t segment = begin;
  for (std::size_t i = begin; i < end; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (IsGbkLeadByte(c) && i + 1 < end && IsGbkTrailByte(static_cast<unsigned char>(text[i + 1]))) {
      ++i;
      continue;
    }
    if (IsDelimiter(c)) {
      piece(segment, i);
      piece(i, i + 1);
      segment = i + 1;
    }
  }
  piece(segment, end);
}

void TrimRange(const std::string& text, std::size_t& from, std::size_t& to) {
  while (from < to && static_cast<unsigned char>(text[from]) <= 32) ++from;
  while (to > from && static_cast<unsigned char>(text[to - 1]) <= 32) --to;
}

// The region, or throws for an empty pad.
bool Region(const std::string& text, std::size_t caret, std::size_t& begin, std::size_t& end) {
  if (text.empty()) return false;
  FindRegion(text, caret, begin, end);
  if (begin > end) begin = end;
  return true;
}

// Whether the byte at `pos` is the trail byte of a GBK character, as the
// split pairs bytes from `begin`: only a run of lead-range bytes right in
// front of it can pair with it, and the run pairs up from its start.
bool IsTrailByte(const std::string& text, std::size_t begin, std::size_t pos) {
  std::size_t run = 0;
  while (pos - run > begin && IsGbkLeadByte(static_cast<unsigned char>(text[pos - run - 1]))) ++run;
  return run % 2 == 1 && IsGbkTrailByte(static_cast<unsigned char>(text[pos]));
}

bool IsDelimiterAt(const std::string& text, std::size_t begin, std::size_t pos) {
  const auto c = static_cast<unsigned char>(text[pos]);
  // "^" is the one delimiter that can be a trail byte.
  return IsDelimiter(c) && !(c == '^' && IsTrailByte(text, begin, pos));
}

// The last non-blank piece of [begin, end) as Split and trimming give it,
// found from the end: the pieces behind it are blank, so only its own bytes
// and the blanks after it are read.
bool LastPiece(const std::string& text, std::size_t begin, std::size_t end, std::size_t& from, std::size_t& to) {
  // Bytes up to 32 are blank pieces (CR) or are trimmed off the ends of
  // segments; skipping them all lands on the last byte of the last piece.
  std::size_t last = end;
  while (last > begin && static_cast<unsigned char>(text[last - 1]) <= 32) --last;
  if (last == begin) return false;
  to = last;
  if (IsDelimiterAt(text, begin, last - 1)) {
    from = last - 1;
    return true;
  }
  from = last - 1;
  while (from > begin && !IsDelimiterAt(text, begin, from - 1)) --from;
  while (static_cast<unsigned char>(text[from]) <= 32) ++from;
  return true;
}

}  // namespace

bool RegionFound(const std::string& text, std::size_t caret) {
  std::size_t begin, end;
  // FindRegion leaves the start at 0 when it finds neither a mark nor an "=".
  return Region(text, caret, begin, end) && begin > 0;
}

std::size_t ExpressionRegionSize(const std::string& text, std::size_t caret) {
  std::size_t begin, end;
  return Region(text, caret, begin, end) ? end - begin : 0;
}

void CaptureExpression(Tokens& list, const std::string& text, std::size_t caret, std::string& rejected,
                       bool keepNumberTexts) {
  list.Clear();
  rejected.clear();
  std::size_t begin, end;
  // Nothing to read: the equals key reports it.
  if (!Region(text, caret, begin, end)) throw CalcError("empty pad");
  std::size_t delimiters = 0;
  for (std::size_t i = begin; i < end; ++i) delimiters += IsDelimiter(static_cast<unsigned char>(text[i]));
  list.items.reserve(2 * delimiters + 1);
  Split(text, begin, end, [&](std::size_t from, std::size_t to) {
    Token token;
    if (to == from + 1 && IsDelimiter(static_cast<unsigned char>(text[from])) && text[from] != '\r') {
      // An operator or parenthesis: its byte is its text.
      token.op = text[from];
      token.kind = OperatorKind(token.op);
      list.items.push_back(token);
      return;
    }
    TrimRange(text, from, to);
    const Word* keyword = FindKeyword(text.data() + from, to - from);
    if (keyword) {
      token.kind = keyword->kind;
      // These command words stay in the pad after they ran and must not
      // spoil the next expression.
      if (token.kind != kSilentWord) list.Add(token, text.substr(from, to - from));
      return;
    }
    long double value;
    if (!TryTextToNumber(text.data() + from, to - from, value)) {
      // Empty items and CR tokens vanish this way without trace.
      rejected.append(text, from, to - from);
      return;
    }
    token.kind = kNumber;
    token.SetValue(value);
    if (keepNumberTexts) {
      list.Add(token, text.substr(from, to - from));
    } else {
      list.items.push_back(token);
    }
  });
}

void CaptureTokens(TokenList& list, const std::string& text, std::size_t caret, std::string& rejected,
                   bool commandMode) {
  list.clear();
  if (!commandMode) {
    Tokens tokens;
    CaptureExpression(tokens, text, caret, rejected, true);
    for (const Token& token : tokens.items) list.push_back(tokens.Text(token));
    return;
  }
  rejected.clear();
  std::size_t begin, end;
  // An empty pad has no command.
  if (!Region(text, caret, begin, end)) return;
  std::size_t from, to;
  if (LastPiece(text, begin, end, from, to)) list.emplace_back(text, from, to - from);
}

}  // namespace numbrook
