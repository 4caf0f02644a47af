// The kept pad: what a save writes and replaces, what a start reads back,
// and how unreadable files and failed saves are answered without losing text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/KeepTexts.h"
#include "calc/PadKeeper.h"
#include "headless/MemoryHost.h"
#include "headless/MemoryPadFolder.h"

namespace numbrook {
namespace {

// Multibyte text that is already valid UTF-8, so the tables can show it passing through unchanged.
const std::string kNiHao = "\xE4\xBD\xA0\xE5\xA5\xBD";  // 你好 in UTF-8
const std::string kNiHaoGbk = "\xC4\xE3\xBA\xC3";       // 你好 in code page 936

// Every test gets a fresh in-memory folder, clock and dialog log, and a keeper built over them; a
// second keeper over the same folder stands for the next start of the program.
class PadKeeperTest : public ::testing::Test {
 protected:
  // A keeper of the next run on the same folder.
  PadKeeper NextRun() { return PadKeeper(folder, clock, dialogs); }
  // Builds the dialog text a report is expected to produce: the kind prefix, the message, then the
  // file's full path in the kept folder, so Error(texts::kPadSaveFailed, "pad.txt") ends in
  // "C:\Kept\pad.txt".
  std::string Error(const char* text, const std::string& name) {
    return "error:" + std::string(text) + "C:\\Kept\\" + name;
  }

  MemoryPadFolder folder;
  // The fixed time is what names a copy moved aside, which is why those names stay constant in the
  // tests below.
  FixedClock clock;  // 2026-12-07 09:05:07
  MemoryDialogs dialogs;
  // Declared after the three objects it is given, since members are built in declaration order.
  PadKeeper keeper{folder, clock, dialogs};
};

// Every row decodes and returns true: strictly valid UTF-8 is kept as it is, other bytes are read
// as code page 936, the mark is dropped and every line end becomes CR LF; the one refusal shown is
// text holding zero bytes, as UTF-16 does.
TEST(PadTextFromFile, EncodingsAndLineEnds) {
  struct Case {
    const char* what;
    std::string bytes, text;
  } cases[] = {
      {"UTF-8 as it is", "1+2=3\r\n" + kNiHao, "1+2=3\r\n" + kNiHao},
      {"an ANSI editor's code page 936", kNiHaoGbk + "\r\n1", kNiHao + "\r\n1"},
      {"the UTF-8 mark dropped",
       "\xEF\xBB\xBF"
       "a",
       "a"},
      {"lone LF and CR made CR LF", "a\nb\rc\r\n\n", "a\r\nb\r\nc\r\n\r\n"},
      {"empty", "", ""},
      {"UTF-8 up to U+10FFFF", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
      // Bytes that only look like UTF-8 are code page 936 text.
      {"an overlong form", "\xC0\xAF", "\xE8\x9C\xA1"},                   // 蜡
      {"a surrogate", "\xED\xA0\x80", "\xE9\xA0\x8E\xE2\x82\xAC"},        // 頎€
      {"a sequence cut short at the end", "a\xE4\xBD", "a\xE6\xB5\xA3"},  // a浣
  };
  for (const Case& c : cases) {
    std::string text;
    EXPECT_TRUE(PadTextFromFile(c.bytes, text)) << c.what;
    EXPECT_EQ(text, c.text) << c.what;
  }
  // The length argument keeps the embedded zeros, which a plain literal would cut at the first
  // one.
  std::string text;
  EXPECT_FALSE(PadTextFromFile(std::string("a\0b\0", 4), text)) << "UTF-16 holds zero bytes";
}

// A first start over an empty folder loads nothing; the save then lands as pad.txt in exactly the
// bytes it was given, no temporary file stays, and a restart returns the same text.
TEST_F(PadKeeperTest, SavedTextComesBackAtTheNextStart) {
  EXPECT_EQ(keeper.Load(), "");
  EXPECT_TRUE(keeper.Save("1+2=3\r\n" + kNiHao));
  EXPECT_EQ(folder.files.at("pad.txt"), "1+2=3\r\n" + kNiHao);  // UTF-8, CR LF, no mark
  EXPECT_FALSE(folder.files.count("pad.tmp"));
  EXPECT_EQ(NextRun().Load(), "1+2=3\r\n" + kNiHao);
  EXPECT_TRUE(dialogs.boxes.empty());
}

// The keeper writes only when the text differs from what it last saved or loaded: "" over no file
// costs 0 writes, "one" and "two" make 2, and repeating "two" adds none, in this run or the next.
TEST_F(PadKeeperTest, EachSaveKeepsTheVersionBeforeAndUnchangedTextIsNotWritten) {
  keeper.Load();
  keeper.Save("");  // an empty pad needs no file
  EXPECT_EQ(folder.writes, 0);
  keeper.Save("one");
  keeper.Save("two");
  EXPECT_EQ(folder.files.at("pad.txt"), "two");
  EXPECT_EQ(folder.files.at("pad.bak"), "one");
  keeper.Save("two");
  EXPECT_EQ(folder.writes, 2);

  PadKeeper next = NextRun();
  EXPECT_EQ(next.Load(), "two");
  next.Save("two");
  EXPECT_EQ(folder.writes, 2);
}

// A file that is too large, unreadable or undecodable is moved under a time-stamped name with its
// bytes intact, one error names that new path, and Load returns an empty pad that later saves can
// fill.
TEST_F(PadKeeperTest, FileThatCannotBeLoadedIsMovedAsideOnce) {
  struct Case {
    const char* what;
    std::string bytes;
    bool denyRead;
    const char* message;
  } cases[] = {
      {"over 16 MB", std::string(kPadSizeLimit + 1, 'x'), false, texts::kPadTooLarge},
      {"locked", "text", true, texts::kPadUnreadable},
      {"UTF-16", std::string("a\0b\0", 4), false, texts::kPadUnreadable},
  };
  for (const Case& c : cases) {
    MemoryPadFolder dir;
    MemoryDialogs boxes;
    dir.files["pad.txt"] = c.bytes;
    dir.denyRead = c.denyRead;
    PadKeeper run(dir, clock, boxes);
    EXPECT_EQ(run.Load(), "") << c.what;
    EXPECT_EQ(dir.files.count("pad.txt"), 0u) << c.what;
    EXPECT_EQ(dir.files["pad-20261207-090507.txt"], c.bytes) << c.what;
    EXPECT_EQ(boxes.boxes,
              (std::vector<std::string>{"error:" + std::string(c.message) + "C:\\Kept\\pad-20261207-090507.txt"}))
        << c.what;
    dir.denyRead = false;
    EXPECT_TRUE(run.Save("new")) << c.what;  // the pad starts afresh
    EXPECT_EQ(dir.files["pad-20261207-090507.txt"], c.bytes) << c.what;
  }
}

// The limit itself is allowed; only one byte more is refused, as the first row of the test above
// shows.
TEST_F(PadKeeperTest, ExactlySixteenMegabytesLoad) {
  folder.files["pad.txt"] = std::string(kPadSizeLimit, 'x');
  EXPECT_EQ(keeper.Load().size(), kPadSizeLimit);
  EXPECT_TRUE(dialogs.boxes.empty());
}

// A taken name is never overwritten; the copy gets a "-2" suffix before the extension.
TEST_F(PadKeeperTest, MovedAsideUnderAFreeName) {
  folder.files["pad.txt"] = "text";
  folder.files["pad-20261207-090507.txt"] = "earlier";
  folder.denyRead = true;
  keeper.Load();
  EXPECT_EQ(folder.files["pad-20261207-090507.txt"], "earlier");
  EXPECT_EQ(folder.files["pad-20261207-090507-2.txt"], "text");
}

// When the move fails as well, the report names pad.txt itself, saves are refused, and even
// turning keeping off, which otherwise deletes the files, leaves it untouched.
TEST_F(PadKeeperTest, FileThatCanNeitherBeReadNorMovedIsNeverWrittenOver) {
  folder.files["pad.txt"] = "text";
  folder.denyRead = folder.denyMove = true;
  EXPECT_EQ(keeper.Load(), "");
  EXPECT_EQ(dialogs.boxes, (std::vector<std::string>{Error(texts::kPadNotMoved, "pad.txt")}));
  EXPECT_FALSE(keeper.Save("new"));
  keeper.SetEnabled(false);
  EXPECT_EQ(folder.files.at("pad.txt"), "text");
  EXPECT_EQ(folder.writes, 0);
}

// Neither a failed write nor a failed replace touches pad.txt or leaves pad.tmp; only the first
// failure is reported, and a later save of the same text still writes, because failed attempts do
// not count as saved.
TEST_F(PadKeeperTest, FailedSaveLeavesTheFileWholeReportsOnceAndIsTriedAgain) {
  folder.files["pad.txt"] = "old";
  keeper.Load();
  folder.denyWrite = true;
  folder.partialWrite = 2;  // a full disk takes a little
  EXPECT_FALSE(keeper.Save("new text"));
  EXPECT_FALSE(keeper.Save("newer text"));
  EXPECT_EQ(folder.files.at("pad.txt"), "old");
  EXPECT_FALSE(folder.files.count("pad.tmp"));
  folder.denyWrite = false;
  folder.denyReplace = true;  // pad.txt locked
  EXPECT_FALSE(keeper.Save("newer text"));
  EXPECT_EQ(folder.files.at("pad.txt"), "old");
  EXPECT_EQ(dialogs.boxes, (std::vector<std::string>{Error(texts::kPadSaveFailed, "pad.txt")}));

  folder.denyReplace = false;
  EXPECT_TRUE(keeper.Save("newer text"));
  EXPECT_EQ(folder.files.at("pad.txt"), "newer text");
  // The backup holds the last content actually on disk, not a failed attempt.
  EXPECT_EQ(folder.files.at("pad.bak"), "old");
  EXPECT_EQ(dialogs.boxes.size(), 1u);
}

// Turning keeping off removes pad.txt and pad.bak, and Save returns false until keeping is turned
// on again.
TEST_F(PadKeeperTest, TurningKeepingOffDeletesTheFilesAndSavesNothing) {
  keeper.Save("one");
  keeper.Save("two");
  keeper.SetEnabled(false);
  EXPECT_TRUE(folder.files.empty());
  EXPECT_FALSE(keeper.Save("three"));
  EXPECT_TRUE(folder.files.empty());
  keeper.SetEnabled(true);
  EXPECT_TRUE(keeper.Save("three"));
  EXPECT_EQ(folder.files.at("pad.txt"), "three");
}

// With the second argument false the files stay, and Load returns nothing while keeping is off.
TEST_F(PadKeeperTest, OffAtStartLoadsNothingAndKeepsTheFiles) {
  folder.files["pad.txt"] = "text";
  keeper.SetEnabled(false, false);
  EXPECT_EQ(keeper.Load(), "");
  EXPECT_EQ(folder.files.at("pad.txt"), "text");
}

}  // namespace
}  // namespace numbrook
