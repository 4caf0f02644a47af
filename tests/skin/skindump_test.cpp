// The skindump tool on stored-skin fixtures made from our own skin.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "skin/data/SkinData.h"
#include "skin/data/StoredSkin.h"

using namespace numbrook;

namespace {

// The tool comes from the build tree, so these tests need the skindump target built first; SetUp
// fails every test with a message naming this path when it is missing.
const std::string kTool = std::string(NUMBROOK_BINARY_DIR) + "/tools/skindump/skindump";
const std::string kSkinIni = std::string(NUMBROOK_SOURCE_DIR) + "/skins/numbrook/skin.ini";

struct ToolRun {
  int Exit;
  std::string Out;
};

// Runs the tool through the shell with stderr joined to stdout by 2>&1, so error messages also
// land in Out. Exit stays -1 when popen fails or the process did not exit normally, for example on
// a signal; otherwise it holds the tool's exit code. The args go to the shell as they stand, so a
// path must hold no spaces or shell characters.
ToolRun Skindump(const std::string& args) {
  ToolRun r{-1, ""};
  FILE* p = popen((kTool + " " + args + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buf[4096];
  // Reads 4096-byte chunks until fread returns 0, so output of any length is kept whole.
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.Out.append(buf, n);
  const int status = pclose(p);
  r.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// The ofstream is a temporary, so it is closed and flushed at the end of this statement, before
// the tool reads the file. A second call with the same name overwrites the earlier fixture.
std::string Fixture(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const std::string path = testing::TempDir() + "skindump_" + name;
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

class SkindumpTool : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::ifstream(kTool).good()) << kTool << " is not built";
    ASSERT_TRUE(Skin.LoadFromIniFile(kSkinIni));
  }
  // The stream form of the skin, the .skn fixture. DamagedInputFails reads a block length from
  // byte 4 of it; WriteCompressedData gives the bare .block form instead.
  std::vector<std::uint8_t> FormatC() {
    TMemoryStream s;
    Skin.WriteBlockToStream(s);
    return s.Bytes();
  }
  TskCompressedStoredSkin Skin;
};

TEST_F(SkindumpTool, DescribesTheContainer) {
  const ToolRun r = Skindump(Fixture("ok.skn", FormatC()));
  EXPECT_EQ(r.Exit, 0) << r.Out;
  // Each text may appear anywhere in the output.
  for (const char* expected : {"compressed skin file, version 3", "@0 version 3", "frame picture: flag 0, 185x116x8",
                               "inactive picture: flag 1, none", "[FORMINFO]", "[SKINOBJECTS]",
                               "2 closebutton TskDataSkinStdButton", "vscrollbar TskDataSkinScrollBarControl"})
    EXPECT_NE(r.Out.find(expected), std::string::npos) << expected << "\n" << r.Out;
}

TEST_F(SkindumpTool, FieldsOfTheLoadedSkin) {
  const ToolRun r = Skindump("--fields " + Fixture("ok.block", Skin.WriteCompressedData()));
  EXPECT_EQ(r.Exit, 0) << r.Out;
  // Each entry must start a line, which is why "\n" is put before both the output and the entry. A
  // key ending in '=' then matches with any value, for example "SkinColors.cBtnFace=".
  for (const char* line :
       {"container.version=3", "container.picture=185x116x8", "container.inactivepicture=empty",
        "container.mask=185x116x1", "SkinData.ClientRect=4,29,181,108", "SkinData.StretchType=stfull",
        "SkinData.ActivePictureNames.0=", "PopupWindow.WindowPictureIndex=", "HintWindow.FontStyle=",
        "SkinColors.cBtnFace=", "Object.0.TskDataSkinMenuItem.IDName=MENUITEM",
        "Object.2.TskDataSkinStdButton.Command=cmclose",
        "Object.1.TskDataSkinCaption.Alignment=", "Object.1.TskDataSkinCaption.FontStyle="})
    EXPECT_NE(("\n" + r.Out).find(std::string("\n") + line), std::string::npos) << line;
  // The scroll bar's index comes from the loaded skin data, so the check follows the control order
  // in skin.ini.
  TskSkinData data;
  data.LoadFromCompressedStoredSkin(Skin);
  const int bar = data.GetControlIndex("vscrollbar");
  ASSERT_GE(bar, 0);
  EXPECT_NE(r.Out.find("\nControl." + std::to_string(bar) + ".TskDataSkinScrollBarControl.IDName=vscrollbar\n"),
            std::string::npos);
  EXPECT_EQ(r.Out.find("error="), std::string::npos);
}

// The block the build packs for the program.
TEST_F(SkindumpTool, ThePackedBlock) {
  const std::string block = std::string(NUMBROOK_BINARY_DIR) + "/skins/numbrook.block";
  ASSERT_TRUE(std::ifstream(block).good()) << block << " is not built";
  const ToolRun plain = Skindump(block);
  EXPECT_EQ(plain.Exit, 0) << plain.Out;
  const ToolRun fields = Skindump("--fields " + block);
  EXPECT_EQ(fields.Exit, 0) << fields.Out;
  // rfind with position 0 tests for a prefix, so the version line must be the very first line.
  EXPECT_EQ(fields.Out.rfind("container.version=3\n", 0), 0u) << fields.Out;
}

TEST_F(SkindumpTool, DamagedInputFails) {
  std::vector<std::uint8_t> cut = Skin.WriteCompressedData();
  // Halving the compressed data makes decompression fail partway.
  cut.resize(cut.size() / 2);
  std::vector<std::uint8_t> longer = FormatC();
  longer[4] = 0xFF;  // block length past the end of the file
  // Nine bytes whose first four are read as the version, 9 here.
  const std::vector<std::uint8_t> future = {9, 0, 0, 0, 1, 0, 0, 0, 0x78};

  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message;
  } cases[] = {
      {"cut.block", cut, "compression error"},
      {"long.skn", longer, "does not fit"},
      {"future.skn", future, "unsupported compressed skin file version 9"},
      {"empty", {}, "too short"},
  };
  // Every case must fail in both modes. The field mode must also begin its output with "error="
  // and carry the same message as the plain mode.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Fixture(c.name, c.bytes);
    const ToolRun plain = Skindump(path);
    EXPECT_EQ(plain.Exit, 1);
    EXPECT_NE(plain.Out.find(c.message), std::string::npos) << plain.Out;
    const ToolRun fields = Skindump("--fields " + path);
    EXPECT_EQ(fields.Exit, 1);
    EXPECT_EQ(fields.Out.rfind("error=", 0), 0u) << fields.Out;
    EXPECT_NE(fields.Out.find(c.message), std::string::npos) << fields.Out;
  }
}

TEST_F(SkindumpTool, DescriptionErrorIsTheLoadError) {
  // Containers whose description holds a malformed rectangle, in the frame's
  // keys or in a control's (which the skin data reads on first use).
  const char* const texts[] = {
      "[FORMINFO]\r\nclientrect=1,2,,4\r\n",
      "[SKINCONTROLS]\r\ncount=1\r\n0=bar:scrollbar\r\n[bar]\r\nthumbrect=1,2,3\r\n",
  };
  for (const std::string text : texts) {
    SCOPED_TRACE(text);
    TMemoryStream container;
    // A version-3 container built by hand, with the description text written raw after the header.
    // CompressFrom packs it the way a stored skin is packed.
    container.WriteInt32(3);
    for (int i = 0; i < 3; ++i) container.WriteByte(1);
    container.WriteInt32(0);
    container.WriteBuffer(text.data(), text.size());
    TskCompressedStoredSkin bad;
    bad.CompressFrom(container);
    const ToolRun r = Skindump("--fields " + Fixture("badrect.block", bad.WriteCompressedData()));
    EXPECT_EQ(r.Exit, 1);
    // The whole output is the one error line: no fields come before it. The empty second number in
    // each rectangle gives the '' in the message.
    EXPECT_EQ(r.Out, "error='' is not a valid integer value\n");
  }
}

}  // namespace
