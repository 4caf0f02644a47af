/*
 * Tests the skin container, its zlib-compressed storage and the builder that makes it. Hand-built
 * containers go through ParseSkinContainer: a 32-bit version, flagged BMP pictures, a count of
 * numbered pictures, then description text split into lines. TskCompressedStoredSkin holds the
 * compressed block, inflates it, and moves it to and from streams, skin lists and files. The zlib
 * adapter streams are checked for the operations they refuse. The builder turns a folder holding
 * skin.ini and its bitmaps into a block that parses back to the same pictures and lines. Temporary
 * folders under the build directory hold the files these tests need.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>

#include "skin/data/SkinList.h"
#include "skin/data/StoredSkin.h"
#include "skin/data/ZStreams.h"

using namespace numbrook;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a 24-bit picture where blue is the given shade, green is x and red is y. Pictures of the
// same size therefore stay distinguishable.
TBitmap Solid(int w, int h, std::uint8_t shade) {
  PixelBuffer p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* q = p.At(x, y);
      q[0] = shade;
      q[1] = std::uint8_t(x);
      q[2] = std::uint8_t(y);
    }
  return TBitmap::FromPixelBuffer(p);
}

Bytes BmpBytes(const TBitmap& b) {
  TMemoryStream s;
  b.SaveToStream(s);
  return s.Bytes();
}

// Writes a container by hand, piece by piece.
struct Container {
  // Collects container bytes in call order; each chained call appends one piece.
  Bytes bytes;
  // The value is converted to unsigned before shifting, so negative numbers write their
  // two's-complement bytes: -5 becomes FB FF FF FF.
  Container& I32(std::int32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
    return *this;
  }
  Container& U8(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  Container& Bmp(const TBitmap& b) {
    Bytes f = BmpBytes(b);
    bytes.insert(bytes.end(), f.begin(), f.end());
    return *this;
  }
  Container& Text(const std::string& t) {
    bytes.insert(bytes.end(), t.begin(), t.end());
    return *this;
  }
};

// Compresses at level 9 into a buffer sized by compressBound, then trims it to the size that
// compress2 reports.
Bytes Deflate(const Bytes& in) {
  uLongf size = compressBound(uLong(in.size()));
  Bytes out(size);
  EXPECT_EQ(compress2(out.data(), &size, in.data(), uLong(in.size()), 9), Z_OK);
  out.resize(size);
  return out;
}

void ExpectSame(const TBitmap& a, const TBitmap& b) {
  ASSERT_EQ(a.Width(), b.Width());
  ASSERT_EQ(a.Height(), b.Height());
  EXPECT_EQ(a.BitsPerPixel(), b.BitsPerPixel());
  EXPECT_EQ(a.Pixels(), b.Pixels());
}

// These are the test text's lines without their breaks; the blank line between the sections is
// kept.
const std::vector<std::string> kLines = {"[VERSION]", "skinname=tiny", "", "[PICTURES]", "picture=frame.bmp"};

// Turns an exception into its message, or "(no error)" when none is thrown, so error cases compare
// as plain strings.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no error)";
}

// Deletes and recreates the folder through the shell, so each test starts with an empty folder.
// The path is single-quoted for the command.
std::string TempDir(const std::string& name) {
  std::string dir = std::string(NUMBROOK_BINARY_DIR) + "/container_test_" + name + "/";
  std::string cmd = "rm -rf '" + dir + "' && mkdir -p '" + dir + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  return dir;
}

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

}  // namespace

// ---- the parser on hand-made containers ----

TEST(SkinContainer, ParsesEveryPart) {
  TBitmap frame = Solid(6, 4, 10), mask = Solid(6, 4, 20), p0 = Solid(3, 3, 30), p1 = Solid(5, 2, 40);
  Container c;
  // The layout here: version 3; flag 0 then the frame picture; flag 1 with no picture for the
  // inactive one; flag 0 then the mask; a count of 2 followed by two unflagged pictures; then the
  // text.
  c.I32(3).U8(0).Bmp(frame).U8(1).U8(0).Bmp(mask).I32(2).Bmp(p0).Bmp(p1).Text(
      "[VERSION]\r\nskinname=tiny\r\n\r\n[PICTURES]\r\npicture=frame.bmp\r\n");
  TskSkinContents got;
  // ParseSkinContainer returns the version it read.
  EXPECT_EQ(ParseSkinContainer(c.bytes, got), 3);
  ExpectSame(got.Picture, frame);
  EXPECT_TRUE(got.InactivePicture.Empty());
  ExpectSame(got.Mask, mask);
  ASSERT_EQ(got.Pictures.size(), 2u);
  ExpectSame(got.Pictures[0], p0);
  ExpectSame(got.Pictures[1], p1);
  EXPECT_EQ(got.Lines, kLines);
}

TEST(SkinContainer, VariantsThatParseAlike) {
  TBitmap frame = Solid(4, 2, 1), extra = Solid(2, 2, 99), p0 = Solid(2, 3, 7);
  const std::string text = "[VERSION]\r\nskinname=tiny\r\n\r\n[PICTURES]\r\npicture=frame.bmp\r\n";
  // Version 3 with a frame, no inactive picture, no mask, one numbered picture and the text. Every
  // case below must parse to the same result as this one.
  auto base = [&] { return Container().I32(3).U8(0).Bmp(frame).U8(1).U8(1).I32(1).Bmp(p0).Text(text).bytes; };
  struct Case {
    const char* name;
    Bytes bytes;
  };
  // Version 2 carries two more flagged pictures after the mask, which are read and left out of the
  // result. Version 0 parses like version 3. In these cases every nonzero flag (1, 2, 7 and 255)
  // means that no picture follows. CR LF, a lone LF and a lone CR all end a line.
  const Case cases[] = {
      {"version 3", base()},
      {"version 2 skips two more pictures", Container()
                                                .I32(2)
                                                .U8(0)
                                                .Bmp(frame)
                                                .U8(1)
                                                .U8(1)
                                                .U8(0)
                                                .Bmp(extra)
                                                .U8(0)
                                                .Bmp(extra)
                                                .I32(1)
                                                .Bmp(p0)
                                                .Text(text)
                                                .bytes},
      {"version 2 with empty extras",
       Container().I32(2).U8(0).Bmp(frame).U8(1).U8(1).U8(1).U8(7).I32(1).Bmp(p0).Text(text).bytes},
      {"version 0", Container().I32(0).U8(0).Bmp(frame).U8(1).U8(1).I32(1).Bmp(p0).Text(text).bytes},
      {"flags 2 and 255 mean empty", Container().I32(3).U8(0).Bmp(frame).U8(2).U8(255).I32(1).Bmp(p0).Text(text).bytes},
      {"LF only", Container()
                      .I32(3)
                      .U8(0)
                      .Bmp(frame)
                      .U8(1)
                      .U8(1)
                      .I32(1)
                      .Bmp(p0)
                      .Text("[VERSION]\nskinname=tiny\n\n[PICTURES]\npicture=frame.bmp\n")
                      .bytes},
      {"lone CR", Container()
                      .I32(3)
                      .U8(0)
                      .Bmp(frame)
                      .U8(1)
                      .U8(1)
                      .I32(1)
                      .Bmp(p0)
                      .Text("[VERSION]\rskinname=tiny\r\r[PICTURES]\rpicture=frame.bmp\r")
                      .bytes},
      {"no final line break", Container()
                                  .I32(3)
                                  .U8(0)
                                  .Bmp(frame)
                                  .U8(1)
                                  .U8(1)
                                  .I32(1)
                                  .Bmp(p0)
                                  .Text("[VERSION]\r\nskinname=tiny\r\n\r\n[PICTURES]\r\npicture=frame.bmp")
                                  .bytes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TskSkinContents got;
    ParseSkinContainer(c.bytes, got);
    ExpectSame(got.Picture, frame);
    EXPECT_TRUE(got.InactivePicture.Empty());
    EXPECT_TRUE(got.Mask.Empty());
    ASSERT_EQ(got.Pictures.size(), 1u);
    ExpectSame(got.Pictures[0], p0);
    EXPECT_EQ(got.Lines, kLines);
  }
}

TEST(SkinContainer, CountsAndShortData) {
  TBitmap frame = Solid(2, 2, 5);
  struct Case {
    const char* name;
    Bytes bytes;
    bool picture;
    std::vector<std::string> lines;
  };
  // A zero or negative count means no numbered pictures, and the text after it is still read. Data
  // that stops before or inside a field ends parsing without an error and keeps the pictures read
  // so far: "ends inside N" holds only 2 of the count's 4 bytes.
  const Case cases[] = {
      {"N = 0 then text",
       Container().I32(3).U8(0).Bmp(frame).U8(1).U8(1).I32(0).Text("a\r\nb").bytes,
       true,
       {"a", "b"}},
      {"negative N", Container().I32(3).U8(1).U8(1).U8(1).I32(-5).Text("a").bytes, false, {"a"}},
      {"no text", Container().I32(3).U8(1).U8(1).U8(1).I32(0).bytes, false, {}},
      {"ends before N", Container().I32(3).U8(0).Bmp(frame).U8(1).U8(1).bytes, true, {}},
      {"ends inside N", Container().I32(3).U8(1).U8(1).U8(1).U8(0).U8(0).bytes, false, {}},
      {"ends before a flag", Container().I32(3).U8(0).Bmp(frame).bytes, true, {}},
      {"ends before the version", Container().U8(3).bytes, false, {}},
      {"empty", Bytes(), false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TskSkinContents got;
    ParseSkinContainer(c.bytes, got);
    EXPECT_EQ(!got.Picture.Empty(), c.picture);
    EXPECT_TRUE(got.Pictures.empty());
    EXPECT_EQ(got.Lines, c.lines);
  }
}

// Version 4 is returned, but the caller's picture and lines are left exactly as they were.
TEST(SkinContainer, Version4LeavesTheCallersContents) {
  TskSkinContents got;
  got.Picture = Solid(1, 1, 1);
  got.Lines = {"kept"};
  Bytes bytes = Container().I32(4).U8(0).Bmp(Solid(2, 2, 2)).I32(0).Text("x").bytes;
  EXPECT_EQ(ParseSkinContainer(bytes, got), 4);
  EXPECT_EQ(got.Picture.Width(), 1);
  EXPECT_EQ(got.Lines, std::vector<std::string>{"kept"});
}

TEST(SkinContainer, DamagedDataGivesItsError) {
  TBitmap frame = Solid(3, 3, 1);
  Bytes good = Container().I32(3).U8(0).Bmp(frame).U8(1).U8(1).I32(1).Bmp(frame).Text("[VERSION]\r\n").bytes;
  const std::size_t bmpSize = BmpBytes(frame).size();
  struct Case {
    const char* name;
    Bytes bytes;
    const char* message;
  };
  // The cut offsets count 4 bytes of version plus 1 flag byte (5). The second cut adds the frame,
  // two flag bytes and the 4-byte count, then 60 bytes into the first numbered picture. Text read
  // where a picture is expected gives "Bitmap image is not valid", unless it starts with "BM":
  // then it is read as a picture and runs out of bytes.
  const Case cases[] = {
      {"ends inside the frame picture", Bytes(good.begin(), good.begin() + 5 + 30), "Stream read error"},
      {"ends inside a numbered picture", Bytes(good.begin(), good.begin() + 5 + bmpSize + 2 + 4 + 60),
       "Stream read error"},
      {"N larger than the pictures", Container().I32(3).U8(1).U8(1).U8(1).I32(0x7FFFFFFF).Bmp(frame).bytes,
       "Stream read error"},
      {"flag 0 before text", Container().I32(3).U8(0).Text("[VERSION]\r\nver=1\r\n").bytes,
       "Bitmap image is not valid"},
      {"N counts the text as a picture", Container().I32(3).U8(1).U8(1).U8(1).I32(1).Text("BM and some text").bytes,
       "Stream read error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TskSkinContents got;
    EXPECT_EQ(ErrorOf([&] { ParseSkinContainer(c.bytes, got); }), c.message);
  }
}

TEST(SkinContainer, SplitTextLines) {
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"\r\n", {""}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\r\n", {"a", ""}},
      {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
  };
  // The cases show how breaks split lines. LF followed by CR counts as two breaks, so "a\n\rb"
  // gives a, "", b. "a\r\r\n" gives a and "", with no extra empty line after the final break. An
  // embedded NUL stays inside its line.
  for (const auto& c : cases) EXPECT_EQ(SplitTextLines(c.text), c.lines) << c.text;
}

// ---- the compressed block ----

TEST(StoredSkin, DecompressesAndIgnoresBytesAfterTheZlibStream) {
  Bytes inflated = Container().I32(3).U8(1).U8(1).U8(1).I32(0).Text("[VERSION]\r\nver=1\r\n").bytes;
  Bytes block = Deflate(inflated);
  TskCompressedStoredSkin skin;
  skin.ReadCompressedData(block.data(), block.size());
  EXPECT_FALSE(skin.IsEmpty());
  EXPECT_EQ(skin.Decompress(), inflated);

  Bytes trailing = block;
  // Bytes after the end of the zlib stream are ignored when inflating, but WriteCompressedData
  // still returns them unchanged.
  trailing.insert(trailing.end(), {0x78, 0xDA, 1, 2, 3, 0, 0, 0});
  skin.ReadCompressedData(trailing.data(), trailing.size());
  EXPECT_EQ(skin.Decompress(), inflated);
  EXPECT_EQ(skin.WriteCompressedData(), trailing) << "the property keeps its bytes as they are";

  // Appends to what the destination already holds.
  TMemoryStream dest;
  dest.WriteBuffer("xy", 2);
  // The stream already holds "xy", and the inflated bytes are appended after it.
  skin.DecompressToStream(dest);
  EXPECT_EQ(dest.Size(), std::int64_t(2 + inflated.size()));
}

TEST(StoredSkin, LargeContainerCrossesManyBuffers) {
  // Incompressible-ish data much larger than the 4 KiB adapter buffers.
  Bytes inflated(300000);
  std::uint32_t r = 1;
  // A fixed linear congruential generator whose top byte gives 300000 bytes of deterministic
  // noise. This spans many adapter buffers and compresses poorly.
  for (auto& b : inflated) b = std::uint8_t((r = r * 1103515245u + 12345u) >> 24);
  TskCompressedStoredSkin skin;
  TMemoryStream src(inflated);
  skin.CompressFrom(src);
  ASSERT_GE(skin.WriteCompressedData().size(), 2u);
  EXPECT_EQ(skin.WriteCompressedData()[0], 0x78);
  // The zlib header 78 DA marks deflate with the maximum compression level, so CompressFrom
  // compresses at level 9.
  EXPECT_EQ(skin.WriteCompressedData()[1], 0xDA) << "level 9";
  EXPECT_EQ(skin.Decompress(), inflated);
}

TEST(StoredSkin, DamagedBlocksGiveCompressionError) {
  Bytes inflated = Container().I32(3).U8(1).U8(1).U8(1).I32(0).Text(std::string(20000, 'x') + "\r\n").bytes;
  Bytes block = Deflate(inflated);
  Bytes dict = block;
  dict[1] |= 0x20;  // preset dictionary flag
  dict[1] = std::uint8_t(dict[1] + (31 - (dict[0] * 256 + dict[1]) % 31) % 31);
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"not zlib", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
      {"cut in the middle", Bytes(block.begin(), block.begin() + block.size() / 2)},
      {"cut before the checksum", Bytes(block.begin(), block.end() - 2)},
      {"bad checksum",
       [&] {
         Bytes b = block;
         b.back() ^= 1;
         return b;
       }()},
      {"one byte", Bytes{0x78}},
      {"preset dictionary asked for", dict},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TskCompressedStoredSkin skin;
    skin.ReadCompressedData(c.bytes.data(), c.bytes.size());
    // Every kind of damaged block reports the same "compression error" message.
    EXPECT_EQ(ErrorOf([&] { skin.Decompress(); }), "compression error");
  }
  TskCompressedStoredSkin empty;
  EXPECT_TRUE(empty.IsEmpty());
  // A skin holding no block decompresses to nothing, without throwing.
  EXPECT_TRUE(empty.Decompress().empty());
}

TEST(StoredSkin, FormatCStreams) {
  Bytes block = Deflate(Container().I32(3).U8(1).U8(1).U8(1).I32(0).bytes);
  TskCompressedStoredSkin skin;
  skin.ReadCompressedData(block.data(), block.size());
  TMemoryStream c;
  skin.WriteBlockToStream(c);
  // Format C is the version (3), the block length as a 32-bit integer, then the block bytes.
  Bytes expected = Container().I32(3).I32(std::int32_t(block.size())).bytes;
  expected.insert(expected.end(), block.begin(), block.end());
  EXPECT_EQ(c.Bytes(), expected);

  TskCompressedStoredSkin back;
  c.SetPosition(5);  // read from the start whatever the position
  back.ReadBlockFromStream(c);
  EXPECT_EQ(back.WriteCompressedData(), block);

  struct Case {
    const char* name;
    Bytes bytes;
    bool empty;
    const char* message;
  };
  // Builds a format C stream with a chosen version and length field, followed by the real block.
  auto withBlock = [&](std::int32_t version, std::int32_t length) {
    Bytes b = Container().I32(version).I32(length).bytes;
    b.insert(b.end(), block.begin(), block.end());
    return b;
  };
  // Each case starts from a skin that holds "old". Every case except "version 2 accepted" leaves
  // it empty, even those that end in a read error, so the old block is never kept. Version 4, a
  // zero length and a negative length all load nothing, without an error.
  const Case cases[] = {
      {"version 2 accepted", withBlock(2, std::int32_t(block.size())), false, "(no error)"},
      {"version 4 leaves it empty", withBlock(4, std::int32_t(block.size())), true, "(no error)"},
      {"length 0 is an empty block", withBlock(3, 0), true, "(no error)"},
      {"negative length", withBlock(3, -1), true, "(no error)"},
      {"length past the end", withBlock(3, std::int32_t(block.size()) + 1), true, "Stream read error"},
      {"huge length", withBlock(3, 0x7FFFFFFF), true, "Stream read error"},
      {"no length", Container().I32(3).bytes, true, "Stream read error"},
      {"no version", Bytes{3, 0}, true, "Stream read error"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TskCompressedStoredSkin s;
    s.ReadCompressedData("old", 3);
    TMemoryStream in(k.bytes);
    EXPECT_EQ(ErrorOf([&] { s.ReadBlockFromStream(in); }), k.message);
    EXPECT_EQ(s.IsEmpty(), k.empty);
  }

  std::string dir = TempDir("formatc");
  // The format C bytes written above are saved as a file, which must load back to the same block.
  c.SaveToFile(dir + "skin.skn");
  TskCompressedStoredSkin fromFile;
  fromFile.LoadFromCompressedFile(dir + "skin.skn");
  EXPECT_EQ(fromFile.WriteCompressedData(), block);
  EXPECT_EQ(ErrorOf([&] { fromFile.LoadFromCompressedFile(dir + "none.skn"); }),
            "Cannot open file \"" + dir + "none.skn\"");
  // A file that cannot be opened also leaves the skin empty, dropping the block it held.
  EXPECT_TRUE(fromFile.IsEmpty());
}

TEST(SkinList, ItemsAreNamedAndPersistInFormatC) {
  TskCompressedSkinList list;
  list.Add();
  TskSkinListItem& second = list.Add();
  // Items are named skSkin plus their index. Find ignores letter case and returns nullptr for a
  // name it does not hold.
  EXPECT_EQ(list[0].Name, "skSkin0");
  EXPECT_EQ(second.Name, "skSkin1");
  EXPECT_EQ(list.Find("SKSKIN1"), &second);
  EXPECT_EQ(list.Find("skSkin2"), nullptr);

  Bytes block = Deflate(Bytes{3, 0, 0, 0});
  second.StoredSkin().ReadCompressedData(block.data(), block.size());
  TMemoryStream skin;
  // The block written out by one item reads back into another item unchanged.
  second.WriteSkin(skin);
  list[0].ReadSkin(skin);
  EXPECT_EQ(list[0].StoredSkin().WriteCompressedData(), block);

  // At run time the names are labels only.
  second.SetFileName("/nowhere/skin.ini");
  EXPECT_EQ(second.FileName(), "/nowhere/skin.ini");
  EXPECT_EQ(second.StoredSkin().WriteCompressedData(), block);
}

// ---- the zlib adapters ----

TEST(ZStreams, OnlyTheirOwnOperations) {
  TMemoryStream dest;
  // A compression stream only accepts writes. Position counts the uncompressed bytes written so
  // far (3). Reads and seeks are refused, and so is any write after Finish.
  TCompressionStream z(TCompressionLevel::clMax, dest);
  z.WriteBuffer("abc", 3);
  EXPECT_EQ(z.Position(), 3);
  char buf[4];
  EXPECT_EQ(ErrorOf([&] { z.Read(buf, 1); }), "Invalid stream operation");
  EXPECT_EQ(ErrorOf([&] { z.Seek(0, TSeekOrigin::soBeginning); }), "Invalid stream operation");
  z.Finish();
  EXPECT_EQ(ErrorOf([&] { z.Write("d", 1); }), "Invalid stream operation");

  dest.SetPosition(0);
  TDecompressionStream d(dest);
  EXPECT_EQ(ErrorOf([&] { d.Write("x", 1); }), "Invalid stream operation");
  // A decompression stream only reads. A forward seek from the current position skips bytes by
  // reading them: after skipping 2, only "c" remains. Backward, absolute and from-end seeks are
  // refused, except Seek(0, soBeginning), which rewinds so that "abc" reads again.
  EXPECT_EQ(d.Seek(2, TSeekOrigin::soCurrent), 2);
  EXPECT_EQ(d.Read(buf, 4), 1u);
  EXPECT_EQ(buf[0], 'c');
  EXPECT_EQ(ErrorOf([&] { d.Seek(1, TSeekOrigin::soBeginning); }), "Invalid stream operation");
  EXPECT_EQ(ErrorOf([&] { d.Seek(-1, TSeekOrigin::soCurrent); }), "Invalid stream operation");
  EXPECT_EQ(ErrorOf([&] { d.Seek(0, TSeekOrigin::soEnd); }), "Invalid stream operation");
  EXPECT_EQ(d.Seek(0, TSeekOrigin::soBeginning), 0);
  EXPECT_EQ(d.Read(buf, 4), 3u);
  EXPECT_EQ(std::string(buf, 3), "abc");
  EXPECT_TRUE(d.StreamEnded());
}

// ---- the builder ----

namespace {

// The mask key names pics\mask.bmp with a backslash, and the builder must find it in the pics
// subfolder. An empty inactivepicture key means no inactive picture, and activepicturescount=2
// takes its pictures from keys 0 and 1.
const char* const kIni =
    "[VERSION]\r\nver=1\r\nskinname=tiny\r\n"
    "[PICTURES]\r\npicture=frame.bmp\r\ninactivepicture=\r\nmask=pics\\mask.bmp\r\n"
    "activepicturescount=2\r\n0=p0.bmp\r\n1=p1.bmp\r\n"
    "[FORMINFO]\r\nclientrect=1,1,5,3\r\n"
    "[SKINOBJECTS]\r\ncount=0\r\n"
    "[SKINCONTROLS]\r\ncount=0\r\n";

struct TinySkin {
  std::string dir;
  TBitmap frame, mask, p0, p1;
};

TinySkin MakeTinySkin(const std::string& name, const std::string& ini = kIni) {
  TinySkin s;
  s.dir = TempDir(name);
  std::vector<TRGBQuad> pal = {{0, 0, 0, 0}, {255, 255, 255, 0}, {0, 0, 255, 0}};
  // The frame is 6x4 at 8 bits, with every pixel set to palette index 2. The palette has only
  // three entries.
  s.frame = TBitmap::FromParts(6, 4, 8, pal, Bytes(TBitmap::RowBytesFor(6, 8) * 4, 2));
  // The mask is 1 bit per pixel: four rows of 4 bytes, each 0xF0.
  s.mask = TBitmap::FromParts(6, 4, 1, {{0, 0, 0, 0}, {255, 255, 255, 0}}, Bytes(4 * 4, 0xF0));
  s.p0 = Solid(3, 5, 77);
  // p1 is 3x1 at 4 bits per pixel: the bytes 12 00 give it pixels 1, 2 and 0.
  s.p1 = TBitmap::FromParts(3, 1, 4, pal, Bytes{0x12, 0x00, 0, 0});
  std::system(("mkdir -p '" + s.dir + "pics'").c_str());
  s.frame.SaveToFile(s.dir + "frame.bmp");
  s.mask.SaveToFile(s.dir + "pics/mask.bmp");
  s.p0.SaveToFile(s.dir + "p0.bmp");
  s.p1.SaveToFile(s.dir + "p1.bmp");
  WriteText(s.dir + "skin.ini", ini);
  return s;
}

}  // namespace

TEST(SkinBuilder, FolderToBlockToPicturesAndLines) {
  TinySkin s = MakeTinySkin("roundtrip");
  TskCompressedStoredSkin skin;
  ASSERT_TRUE(skin.LoadFromIniFile(s.dir + "skin.ini"));
  const Bytes& block = skin.WriteCompressedData();
  ASSERT_GT(block.size(), 2u);
  EXPECT_EQ(block[0], 0x78);
  EXPECT_EQ(block[1], 0xDA);

  Bytes inflated = skin.Decompress();
  Bytes text(kIni, kIni + std::strlen(kIni));
  ASSERT_GT(inflated.size(), text.size());
  // The builder appends the description text to the end of the container exactly as it stands in
  // skin.ini.
  EXPECT_TRUE(std::equal(text.begin(), text.end(), inflated.end() - text.size())) << "description text at the end";
  Bytes head = Container().I32(3).U8(0).bytes;
  // The container starts with version 3 and flag 0, so a frame picture follows.
  EXPECT_TRUE(std::equal(head.begin(), head.end(), inflated.begin()));

  TskSkinContents got;
  EXPECT_EQ(ParseSkinContainer(inflated, got), 3);
  ExpectSame(got.Picture, s.frame);
  // The frame keeps its three palette entries after the round trip through the container.
  EXPECT_EQ(got.Picture.Palette().size(), 3u);
  EXPECT_TRUE(got.InactivePicture.Empty());
  ExpectSame(got.Mask, s.mask);
  ASSERT_EQ(got.Pictures.size(), 2u);
  ExpectSame(got.Pictures[0], s.p0);
  ExpectSame(got.Pictures[1], s.p1);
  EXPECT_EQ(got.Lines, SplitTextLines(kIni));
}

TEST(SkinBuilder, MissingOrEmptySectionBuildsNothing) {
  const std::string full = kIni;
  const struct {
    const char* name;
    std::string ini;
  } cases[] = {
      {"no VERSION", full.substr(full.find("[PICTURES]"))},
      {"empty SKINCONTROLS", full.substr(0, full.find("count=0\r\n", full.find("[SKINCONTROLS]")))},
      {"SKINOBJECTS holds only a comment",
       std::string(kIni).replace(full.find("[SKINOBJECTS]\r\ncount=0"), 22, "[SKINOBJECTS]\r\n; none")},
      {"later empty FORMINFO wins", full + "[FORMINFO]\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TinySkin s = MakeTinySkin("sections", c.ini);
    TskCompressedStoredSkin skin;
    skin.ReadCompressedData("old", 3);
    // In each case LoadFromIniFile returns false and the old block stays as it was.
    EXPECT_FALSE(skin.LoadFromIniFile(s.dir + "skin.ini"));
    EXPECT_EQ(skin.WriteCompressedData(), (Bytes{'o', 'l', 'd'}));
  }
}

TEST(SkinBuilder, UnreadablePictureStopsWithAnEmptyBlock) {
  const std::string full = kIni;
  const struct {
    const char* name;
    std::string ini;
    std::string message;
  } cases[] = {
      {"missing file", std::string(kIni).replace(full.find("p1.bmp"), 6, "gone.bmp"),
       "Cannot open file \"%sgone.bmp\""},
      {"count beyond the keys", std::string(kIni).replace(full.find("count=2"), 7, "count=3"),
       "Cannot open file \"%s\""},
      {"not a bitmap", std::string(kIni).replace(full.find("p1.bmp"), 6, "skin.ini"), "Bitmap image is not valid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TinySkin s = MakeTinySkin("badpicture", c.ini);
    TskCompressedStoredSkin skin;
    skin.ReadCompressedData("old", 3);
    std::string message = c.message;
    // %s stands for the skin folder, which is only known once the case has been built.
    if (message.find("%s") != std::string::npos) message.replace(message.find("%s"), 2, s.dir);
    EXPECT_EQ(ErrorOf([&] { skin.LoadFromIniFile(s.dir + "skin.ini"); }), message);
    // Unlike a description that does not open, a picture that cannot be read leaves the block
    // empty.
    EXPECT_TRUE(skin.IsEmpty());
  }
  TskCompressedStoredSkin skin;
  skin.ReadCompressedData("old", 3);
  EXPECT_EQ(ErrorOf([&] { skin.LoadFromIniFile("/nonexistent/skin.ini"); }),
            "Cannot open file \"/nonexistent/skin.ini\"");
  EXPECT_FALSE(skin.IsEmpty()) << "a missing description keeps the old block";
}

TEST(SkinBuilder, DesignTimeNamesLoadAndKeepTheFilePart) {
  TinySkin s = MakeTinySkin("design");
  TskCompressedStoredSkin skin;
  // With Designing set, SetFileName loads the skin at once and keeps only the file part of the
  // path.
  skin.Designing = true;
  skin.SetFileName(s.dir + "skin.ini");
  EXPECT_EQ(skin.FileName(), "skin.ini");
  EXPECT_FALSE(skin.IsEmpty());

  TMemoryStream c;
  skin.WriteBlockToStream(c);
  c.SaveToFile(s.dir + "tiny.skn");
  TskCompressedStoredSkin other;
  other.Designing = true;
  // Setting the compressed file name while designing loads that .skn file and also keeps only its
  // file part.
  other.SetCompressedFileName(s.dir + "tiny.skn");
  EXPECT_EQ(other.CompressedFileName(), "tiny.skn");
  EXPECT_EQ(other.WriteCompressedData(), skin.WriteCompressedData());

  // With Loading also set, the name is kept as given, folder included.
  other.Loading = true;
  other.SetFileName(s.dir + "elsewhere.ini");
  EXPECT_EQ(other.FileName(), s.dir + "elsewhere.ini");
}
