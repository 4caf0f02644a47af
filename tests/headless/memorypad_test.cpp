// The in-memory pad as an edit control, the key-script parser and the order
// in which a stroke's events reach the handlers.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/GbkText.h"
#include "headless/KeyStroke.h"
#include "headless/MemoryPad.h"

namespace numbrook {
namespace {

// Pad states are written in UTF-8 with "\n" for CR LF, "|" for the caret and
// "[" for the other end of a selection.
struct PadState {
  // Byte offsets into the GBK text; anchor is the selection's other end and equals caret when
  // nothing is selected.
  std::string text;  // GBK
  std::size_t anchor = 0, caret = 0;
};

// Encodes UTF-8 to GBK, failing the test for characters GBK lacks.
std::string Gbk(const std::string& utf8) {
  std::string out;
  EXPECT_TRUE(Utf8ToGbk(utf8, out)) << utf8;
  return out;
}

// CR LF is expanded before encoding so offsets count both bytes. The caret mark is taken out
// first, then the anchor mark, and the caret moves back one when the anchor mark came before it.
// Example: "a[bc|d" gives text "abcd", anchor 1, caret 3; "a|bc[d" gives anchor 3, caret 1.
PadState Parse(const std::string& notation) {
  std::string plain;
  for (char c : notation) plain += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string gbk = Gbk(plain);
  const std::size_t caret = gbk.find('|');
  EXPECT_NE(caret, std::string::npos) << notation;
  gbk.erase(caret, 1);
  PadState state{gbk, caret, caret};
  const std::size_t anchor = gbk.find('[');
  if (anchor != std::string::npos) {
    state.text.erase(anchor, 1);
    state.anchor = anchor;
    if (state.caret > anchor) --state.caret;
  }
  return state;
}

// The inverse of Parse: '[' goes at the selection end away from the caret, then '|' at the caret,
// one further on when '[' was put before it; CR LF is shown as a line feed again and the bytes are
// decoded. Anchor 1, caret 3 in "abcd" prints "a[bc|d".
std::string Show(const MemoryPad& pad) {
  std::string text = pad.Text();
  if (pad.HasSelection()) text.insert(pad.SelStart() == pad.CaretPos() ? pad.SelEnd() : pad.SelStart(), "[");
  text.insert(pad.CaretPos() + (pad.HasSelection() && pad.SelStart() != pad.CaretPos() ? 1 : 0), "|");
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Drops a CR only when an LF follows, so a lone CR still shows.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return GbkToUtf8(out);
}

// Ignores every event, so only the pad's own edits are checked.
class NoEvents : public KeyEvents {
  void KeyDown(int) override {}
  void KeyPress(char32_t) override {}
  void KeyUp(int) override {}
};

struct EditCase {
  const char* name;
  const char* before;
  const char* keys;
  const char* after;
};

// before and after are in the notation above; keys is a key script of typed text and named keys in
// braces.
const EditCase kEditCases[] = {
    {"typing inserts at the caret", "ab|cd", "xy", "abxy|cd"},
    {"typing replaces the selection", "a[bc|d", "x", "ax|d"},
    {"typing replaces a backward selection", "a|bc[d", "x", "ax|d"},
    {"Chinese is typed as two bytes", "|", "中=", "中=|"},
    {"Enter inserts CR LF", "ab|cd", "\n", "ab\n|cd"},
    {"Enter replaces the selection", "a[bc|d", "\n", "a\n|d"},
    {"Left steps over ASCII", "ab|", "{Left}", "a|b"},
    {"Left steps over a double-byte character", "a中|", "{Left}", "a|中"},
    {"Left steps over a pair whose trail byte is ASCII", "x丂|", "{Left}", "x|丂"},
    // B0 A1 B0 A1: a backward byte scan would pair A1 B0.
    {"Left finds the pair boundary from the line start", "啊啊|", "{Left}", "啊|啊"},
    {"Left steps over CR LF", "a\n|b", "{Left}", "a|\nb"},
    {"Left at the start stays", "|ab", "{Left}", "|ab"},
    {"Left collapses a selection and moves from the caret", "a[bc|d", "{Left}", "ab|cd"},
    {"Right steps over a double-byte character", "a|中b", "{Right}", "a中|b"},
    {"Right steps over CR LF", "a|\nb", "{Right}", "a\n|b"},
    {"Right at the end stays", "ab|", "{Right}", "ab|"},
    {"Right over mixed text", "|丂啊\nb", "{Right}{Right}{Right}", "丂啊\n|b"},
    {"Home goes to the start of the caret's line", "ab\ncd|ef\ngh", "{Home}", "ab\n|cdef\ngh"},
    {"Home on the first line", "abc|", "{Home}", "|abc"},
    {"Home on an empty last line", "ab\n|", "{Home}", "ab\n|"},
    {"End goes before the line's CR LF", "ab\nc|def\ngh", "{End}", "ab\ncdef|\ngh"},
    {"End on the last line", "ab\nc|d", "{End}", "ab\ncd|"},
    {"CtrlHome and CtrlEnd reach the whole text", "ab\nc|d\nef", "{CtrlHome}x{CtrlEnd}y", "xab\ncd\nefy|"},
    {"Backspace removes one ASCII byte", "abc|", "{Backspace}", "ab|"},
    {"Backspace removes a double-byte character", "a中|", "{Backspace}", "a|"},
    {"Backspace removes CR LF as one", "ab\n|cd", "{Backspace}", "ab|cd"},
    {"Backspace at the start does nothing", "|ab", "{Backspace}", "|ab"},
    {"Backspace removes the selection", "a[bc|d", "{Backspace}", "a|d"},
    {"Delete removes a double-byte character", "a|啊b", "{Delete}", "a|b"},
    {"Delete removes CR LF as one", "ab|\ncd", "{Delete}", "ab|cd"},
    {"Delete at the end does nothing", "ab|", "{Delete}", "ab|"},
    {"Delete removes the selection", "a|bc[d", "{Delete}", "a|d"},
    {"literal braces", "|", "{{}", "{}|"},
};

// Each case loads the text and selection, parses the script, delivers every stroke and prints the
// result.
TEST(MemoryPadTest, EditingKeys) {
  for (const EditCase& c : kEditCases) {
    SCOPED_TRACE(c.name);
    const PadState before = Parse(c.before);
    MemoryPad pad;
    pad.SetText(before.text);
    // The anchor is passed first and the caret second.
    pad.Select(before.anchor, before.caret);
    std::vector<KeyStroke> strokes;
    std::string error;
    ASSERT_TRUE(ParseKeyScript(c.keys, strokes, error)) << error;
    NoEvents events;
    for (const KeyStroke& stroke : strokes) DeliverStroke(pad, events, stroke);
    EXPECT_EQ(Show(pad), c.after);
  }
}

// Byte 2 lies between the two bytes of the double-byte character: Left goes to its start 1, Right
// to its end 3, and a caret or selection end past the text is clamped to its length 4.
TEST(MemoryPadTest, CaretInsideACharacterMovesToItsBoundaries) {
  MemoryPad pad;
  pad.SetText(Gbk("a中b"));  // 61 D6 D0 62
  pad.SetCaretPos(2);
  pad.Left();
  EXPECT_EQ(pad.CaretPos(), 1u);
  pad.SetCaretPos(2);
  pad.Right();
  EXPECT_EQ(pad.CaretPos(), 3u);
  pad.SetCaretPos(99);
  EXPECT_EQ(pad.CaretPos(), 4u);
  pad.Select(0, 99);
  EXPECT_EQ(pad.SelEnd(), 4u);
}

TEST(MemoryPadTest, ClearEmptiesAndResetsTheCaret) {
  MemoryPad pad;
  pad.SetText("abc");
  pad.Select(1, 3);
  // Clear drops the text and the selection and puts the caret at 0, so the next insert lands at
  // the start.
  pad.Clear();
  EXPECT_TRUE(pad.Empty());
  EXPECT_EQ(pad.CaretPos(), 0u);
  EXPECT_FALSE(pad.HasSelection());
  pad.InsertAtCaret("x");
  EXPECT_EQ(pad.Text(), "x");
}

// Each event records what the pad held when it arrived.
class Recorder : public KeyEvents {
 public:
  // Keeps a reference to the pad, which must outlive the recorder; each event stores the pad's
  // shown state.
  explicit Recorder(const MemoryPad& pad) : pad_(pad) {}
  void KeyDown(int key) override { log.push_back("down " + std::to_string(key) + " " + Now()); }
  void KeyPress(char32_t c) override { log.push_back("press " + std::to_string(c) + " " + Now()); }
  void KeyUp(int key) override { log.push_back("up " + std::to_string(key) + " " + Now()); }
  std::vector<std::string> log;

 private:
  std::string Now() const { return "'" + Show(pad_) + "'"; }
  const MemoryPad& pad_;
};

// Each typed character gives down, press, then up, and the pad already holds the character at the
// up event. Key and character codes differ, as 65 and 97 for "a"; a lone CR gives no events; named
// keys give down and up without a press.
TEST(KeyStrokeTest, EventsComeInThePlatformsOrder) {
  struct Case {
    const char* keys;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"=", {"down 187 '|'", "press 61 '|'", "up 187 '=|'"}},
      {"\n", {"down 13 '|'", "press 13 '|'", "up 13 '\n|'"}},
      {"a", {"down 65 '|'", "press 97 '|'", "up 65 'a|'"}},
      {"+", {"down 231 '|'", "press 43 '|'", "up 231 '+|'"}},
      {"中", {"down 231 '|'", "press 20013 '|'", "up 231 '中|'"}},
      {"\r", {}},
      {"{Backspace}", {"down 8 '|'", "up 8 '|'"}},
      {"{Left}", {"down 37 '|'", "up 37 '|'"}},
      {"{CtrlEnd}", {"down 35 '|'", "up 35 '|'"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    MemoryPad pad;
    Recorder recorder(pad);
    std::vector<KeyStroke> strokes;
    std::string error;
    ASSERT_TRUE(ParseKeyScript(c.keys, strokes, error)) << error;
    for (const KeyStroke& stroke : strokes) DeliverStroke(pad, recorder, stroke);
    EXPECT_EQ(recorder.log, c.log);
  }
}

// Errors name the script line counted from 1, or the byte offset for bad UTF-8; only the prefix is
// compared, so text after it may vary.
TEST(KeyStrokeTest, BadScriptsAreRejectedWithTheirPlace) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"1+2\n{Up}", "line 2: unknown key escape {Up}"},
      {"{left}", "line 1: unknown key escape {left}"},
      {"{Left", "line 1: unknown key escape {Left (no closing brace)"},
      {"{}", "line 1: unknown key escape {}"},
      {"a\n\nb\xF0\x9F\x98\x80", "line 3: character \"\xF0\x9F\x98\x80\" (U+1F600) has no GBK form"},
      {"ab\xC3", "key script is not valid UTF-8 at byte 2"},
      {"\xC0\xBD", "key script is not valid UTF-8 at byte 0"},      // overlong "="
      {"\xED\xA0\x80", "key script is not valid UTF-8 at byte 0"},  // surrogate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    std::vector<KeyStroke> strokes;
    std::string error;
    EXPECT_FALSE(ParseKeyScript(c.script, strokes, error));
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << error;
  }
}

// Bytes that do not form a character become U+FFFD, three UTF-8 bytes, and decoding goes on; a
// lead byte before CR LF leaves the line break intact, and a NUL byte passes through.
TEST(GbkTest, DecodingForDisplayNeverFails) {
  struct Case {
    std::string gbk;
    std::string utf8;
  };
  const Case cases[] = {
      {"1+2=3\r\n", "1+2=3\r\n"},
      {"\xB1\xED\xB4\xEF\xCA\xBD\xA3\xA1\xA1\xCB", "表达式！∷"},
      {"\x80", "€"},
      {"\xB0\x5E", "癪"},                // trail byte "^"
      {"\xB0", "\xEF\xBF\xBD"},          // lead byte at the end
      {"\xB0\r\n", "\xEF\xBF\xBD\r\n"},  // lead byte before a line break
      {"\xFF"
       "a",
       "\xEF\xBF\xBD"
       "a"},
      {"\xAA\xA1x", "\xEF\xBF\xBDx"},  // unassigned pair: replaced whole
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8);
  }
}

// Decoding remembers characters per thread: a character must decode the
// same whatever the thread decoded before it, and a text as its characters.
TEST(GbkTest, DecodingDependsOnTheCharacterOnly) {
  // Every single high byte, 128 of them, then every lead 0x81 to 0xFE with each trail 0x40 to 0xFE
  // but 0x7F: 126 × 190 = 23940 pairs.
  std::vector<std::string> units;
  for (int byte = 0x80; byte <= 0xFF; ++byte) units.emplace_back(1, static_cast<char>(byte));
  const std::size_t singles = units.size();
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail != 0x7F) units.push_back({static_cast<char>(lead), static_cast<char>(trail)});
    }
  }
  // Each order on a thread of its own, so that each starts with nothing remembered.
  auto decodeAll = [&units](bool backwards) {
    // Results go by index, so both orders give vectors in the same order; the join makes them
    // complete before returning.
    std::vector<std::string> out(units.size());
    std::thread([&] {
      for (std::size_t k = 0; k < units.size(); ++k) {
        const std::size_t i = backwards ? units.size() - 1 - k : k;
        out[i] = GbkToUtf8(units[i]);
      }
    }).join();
    return out;
  };
  const std::vector<std::string> forwards = decodeAll(false);
  const std::vector<std::string> backwards = decodeAll(true);
  std::string pairs, expected;
  std::size_t differing = 0;
  // Counts units decoded differently by the two orders, and joins the pair units for one decode of
  // the whole.
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (forwards[i] != backwards[i]) ++differing;
    if (i >= singles) {
      pairs += units[i];
      expected += forwards[i];
    }
  }
  EXPECT_EQ(differing, 0u);
  EXPECT_EQ(GbkToUtf8(pairs), expected);
  // Decoding again on this thread, now with every pair seen, must give the same text.
  EXPECT_EQ(GbkToUtf8(pairs), expected);  // now all remembered
}

// A valid UTF-8 character with no GBK form and a byte that is not UTF-8 both make encoding fail.
TEST(GbkTest, EncodingFailsForCharactersOutsideTheCodePage) {
  std::string out;
  EXPECT_TRUE(Utf8ToGbk("内容非法，不执行！∷“”€", out));
  EXPECT_EQ(out,
            "\xC4\xDA\xC8\xDD\xB7\xC7\xB7\xA8\xA3\xAC\xB2\xBB\xD6\xB4\xD0\xD0\xA3\xA1\xA1\xCB"
            "\xA1\xB0\xA1\xB1\x80");
  EXPECT_FALSE(Utf8ToGbk("\xE3\x83\xBB", out));  // U+30FB katakana middle dot
  EXPECT_FALSE(Utf8ToGbk("\xF0\x9F\x98\x80", out));
  EXPECT_FALSE(Utf8ToGbk("\xFF", out));
}

}  // namespace
}  // namespace numbrook
