/*
 * Implements when the pad is loaded, saved or moved aside, working through PadFolder, Clock and
 * Dialogs. Load turns file bytes into edit-control text with PadTextFromFile, and moves aside any
 * file it cannot take. Save skips text already written, and otherwise writes a temp file that
 * Replace swaps in. The flags enabled_, kept_ and blocked_ are shared between these methods and
 * decide whether each call may touch pad.txt.
 */
#include "calc/PadKeeper.h"

#include <string>

#include "calc/KeepTexts.h"
#include "platform/GbkText.h"

namespace numbrook {
namespace {

// Line ends as the edit control writes them; other text unchanged.
std::string CrLfLines(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // "\r\n" stays one line end, and a lone CR or LF becomes CR LF, so "a\rb\nc" gives
    // "a\r\nb\r\nc".
    if (c == '\r') {
      out += "\r\n";
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

void AppendDigits(std::string& out, int value, int width) {
  // A negative value is written as 0. Shorter values get leading zeros, and wider ones are kept
  // whole.
  std::string digits = std::to_string(value < 0 ? 0 : value);
  if (digits.size() < static_cast<std::size_t>(width)) digits.insert(0, width - digits.size(), '0');
  out += digits;
}

// pad-YYYYMMDD-HHMMSS.txt, then -2, -3 ... before ".txt" when taken.
std::string AsideName(const LocalTime& t, int attempt) {
  std::string name = "pad-";
  AppendDigits(name, t.year, 4);
  AppendDigits(name, t.month, 2);
  AppendDigits(name, t.day, 2);
  name += '-';
  AppendDigits(name, t.hour, 2);
  AppendDigits(name, t.minute, 2);
  AppendDigits(name, t.second, 2);
  // The first attempt has no suffix, and the third gives "pad-...-3.txt".
  if (attempt > 1) name += "-" + std::to_string(attempt);
  return name + ".txt";
}

}  // namespace

bool PadTextFromFile(const std::string& bytes, std::string& utf8) {
  if (bytes.find('\0') != std::string::npos) return false;
  // Checked for a zero byte before any decoding. Text that is not strict UTF-8 is then converted
  // from GBK.
  std::string text = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? bytes.substr(3) : bytes;
  if (!IsStrictUtf8(text)) text = GbkToUtf8(text);
  utf8 = CrLfLines(text);
  return true;
}

void PadKeeper::SetEnabled(bool on, bool removeFiles) {
  enabled_ = on;
  // Files are deleted only when keeping is turned off, removal is requested and pad.txt was not
  // blocked, so an unreadable file that could not be moved stays untouched.
  if (on || blocked_ || !removeFiles) return;
  folder_.Remove(kPadFile);
  folder_.Remove(kPadBackup);
  kept_ = false;
  lastKept_.clear();
}

std::string PadKeeper::Load() {
  if (!enabled_) return {};
  std::string bytes, text;
  const ReadResult result = folder_.Read(kPadFile, kPadSizeLimit, bytes);
  if (result == ReadResult::Missing) {
    // lastKept_ stays empty, so saving an empty pad afterwards writes nothing.
    kept_ = true;  // an empty pad needs no file
    return {};
  }
  if (result == ReadResult::Ok && PadTextFromFile(bytes, text)) {
    kept_ = true;
    lastKept_ = text;
    return text;
  }
  // This covers both a failed read and bytes that PadTextFromFile rejects. If the move also fails,
  // blocked_ stops every later save.
  const std::string aside = MoveAside();
  if (aside.empty()) {
    blocked_ = true;
    dialogs_.ErrorBox(texts::kPadNotMoved + folder_.PathOf(kPadFile));
  } else {
    dialogs_.ErrorBox((result == ReadResult::TooLarge ? texts::kPadTooLarge : texts::kPadUnreadable) +
                      folder_.PathOf(aside));
  }
  return {};
}

std::string PadKeeper::MoveAside() {
  const LocalTime now = clock_.Now();
  // Up to nine names share one timestamp; when all are taken, the result is empty.
  for (int attempt = 1; attempt <= 9; ++attempt) {
    const std::string name = AsideName(now, attempt);
    if (folder_.Move(kPadFile, name)) return name;
  }
  return {};
}

bool PadKeeper::Save(const std::string& utf8) {
  if (!enabled_ || blocked_) return false;
  // kept_ is false after a move aside, so even identical text is written then.
  if (kept_ && utf8 == lastKept_) return true;
  // The temp file is removed on either failure. kept_ and lastKept_ stay as they were, so the next
  // save tries again.
  if (!folder_.Write(kPadTemp, utf8) || !folder_.Replace(kPadTemp, kPadFile, kPadBackup)) {
    folder_.Remove(kPadTemp);
    ReportSaveFailure();
    return false;
  }
  kept_ = true;
  lastKept_ = utf8;
  return true;
}

void PadKeeper::ReportSaveFailure() {
  // Shows the box once per run; later failures stay silent.
  if (saveFailureShown_) return;
  saveFailureShown_ = true;
  dialogs_.ErrorBox(texts::kPadSaveFailed + folder_.PathOf(kPadFile));
}

}  // namespace numbrook
