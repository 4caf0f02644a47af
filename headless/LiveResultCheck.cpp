#include "headless/LiveResultCheck.h"

#include <optional>

#include "engine/Calculator.h"
#include "engine/Capture.h"
#include "engine/Keywords.h"
#include "engine/NumberText.h"

namespace numbrook {
namespace {

// What "=" wrote behind itself, when the pad is the old one with "=" and
// that text at the caret and one line break added at the end: all that the
// release of "=" adds when nothing else was written.
std::optional<std::string> WrittenBehindEquals(const std::string& before, std::size_t caret, const std::string& after) {
  const std::string head = before.substr(0, caret) + "=";
  const std::string tail = before.substr(caret) + "\r\n";
  if (after.size() < head.size() + tail.size() || after.compare(0, head.size(), head) != 0 ||
      after.compare(after.size() - tail.size(), tail.size(), tail) != 0)
    return std::nullopt;
  return after.substr(head.size(), after.size() - head.size() - tail.size());
}

// The region read as texts is signs and then one number.
bool IsSignedNumberRegion(const std::string& text, std::size_t caret) {
  TokenList list;
  std::string rejected;
  CaptureTokens(list, text, caret, rejected, false);
  if (list.empty() || !Trim(rejected).empty() || !IsNumber(list.back())) return false;
  for (std::size_t i = 0; i + 1 < list.size(); ++i)
    if (list[i] != "+" && list[i] != "-") return false;
  return true;
}

}  // namespace

std::string TypeEqualsAgainstLiveResult(PadSession& session) {
  TCalcForm& form = session.Form();
  const std::string before = session.pad.Text();
  const std::size_t caret = session.pad.CaretPos();
  const std::string result = form.ResultText(), rejected = form.RejectedText();
  const std::string live = form.LiveResult();
  if (session.pad.Text() != before || session.pad.CaretPos() != caret || session.pad.HasSelection())
    return "the live result changed the pad";
  if (form.ResultText() != result || form.RejectedText() != rejected)
    return "the live result changed the equals key's state";

  session.Stroke(CharStroke(U'=', "="));
  const std::optional<std::string> written = WrittenBehindEquals(before, caret, session.pad.Text());
  if (!live.empty()) {
    if (live.compare(0, 2, "= ") != 0) return "the live result \"" + live + "\" does not start with \"= \"";
    if (!written) return "the live result shows \"" + live + "\" but \"=\" wrote more than a result";
    if ("= " + *written != live) return "the live result shows \"" + live + "\" but \"=\" wrote \"" + *written + "\"";
    return {};
  }
  // A message or a rejected-text line is never a number text.
  if (written && IsNumber(*written) && !IsSignedNumberRegion(before, caret) &&
      ExpressionRegionSize(before, caret) <= kPreviewRegionLimit)
    return "no live result, but \"=\" wrote \"" + *written + "\" and nothing else";
  return {};
}

}  // namespace numbrook
