#include "headless/MemoryPad.h"

#include <algorithm>

#include "platform/GbkText.h"

namespace numbrook {
namespace {

// A position right behind an LF is always a unit boundary: LF is never a
// GBK trail byte and always ends its unit (alone or as the end of CR LF).
// Scans for character boundaries start there, as the control's own
// backward steps do from the line start.
std::size_t SyncPointBefore(const std::string& text, std::size_t pos) {
  if (pos == 0) return 0;
  const std::size_t lf = text.rfind('\n', pos - 1);
  return lf == std::string::npos ? 0 : lf + 1;
}

}  // namespace

void MemoryPad::SetCaretPos(std::size_t pos) { MoveTo(std::min(pos, text_.size())); }

CaretLines MemoryPad::LinesToCaret(std::size_t lines) const {
  std::size_t from, to;
  CaretLinesSpan(text_.data(), text_.size(), caret_, lines, from, to);
  CaretLines read;
  read.text.assign(text_, from, to - from);
  read.caret = caret_ - from;
  read.fromPadStart = from == 0;
  return read;
}

bool MemoryPad::LastLineEmpty() const {
  return text_.empty() || (text_.size() >= 2 && text_.compare(text_.size() - 2, 2, "\r\n") == 0);
}

void MemoryPad::InsertAtCaret(const std::string& text) {
  const std::size_t start = SelStart();
  text_.replace(start, SelEnd() - start, text);
  MoveTo(start + text.size());
}

void MemoryPad::Clear() {
  text_.clear();
  MoveTo(0);
}

void MemoryPad::SetText(const std::string& gbk) {
  text_ = gbk;
  MoveTo(0);
}

void MemoryPad::Select(std::size_t anchor, std::size_t caret) {
  anchor_ = std::min(anchor, text_.size());
  caret_ = std::min(caret, text_.size());
}

std::size_t MemoryPad::PreviousStop(std::size_t pos) const {
  pos = std::min(pos, text_.size());
  if (pos == 0) return 0;
  // The scan below starts behind the last LF before pos - 1, so an LF right
  // before pos (its own unit end) is handled here.
  if (text_[pos - 1] == '\n') return pos >= 2 && text_[pos - 2] == '\r' ? pos - 2 : pos - 1;
  std::size_t unit = SyncPointBefore(text_, pos - 1);
  for (;;) {
    const std::size_t next = unit + GbkUnitLength(text_, unit);
    if (next >= pos) return unit;
    unit = next;
  }
}

std::size_t MemoryPad::NextStop(std::size_t pos) const {
  if (pos >= text_.size()) return text_.size();
  std::size_t unit = SyncPointBefore(text_, pos);
  for (;;) {
    const std::size_t next = unit + GbkUnitLength(text_, unit);
    if (next > pos) return next;
    unit = next;
  }
}

void MemoryPad::Left() { MoveTo(PreviousStop(caret_)); }

void MemoryPad::Right() { MoveTo(NextStop(caret_)); }

void MemoryPad::Home() {
  // A caret between CR and LF belongs to the line that CR ends.
  std::size_t start = 0;
  if (caret_ >= 2) {
    const std::size_t lineBreak = text_.rfind("\r\n", caret_ - 2);
    if (lineBreak != std::string::npos) start = lineBreak + 2;
  }
  MoveTo(start);
}

void MemoryPad::End() {
  const std::size_t lineBreak = text_.find("\r\n", caret_);
  MoveTo(lineBreak == std::string::npos ? text_.size() : lineBreak);
}

void MemoryPad::CtrlHome() { MoveTo(0); }

void MemoryPad::CtrlEnd() { MoveTo(text_.size()); }

void MemoryPad::Backspace() {
  if (HasSelection()) {
    Erase(SelStart(), SelEnd());
  } else {
    Erase(PreviousStop(caret_), caret_);
  }
}

void MemoryPad::Delete() {
  if (HasSelection()) {
    Erase(SelStart(), SelEnd());
  } else {
    Erase(caret_, NextStop(caret_));
  }
}

void MemoryPad::Erase(std::size_t from, std::size_t to) {
  text_.erase(from, to - from);
  MoveTo(from);
}

}  // namespace numbrook
