// skinpack and skinfx as the build and a person call them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "skin/data/EffectBmp.h"
#include "skin/data/StoredSkin.h"

using namespace numbrook;

namespace {

// Root of the build tree, given at compile time; both tool binaries are looked up below it.
const std::string kBin = NUMBROOK_BINARY_DIR;

// Result of one command: status is the exit code, or -1 when the shell did not exit normally, and
// err holds everything written to stderr.
struct Outcome {
  int status;
  std::string err;
};

// Runs a command line with stderr captured.
Outcome Shell(const std::string& cmd, const std::string& errFile) {
  // Single quotes around every path let folders with spaces work; stderr goes to a file that is
  // read back once the command has ended.
  int rc = std::system((cmd + " 2>'" + errFile + "'").c_str());
  std::ifstream in(errFile);
  std::stringstream s;
  s << in.rdbuf();
  return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, s.str()};
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

class Tools : public ::testing::Test {
 protected:
  // Stops the test before any case runs when either tool is absent, so a missing build shows up as
  // one clear message rather than many wrong exit codes.
  void SetUp() override {
    skinpack = kBin + "/tools/skinpack/skinpack";
    skinfx = kBin + "/tools/skinfx/skinfx";
    ASSERT_TRUE(Exists(skinpack) && Exists(skinfx)) << "skinpack and skinfx are not built";
    // ctest runs the tests of this file side by side: one folder each.
    dir = kBin + "/container_tools_test/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    // The folder is removed first so outputs left by an earlier run cannot make the Exists checks
    // pass.
    ASSERT_EQ(std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str()), 0);
  }
  // Binary mode keeps the \r\n line endings of the text as they are.
  void WriteIni(const std::string& text) { std::ofstream(dir + "skin.ini", std::ios::binary) << text; }
  std::string skinpack, skinfx, dir;
};

// Smallest description the tests use: one picture, frame.bmp, no active pictures, a 1 by 1 client
// rectangle, and no objects or controls.
const char* const kIni =
    "[VERSION]\r\nver=1\r\n[PICTURES]\r\npicture=frame.bmp\r\nactivepicturescount=0\r\n"
    "[FORMINFO]\r\nclientrect=0,0,1,1\r\n[SKINOBJECTS]\r\ncount=0\r\n[SKINCONTROLS]\r\ncount=0\r\n";

// A w by 1 picture whose blue, green and red are all v.
TBitmap Grey(int w, std::uint8_t v) {
  PixelBuffer p(w, 1);
  for (int x = 0; x < w; ++x) p.At(x, 0)[0] = p.At(x, 0)[1] = p.At(x, 0)[2] = v;
  return TBitmap::FromPixelBuffer(p);
}

}  // namespace

// Given a folder, skinpack must write exactly the bytes that WriteCompressedData gives for the
// same skin.ini. Given the ini file and --format-c, it writes a container whose block, once read
// back, compresses to those same bytes.
TEST_F(Tools, SkinpackWritesTheBlockOrFormatC) {
  WriteIni(kIni);
  Grey(3, 9).SaveToFile(dir + "frame.bmp");
  Outcome a = Shell("'" + skinpack + "' '" + dir + "' '" + dir + "out.block'", dir + "err");
  EXPECT_EQ(a.status, 0) << a.err;
  TskCompressedStoredSkin direct;
  ASSERT_TRUE(direct.LoadFromIniFile(dir + "skin.ini"));
  TMemoryStream block;
  block.LoadFromFile(dir + "out.block");
  EXPECT_EQ(block.Bytes(), direct.WriteCompressedData());

  Outcome c = Shell("'" + skinpack + "' '" + dir + "skin.ini' '" + dir + "out.skn' --format-c", dir + "err");
  EXPECT_EQ(c.status, 0) << c.err;
  TMemoryStream skn;
  skn.LoadFromFile(dir + "out.skn");
  TskCompressedStoredSkin fromC;
  fromC.ReadBlockFromStream(skn);
  EXPECT_EQ(fromC.WriteCompressedData(), direct.WriteCompressedData());
}

TEST_F(Tools, SkinpackFailsClearly) {
  // The description cut off just before [SKINCONTROLS], so that section is absent.
  const std::string noControls = std::string(kIni).substr(0, std::string(kIni).find("[SKINCONTROLS]"));
  const struct {
    const char* name;
    std::string ini;
    bool picture;
    std::string message;
  } cases[] = {
      {"section missing", noControls, true, "nothing built: the description needs the sections"},
      {"picture missing", kIni, false, "Cannot open file"},
      {"malformed control rectangle",
       noControls + "[SKINCONTROLS]\r\ncount=1\r\n0=bar:scrollbar\r\n[bar]\r\nthumbrect=1,2,3\r\n", true,
       "'' is not a valid integer value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removed before every case so the picture missing case cannot find a frame.bmp left by the
    // case before it.
    std::remove((dir + "frame.bmp").c_str());
    if (c.picture) Grey(3, 9).SaveToFile(dir + "frame.bmp");
    WriteIni(c.ini);
    Outcome r = Shell("'" + skinpack + "' '" + dir + "' '" + dir + "out.block'", dir + "err");
    // Rejected input exits with 1; a usage error, such as a single argument below, exits with 2.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // A failed build must leave no output file behind.
    EXPECT_FALSE(Exists(dir + "out.block"));
  }
  EXPECT_EQ(Shell("'" + skinpack + "' only-one-argument", dir + "err").status, 2);
}

TEST_F(Tools, SkinfxAppliesOneEffect) {
  Grey(4, 0).SaveToFile(dir + "black.bmp");
  Grey(4, 200).SaveToFile(dir + "light.bmp");
  Grey(3, 200).SaveToFile(dir + "narrow.bmp");
  const struct {
    std::string args;
    int status;
    std::uint8_t first;  // blue of pixel 0 in the output
    std::uint8_t last;
  } cases[] = {
      {"brightness 0.5 black.bmp", 0, 128, 128},
      {"darkness 0.3 light.bmp", 0, 140, 140},
      {"invert black.bmp", 0, 255, 255},
      {"grayscale light.bmp", 0, 200, 200},
      {"leftslide 0.5 black.bmp light.bmp", 0, 200, 0},
      {"rightslide 0.5 black.bmp light.bmp", 0, 0, 200},
      {"blend 0.5 black.bmp narrow.bmp", 0, 0, 0},
      {"brightness half black.bmp", 2, 0, 0},
      {"noise 1.5 black.bmp", 2, 0, 0},
      {"sparkle black.bmp", 2, 0, 0},
      {"invert missing.bmp", 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    // Cleared each time so a failing run is never judged by the previous case's output.
    std::remove((dir + "out.bmp").c_str());
    // Runs inside the test folder so the bare file names resolve there; out.bmp is always the last
    // argument.
    Outcome r = Shell("cd '" + dir + "' && '" + skinfx + "' " + c.args + " out.bmp", dir + "err");
    EXPECT_EQ(r.status, c.status) << r.err;
    // Failing runs are only checked for a non-empty message on stderr.
    if (c.status != 0) {
      EXPECT_FALSE(r.err.empty());
      continue;
    }
    TBitmap out;
    out.LoadFromFile(dir + "out.bmp");
    EXPECT_EQ(out.BitsPerPixel(), 24);
    EXPECT_EQ(out.PixelRGB(0, 0) & 0xFF, c.first);
    EXPECT_EQ(out.PixelRGB(out.Width() - 1, 0) & 0xFF, c.last);
  }
}
