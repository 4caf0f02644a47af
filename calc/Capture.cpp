// Capture of the expression region in front of the caret. Positions are
// bytes; the scans for CR, "=", the close mark and the delimiters work on
// bytes, except that the split keeps a GBK double-byte character whole
// (a trail byte can be "^").
#include "calc/Capture.h"

#include "calc/CalcError.h"
#include "calc/NumberText.h"
#include "calc/Texts.h"
#include "platform/GbkText.h"

namespace numbrook {

namespace {

bool IsDelimiter(unsigned char c) {
  switch (c) {
    case '+': case '-': case '*': case '/': case '^': case '!': case '%': case '(': case ')': case '\r':
      return true;
    default:
      return false;
  }
}

bool IsSilentCommand(const std::string& upper) {
  return upper == "SETFONT" || upper == "BKCOLOR" || upper == "BACKCOLOR" || upper == "FULLSCREEN" ||
         upper == "FULLSCR" || upper == "REV" || upper == "REVERT";
}

// [begin, end) of the expression region, as 0-based byte offsets.
void FindRegion(const std::string& text, std::size_t caret, std::size_t& begin, std::size_t& end) {
  const std::size_t n = text.size();
  if (caret > n) caret = n;
  // The region runs to the end of the caret's line, its CR included (the
  // byte before the caret counts: a CR there ends the region).
  end = n;
  for (std::size_t i = caret == 0 ? 0 : caret - 1; i < n; ++i) {
    if (text[i] == '\r') {
      end = i + 1;
      break;
    }
  }
  // Backwards from the byte before the caret: a close mark ends the scan
  // right behind it; an "=" on an earlier line starts the region at the line
  // break that follows it (the line after the one holding it).
  begin = 0;
  std::size_t lineBreak = std::string::npos;
  for (std::size_t j = caret; j-- > 0;) {
    if (j >= 1 && text[j - 1] == texts::kCloseMark[0] && text[j] == texts::kCloseMark[1]) {
      begin = j + 1;
      return;
    }
    if (text[j] == '\r') lineBreak = j;
    if (lineBreak != std::string::npos && text[j] == '=') {
      begin = lineBreak + 1;
      return;
    }
  }
}

void Split(TokenList& list, const std::string& text, std::size_t begin, std::size_t end) {
  std::size_t segment = begin;
  for (std::size_t i = begin; i < end; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (IsGbkLeadByte(c) && i + 1 < end && IsGbkTrailByte(static_cast<unsigned char>(text[i + 1]))) {
      ++i;
      continue;
    }
    if (IsDelimiter(c)) {
      list.emplace_back(text, segment, i - segment);
      list.emplace_back(1, static_cast<char>(c));
      segment = i + 1;
    }
  }
  list.push_back(Trim(segment < end ? text.substr(segment, end - segment) : std::string()));
}

void CleanExpression(TokenList& list, std::string& rejected) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string item = Trim(list[i]);
    const std::string upper = UpperCase(item);
    bool keep;
    if (!IsKeyword(upper)) {
      keep = IsNumber(item);
      if (!keep) rejected += item;
    } else {
      // These command words stay in the pad after they ran and must not
      // spoil the next expression.
      keep = !IsSilentCommand(upper);
    }
    if (keep) list[kept++] = std::move(item);
  }
  list.resize(kept);
}

void CleanCommand(TokenList& list) {
  // Only the last non-blank token matters.
  for (std::size_t i = list.size(); i-- > 0;) {
    std::string item = Trim(list[i]);
    if (!item.empty()) {
      list.assign(1, std::move(item));
      return;
    }
  }
  list.clear();
}

}  // namespace

void CaptureTokens(TokenList& list, const std::string& text, std::size_t caret, std::string& rejected,
                   bool commandMode) {
  list.clear();
  rejected.clear();
  if (text.empty()) {
    // Nothing to read: the equals key reports it, the Enter key finds no
    // command.
    if (commandMode) return;
    throw CalcError("empty pad");
  }
  std::size_t begin, end;
  FindRegion(text, caret, begin, end);
  if (begin > end) begin = end;
  Split(list, text, begin, end);
  if (commandMode) {
    CleanCommand(list);
  } else {
    CleanExpression(list, rejected);
  }
}

}  // namespace numbrook
