// Remembered settings: what the window reads at show, writes at close, and
// how stored values of the wrong shape are answered.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "calc/CalcForm.h"
#include "calc/Settings.h"
#include "headless/MemoryHost.h"
#include "headless/MemoryPad.h"
#include "headless/MemorySettingsStore.h"
#include "tests/calc/StoredValue.h"

namespace numbrook {
namespace {

// A std::string copy of the key name, used to index the store's map of keys.
const std::string kKey = kSettingsKey;

// The empty style: each of the four name slices is filled with 'a' to its name's length, 6, 8, 11
// and 11 bytes, between five '-' separators, 36 + 5 = 41 bytes.
const std::string kNoStyle = "-aaaaaa-aaaaaaaa-aaaaaaaaaaa-aaaaaaaaaaa-";
using Value = MemorySettingsStore::Value;
using Values = MemorySettingsStore::Values;

// Passes each write on to the memory store and records the name, so tests can check the order of
// writes or that none happened.
class OrderedSettingsStore : public MemorySettingsStore {
 public:
  void WriteInteger(const std::string& name, std::int32_t value) override {
    MemorySettingsStore::WriteInteger(name, value);
    written.push_back(name);
  }
  void WriteString(const std::string& name, const std::string& value) override {
    MemorySettingsStore::WriteString(name, value);
    written.push_back(name);
  }
  std::vector<std::string> written;
};

// Builds one form over in-memory host parts; the form is declared after all of them because it is
// given references to them and members are built in declaration order.
class SettingsTest : public ::testing::Test {
 protected:
  // Follows the order in which bounds are read and written, FrmTop, FrmLeft, FrmHeight, FrmWidth,
  // so it compares directly with designBounds and the case tables.
  std::vector<int> Bounds() const { return {window.top, window.left, window.height, window.width}; }

  MemoryPad pad;
  MemoryWindow window;
  MemoryTimer timer;
  OrderedSettingsStore registry;
  MemoryDialogs dialogs;
  FixedClock clock;
  MemoryTaskbar taskbar;
  FixedLocale locale;
  FixedVersionInfo version;
  TCalcForm form{CalcHost{window, pad, timer, registry, dialogs, clock, taskbar, locale, version}};
  const PadFont design{};  // the pad's design font
  // The window's bounds before any are read; a first close stores exactly these.
  const std::vector<int> designBounds{177, 222, 434, 575};
};

// The four flag bits give 16 sets; each becomes 41 bytes of text and reads back as the same set.
TEST(FontStyleText, EveryStyleSetRoundTripsIn41Bytes) {
  for (int style = 0; style < 16; ++style) {
    const std::string text = FontStyleToText(static_cast<FontStyles>(style));
    EXPECT_EQ(text.size(), 41u) << text;
    EXPECT_EQ(TextToFontStyle(text), style) << text;
  }
  EXPECT_EQ(FontStyleToText(0), kNoStyle);
  // A set flag writes its name into its own slice, and a clear one keeps the filler there.
  EXPECT_EQ(FontStyleToText(fsBold | fsUnderline), "-fsBold-aaaaaaaa-fsUnderline-aaaaaaaaaaa-");
  EXPECT_EQ(FontStyleToText(fsBold | fsItalic | fsUnderline | fsStrikeOut),
            "-fsBold-fsItalic-fsUnderline-fsStrikeOut-");
}

// Reading checks each flag name at a fixed byte range, 1-6, 8-15, 17-27 and 29-39,
// case-sensitively; bytes outside those ranges, separators included, are never looked at, and a
// range cut off by the end of the text yields no flag.
TEST(FontStyleText, ReadsOnlyTheFourSlicesByteForByte) {
  struct Case {
    std::string text;
    int style;
  } cases[] = {
      {"-fsBold-fsItalic-aaaaaaaaaaa-aaaaaaaaaaa-", fsBold | fsItalic},
      {"-fsbold-fsItalic-aaaaaaaaaaa-aaaaaaaaaaa-", fsItalic},
      {"-FSBOLD-FSITALIC-FSUNDERLINE-FSSTRIKEOUT-", 0},
      {"xfsBoldxfsItalicxfsUnderlinexfsStrikeOutx", fsBold | fsItalic | fsUnderline | fsStrikeOut},
      {"-fsItalic-aaaaaa-aaaaaaaaaaa-aaaaaaaaaaa-", 0},           // right words, wrong places
      {"-aaaaaa-aaaaaaaa-aaaaaaaaaaa-fsStrikeOut", fsStrikeOut},  // no closing separator needed
      {"-aaaaaa-aaaaaaaa-aaaaaaaaaaa-fsStrikeOu", 0},             // slice cut short by the end
      {"-fsBold", fsBold},
      {"-fsBol", 0},
      {"fsBold", 0},
      {"", 0},
      {std::string("-fsBold-fsItalic\0fsUnderline-fsStrikeOut-", 41), fsBold | fsItalic | fsUnderline | fsStrikeOut},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToFontStyle(c.text), c.style) << "'" << c.text << "'";
}

// A first start creates the key and leaves font and window as designed; the first close then
// writes nine values, font before colours before bounds, strings quoted and integers in decimal.
TEST_F(SettingsTest, FirstStartCreatesAnEmptyKeyAndKeepsTheDesign) {
  form.FormShow();
  ASSERT_EQ(registry.keys.count(kKey), 1u);
  EXPECT_TRUE(registry.keys[kKey].empty());
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_TRUE(window.moves.empty());
  EXPECT_EQ(pad.Font().name, design.name);
  EXPECT_EQ(pad.Font().height, design.height);

  form.FormClose();
  EXPECT_EQ(registry.written, (std::vector<std::string>{"FontName", "FontSize", "FontColor", "FontStyle", "BackColor",
                                                        "FrmTop", "FrmLeft", "FrmHeight", "FrmWidth"}));
  const std::vector<std::pair<std::string, std::string>> stored = {{"FontName", "'Courier New'"},
                                                                   {"FontSize", "12"},
                                                                   {"FontColor", "16777215"},
                                                                   {"FontStyle", "'" + kNoStyle + "'"},
                                                                   {"BackColor", "0"},
                                                                   {"FrmTop", "177"},
                                                                   {"FrmLeft", "222"},
                                                                   {"FrmHeight", "434"},
                                                                   {"FrmWidth", "575"}};
  for (const auto& [name, text] : stored) EXPECT_EQ(Stored(registry, name), text) << name;
  EXPECT_EQ(registry.keys[kKey].size(), stored.size());
  // Close shows the taskbar even though full screen was never entered.
  EXPECT_EQ(taskbar.calls, (std::vector<std::string>{"show"}));
}

// Values are taken as stored, without range checks: negative, oversized and zero bounds and a
// colour with its top byte set all arrive unchanged, and 9 points becomes height -12.
TEST_F(SettingsTest, StoredValuesAreAppliedAsRead) {
  registry.keys[kKey] = {{"FontName", std::string("\xCB\xCE\xCC\xE5")},  // 宋体
                         {"FontSize", 9},
                         {"FontColor", 0x0000FF00},
                         {"FontStyle", std::string("-fsBold-aaaaaaaa-aaaaaaaaaaa-fsStrikeOut-")},
                         {"BackColor", static_cast<std::int32_t>(0xFF000005)},
                         {"FrmTop", -50},
                         {"FrmLeft", 5000},
                         {"FrmHeight", 0},
                         {"FrmWidth", 12}};
  form.FormShow();
  EXPECT_EQ(pad.Font().name, "\xCB\xCE\xCC\xE5");
  EXPECT_EQ(pad.Font().height, -12);
  EXPECT_EQ(pad.Font().color, 0x0000FF00u);
  EXPECT_EQ(pad.Font().style, fsBold | fsStrikeOut);
  EXPECT_EQ(pad.Font().charset, design.charset);  // never stored
  EXPECT_EQ(pad.BackColor(), 0xFF000005u);
  EXPECT_EQ(window.moves, (std::vector<std::string>{"Top", "Left", "Height", "Width"}));
  EXPECT_EQ(Bounds(), (std::vector<int>{-50, 5000, 0, 12}));
  EXPECT_TRUE(dialogs.boxes.empty());
}

// The first missing or ill-typed value ends the reading silently; the window
// bounds are read in a block of their own.
TEST_F(SettingsTest, ReadingStopsAtTheFirstBadValue) {
  // Every case starts from this complete set, in which 16 points reads as height -21. Within the
  // bounds block, reading stops at the first missing or text value and keeps the bounds read
  // before it.
  const Values full = {{"FontName", std::string("Fixedsys")},
                       {"FontSize", 16},
                       {"FontColor", 0x000000FF},
                       {"FontStyle", std::string("-aaaaaa-fsItalic-aaaaaaaaaaa-aaaaaaaaaaa-")},
                       {"BackColor", 0x00112233},
                       {"FrmTop", 1},
                       {"FrmLeft", 2},
                       {"FrmHeight", 3},
                       {"FrmWidth", 4}};
  // A missing or empty FontName is skipped and reading goes on, but a FontName of another type
  // ends it; a missing or text FontSize or FontColor stops everything after it; a missing, empty
  // or lower-case FontStyle gives no style while BackColor is still read, but a numeric one stops;
  // BackColor as text costs only the back colour. Values never reached keep the design, style 0
  // and back colour 0.
  struct Case {
    std::string name;
    Values changes;  // a missing Value erases the entry
    std::vector<std::string> missing;
    std::string fontName;
    int height;
    Color color;
    FontStyles style;
    Color back;
    std::vector<int> bounds;
  } cases[] = {
      {"all", {}, {}, "Fixedsys", -21, 0xFF, fsItalic, 0x112233, {1, 2, 3, 4}},
      {"no FontName", {}, {"FontName"}, "Courier New", -21, 0xFF, fsItalic, 0x112233, {1, 2, 3, 4}},
      {"empty FontName", {{"FontName", std::string()}}, {}, "Courier New", -21, 0xFF, fsItalic, 0x112233, {1, 2, 3, 4}},
      {"FontSize as text", {{"FontSize", std::string("12")}}, {}, "Fixedsys", -16, 0xFFFFFF, 0, 0, {1, 2, 3, 4}},
      {"no FontSize", {}, {"FontSize"}, "Fixedsys", -16, 0xFFFFFF, 0, 0, {1, 2, 3, 4}},
      {"no FontColor", {}, {"FontColor"}, "Fixedsys", -21, 0xFFFFFF, 0, 0, {1, 2, 3, 4}},
      {"no FontStyle", {}, {"FontStyle"}, "Fixedsys", -21, 0xFF, 0, 0x112233, {1, 2, 3, 4}},
      {"empty FontStyle", {{"FontStyle", std::string()}}, {}, "Fixedsys", -21, 0xFF, 0, 0x112233, {1, 2, 3, 4}},
      {"lower-case FontStyle",
       {{"FontStyle", std::string("-aaaaaa-fsitalic-aaaaaaaaaaa-aaaaaaaaaaa-")}},
       {},
       "Fixedsys",
       -21,
       0xFF,
       0,
       0x112233,
       {1, 2, 3, 4}},
      {"FontStyle as number", {{"FontStyle", 3}}, {}, "Fixedsys", -21, 0xFF, 0, 0, {1, 2, 3, 4}},
      {"FontName as binary",
       {{"FontName", MemorySettingsStore::OtherType{}}},
       {},
       "Courier New",
       -16,
       0xFFFFFF,
       0,
       0,
       {1, 2, 3, 4}},
      {"BackColor as text", {{"BackColor", std::string("0")}}, {}, "Fixedsys", -21, 0xFF, fsItalic, 0, {1, 2, 3, 4}},
      {"no FrmLeft", {}, {"FrmLeft"}, "Fixedsys", -21, 0xFF, fsItalic, 0x112233, {1, 222, 434, 575}},
      {"FrmWidth as text",
       {{"FrmWidth", std::string("4")}},
       {},
       "Fixedsys",
       -21,
       0xFF,
       fsItalic,
       0x112233,
       {1, 2, 3, 575}},
      {"only FontName",
       {},
       {"FontSize", "FontColor", "FontStyle", "BackColor", "FrmTop", "FrmLeft", "FrmHeight", "FrmWidth"},
       "Fixedsys",
       -16,
       0xFFFFFF,
       0,
       0,
       {177, 222, 434, 575}},
  };
  // Each case gets its own store, pad and window so nothing applied by an earlier case carries
  // over; the dialog log is shared so the check after the loop covers every case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryPad freshPad;
    MemoryWindow freshWindow;
    MemorySettingsStore store;
    store.keys[kKey] = full;
    // Replacements go in before erasures.
    for (const auto& [name, value] : c.changes) store.keys[kKey][name] = value;
    for (const std::string& name : c.missing) store.keys[kKey].erase(name);
    TCalcForm fresh{CalcHost{freshWindow, freshPad, timer, store, dialogs, clock, taskbar, locale, version}};
    fresh.FormShow();
    EXPECT_EQ(freshPad.Font().name, c.fontName);
    EXPECT_EQ(freshPad.Font().height, c.height);
    EXPECT_EQ(freshPad.Font().color, c.color);
    EXPECT_EQ(freshPad.Font().style, c.style);
    EXPECT_EQ(freshPad.BackColor(), c.back);
    EXPECT_EQ((std::vector<int>{freshWindow.top, freshWindow.left, freshWindow.height, freshWindow.width}), c.bounds);
  }
  EXPECT_TRUE(dialogs.boxes.empty());
}

// The cut is at 31 bytes whatever follows, so the zero byte and the tail past byte 1000 never
// reach the font.
TEST_F(SettingsTest, LongFontNameIsCutTo31Bytes) {
  registry.keys[kKey] = {{"FontName", std::string(1000, 'F') + std::string("\0tail", 5)}};
  form.FormShow();
  EXPECT_EQ(pad.Font().name, std::string(31, 'F'));
  // A GBK name ends on a whole character: the 31st byte would be the lead
  // byte of the 16th 宋, so fifteen are kept; behind one ASCII letter the
  // fifteenth ends exactly at byte 31.
  const auto song = [](int count) {
    std::string name;
    for (int i = 0; i < count; ++i) name += "\xCB\xCE";  // 宋
    return name;
  };
  // Two ASCII letters plus fifteen characters would be 32 bytes, so the third row keeps fourteen,
  // 30 bytes in all.
  struct Case {
    std::string name, kept;
  } cases[] = {
      {song(20), song(15)},
      {"N" + song(20), "N" + song(15)},
      {"NN" + song(20), "NN" + song(14)},
  };
  // The same form is shown again for each row, and each read replaces the name applied before.
  for (const Case& c : cases) {
    registry.keys[kKey] = {{"FontName", c.name}};
    form.FormShow();
    EXPECT_EQ(pad.Font().name, c.kept) << c.name.size();
  }
}

// When the key cannot be created, show gives one warning and applies nothing; the form keeps
// working, and saving bounds or closing neither creates the key nor writes a value, though close
// still shows the taskbar.
TEST_F(SettingsTest, KeyThatCannotBeCreated) {
  registry.denyCreate = true;
  window.top = 1;  // the bounds are not read after the warning
  form.FormShow();
  EXPECT_EQ(
      dialogs.boxes,
      (std::vector<std::string>{
          "warning:\xD7\xA2\xB2\xE1\xC8\xED\xBC\xFE:"                                             // 注册软件
          "\xD3\xF6\xB5\xBD\xCE\xCA\xCC\xE2\xA3\xAC\xD7\xA2\xB2\xE1\xCA\xA7\xB0\xDC\xA3\xA1"}));  // 遇到问题，注册失败！
  EXPECT_TRUE(window.moves.empty());

  form.Memo1KeyDown(kVkReturn);  // the form runs on with design values
  form.SaveFormBounds();
  form.FormClose();
  EXPECT_TRUE(registry.keys.empty());
  EXPECT_TRUE(registry.written.empty());
  EXPECT_EQ(taskbar.calls, (std::vector<std::string>{"show"}));
  EXPECT_EQ(dialogs.boxes.size(), 1u);
}

// Close stores the bounds saved when full screen began, not the borderless screen-sized ones; it
// also brings the taskbar back and still writes the font.
TEST_F(SettingsTest, CloseInFullScreenKeepsTheBoundsSavedBefore) {
  form.FormShow();
  window.top = 10, window.left = 20, window.height = 300, window.width = 400;
  form.SaveFormBounds();  // as full-screen mode begins
  window.borderStyle = BorderStyle::None;
  window.top = window.left = 0, window.height = 768, window.width = 1024;
  taskbar.visible = false;
  form.FormClose();
  EXPECT_TRUE(taskbar.visible);
  EXPECT_EQ(Stored(registry, "FrmTop"), "10");
  EXPECT_EQ(Stored(registry, "FrmWidth"), "400");
  EXPECT_EQ(Stored(registry, "FontSize"), "12");
}

// With no key, since FormShow never ran, saving and loading bounds touch neither the store nor the
// window.
TEST_F(SettingsTest, BoundsWithoutKeyDoNothing) {
  form.SaveFormBounds();
  form.LoadFormBounds();
  EXPECT_TRUE(registry.keys.empty());
  EXPECT_TRUE(window.moves.empty());
}

// A key the user may read but not write: the taskbar comes back, the window
// still closes, and the first failure is reported once.
TEST_F(SettingsTest, UnwritableKeyAtClose) {
  form.FormShow();
  // Writing is denied only after show, so the key exists and the reading went through.
  registry.denyWrite = true;
  window.borderStyle = BorderStyle::None;
  taskbar.visible = false;
  EXPECT_NO_THROW(form.FormClose());
  EXPECT_TRUE(taskbar.visible);
  // Only the first failed name is reported; the later writes fail without another box.
  EXPECT_EQ(dialogs.boxes, (std::vector<std::string>{"error:Failed to set data for 'FontName'"}));

  // In normal mode the bounds fail as well; still one box.
  window.borderStyle = BorderStyle::Sizeable;
  dialogs.boxes.clear();
  form.FormShow();
  EXPECT_NO_THROW(form.FormClose());
  EXPECT_EQ(dialogs.boxes, (std::vector<std::string>{"error:Failed to set data for 'FontName'"}));
}

// Size in points <-> height in pixels at the screen's pixels per inch, to the
// nearest integer with halves away from zero.
TEST_F(SettingsTest, FontSizeAndHeight) {
  // Reading computes height = -(size × pixelsPerInch / 72), rounded: 11 pt at 96 is 14.67, so -15;
  // 3 pt at 84 is exactly 3.5, so -4; 1 pt at 36 is 0.5, so -1, while at 35 it is below a half and
  // gives 0.
  struct Case {
    std::int32_t size;
    int pixelsPerInch;
    int height;
  } reads[] = {
      {12, 96, -16},
      {12, 120, -20},
      {12, 144, -24},
      {9, 96, -12},
      {10, 96, -13},
      {11, 96, -15},
      {8, 120, -13},
      {7, 120, -12},
      {3, 84, -4},
      {0, 96, 0},
      {-12, 96, 16},
      {72, 1, -1},
      {1, 36, -1},
      {1, 35, 0},
      {12, 0, 0},
      // The product does not fit: the platform's rule gives -1, so height 1.
      {2147483647, 96, 1},
      {-2147483647 - 1, 96, 1},
  };
  // Each row uses a window with its own pixels per inch and a store holding only FontSize, so no
  // other stored value affects the height.
  for (const Case& c : reads) {
    SCOPED_TRACE(std::to_string(c.size) + "pt at " + std::to_string(c.pixelsPerInch));
    MemoryPad freshPad;
    MemoryWindow freshWindow;
    freshWindow.pixelsPerInch = c.pixelsPerInch;
    MemorySettingsStore store;
    store.keys[kKey] = {{"FontSize", c.size}};
    TCalcForm fresh{CalcHost{freshWindow, freshPad, timer, store, dialogs, clock, taskbar, locale, version}};
    fresh.FormShow();
    EXPECT_EQ(freshPad.Font().height, c.height);
  }

  // Closing reverses it as size = -(height × 72 / pixelsPerInch), rounded: -13 at 96 is 9.75,
  // stored as 10; -6 at 96 is 4.5, stored as 5; zero pixels per inch and the overflowing product
  // both store 1, as the overflowing reads above give height 1.
  struct Back {
    int height, pixelsPerInch;
    std::int32_t size;
  } writes[] = {
      {-16, 96, 12}, {-20, 120, 12}, {-13, 96, 10}, {-15, 96, 11},           {-11, 96, 8},
      {-6, 96, 5},   {16, 96, -12},  {-16, 0, 1},   {-2147483647 - 1, 1, 1},
  };
  // Rows reuse the fixture form, and each empties the key first so the value read back comes from
  // this close alone.
  for (const Back& c : writes) {
    SCOPED_TRACE(std::to_string(c.height) + "px at " + std::to_string(c.pixelsPerInch));
    window.pixelsPerInch = c.pixelsPerInch;
    PadFont font;
    font.height = c.height;
    pad.SetFont(font);
    registry.keys[kKey] = {};
    form.FormClose();
    EXPECT_EQ(Stored(registry, "FontSize"), std::to_string(c.size));
  }
}

}  // namespace
}  // namespace numbrook
