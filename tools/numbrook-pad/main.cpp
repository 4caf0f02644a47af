// numbrook-pad: runs the calculator's handlers on an in-memory pad.
//
//   numbrook-pad [--now YYYY-MM-DDTHH:MM:SS] [--paste FILE] [--preview] [SCRIPT]
//
// With --paste, first pastes the UTF-8 text of FILE at the caret as Ctrl+V
// does (one insertion; a line break LF or CR LF becomes CR LF). Reads a UTF-8 key script (platform/KeyStroke.h) from SCRIPT, or from
// standard input, types it into the pad and prints the final pad text as
// UTF-8 with each CR LF written as "\n". Exit 0 on success; 2 for a usage
// error (bad option, unknown escape, invalid UTF-8, a character with no GBK
// form); 1 when the script cannot be read. Errors that would reach the
// application's error box go to standard error as "error: <message>" and the
// run goes on; a close request (Quit, Exit, Close) ends it after that key.
// With --preview, prints instead of the pad only the live result the window
// would show at the caret ("= RESULT" and a line break), or nothing.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/GbkText.h"
#include "headless/KeyStroke.h"
#include "headless/SystemClock.h"
#include "headless/PadSession.h"

namespace {

using namespace numbrook;

constexpr int kExitUsage = 2;
constexpr int kExitIo = 1;

const char kUsage[] =
    "usage: numbrook-pad [--now YYYY-MM-DDTHH:MM:SS] [--paste FILE] [--preview] [SCRIPT]\n"
    "Pastes the UTF-8 text of FILE (--paste, as Ctrl+V), then types the UTF-8 key\n"
    "script SCRIPT (or standard input) into the calculator's pad and prints the\n"
    "pad's text. Keys: every character is typed, \"\\n\" is Enter,\n"
    "\"\\r\" is ignored; escapes {Left} {Right} {Home} {End} {CtrlHome} {CtrlEnd}\n"
    "{Backspace} {Delete}; \"{{\" types \"{\".\n"
    "--preview prints only the live result at the caret (\"= RESULT\"), or nothing.\n";

int Usage(const std::string& message) {
  std::cerr << "numbrook-pad: " << message << "\n" << kUsage;
  return kExitUsage;
}

bool ReadFile(const char* path, std::string& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::cerr << "numbrook-pad: cannot read " << path << ": " << std::strerror(errno) << "\n";
    return false;
  }
  out.clear();
  // One allocation for a regular file: a long paste would otherwise be
  // copied at each doubling. Pipes have no size and read in chunks.
  if (file.seekg(0, std::ios::end)) {
    const std::streamoff size = file.tellg();
    if (size > 0) out.reserve(static_cast<std::size_t>(size));
    file.seekg(0, std::ios::beg);
  }
  file.clear();
  char buffer[65536];
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) out.append(buffer, file.gcount());
  return true;
}

// The pad holds CR LF line breaks; a bare LF becomes one.
std::string WithCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t from = 0; from < text.size();) {
    std::size_t lf = text.find('\n', from);
    if (lf == std::string::npos) lf = text.size();
    out.append(text, from, lf - from);
    if (lf < text.size() && (lf == 0 || text[lf - 1] != '\r')) out += '\r';
    if (lf < text.size()) out += '\n';
    from = lf + 1;
  }
  return out;
}

bool ParseNumber(const std::string& text, std::size_t pos, std::size_t length, int& value) {
  if (pos + length > text.size()) return false;
  value = 0;
  for (std::size_t i = pos; i < pos + length; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// YYYY-MM-DDTHH:MM:SS, a real date and time; the weekday is computed.
bool ParseNow(const std::string& text, LocalTime& time) {
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
    return false;
  if (!ParseNumber(text, 0, 4, time.year) || !ParseNumber(text, 5, 2, time.month) ||
      !ParseNumber(text, 8, 2, time.day) || !ParseNumber(text, 11, 2, time.hour) ||
      !ParseNumber(text, 14, 2, time.minute) || !ParseNumber(text, 17, 2, time.second))
    return false;
  if (!IsValidLocalTime(time)) return false;
  time.dayOfWeek = DayOfWeek(time.year, time.month, time.day);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // A long paste passes through several buffers of its size (file, pad,
  // tokens, output). Kept in the heap once freed, they are reused, instead
  // of each new one being mapped afresh and faulted in page by page.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
  std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
  const char* scriptPath = nullptr;
  const char* pastePath = nullptr;
  bool preview = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--now" || arg.rfind("--now=", 0) == 0) {
      std::string value;
      if (arg == "--now") {
        if (i + 1 >= argc) return Usage("--now needs a value");
        value = argv[++i];
      } else {
        value = arg.substr(6);
      }
      auto fixed = std::make_unique<FixedClock>();
      if (!ParseNow(value, fixed->now))
        return Usage("--now wants a real date and time as YYYY-MM-DDTHH:MM:SS, not '" + value + "'");
      clock = std::move(fixed);
      continue;
    }
    if (arg == "--paste") {
      if (i + 1 >= argc) return Usage("--paste needs a file");
      pastePath = argv[++i];
      continue;
    }
    if (arg == "--preview") {
      preview = true;
      continue;
    }
    if (arg.size() > 1 && arg[0] == '-') return Usage("unknown option " + arg);
    if (i != argc - 1) return Usage("the script file must be the last argument");
    scriptPath = argv[i];
  }

  std::string pasted;
  if (pastePath) {
    std::string utf8;
    if (!ReadFile(pastePath, utf8)) return kExitIo;
    if (!Utf8ToGbk(WithCrLf(utf8), pasted))
      return Usage(std::string("the text of ") + pastePath + " is not UTF-8 or has a character with no GBK form");
  }

  std::string script;
  if (scriptPath) {
    if (!ReadFile(scriptPath, script)) return kExitIo;
  } else {
    std::ostringstream in;
    in << std::cin.rdbuf();
    script = in.str();
  }

  std::vector<KeyStroke> strokes;
  std::string error;
  if (!ParseKeyScript(script, strokes, error)) return Usage(error);

  PadSession session(std::move(clock));
  session.SetReport([](const std::string& kind, const std::string& message) {
    std::cerr << kind << ": " << GbkToUtf8(message) << "\n";
  });
  session.Start();
  if (!pastePath || session.Paste(pasted)) session.Run(strokes);
  // A closed window shows no tip.
  const std::string live = preview && !session.window.closeRequested ? session.Form().LiveResult() : std::string();
  session.Finish();

  if (preview) {
    if (!live.empty()) std::cout << GbkToUtf8(live) << "\n";
  } else {
    std::cout << GbkToUtf8(session.PadLines());
  }
  std::cout.flush();
  return std::cout ? 0 : kExitIo;
}
