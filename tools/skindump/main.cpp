// skindump: shows what a stored skin holds.
//
//   skindump FILE           the container's layout, the description's
//                           sections, the objects and the controls
//   skindump --fields FILE  the loaded skin as name=value lines
//
// FILE is a compressed block (a zlib stream) or a compressed skin file
// (version, length, block). Damaged input ends with a message and exit 1.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "skin/data/SkinData.h"
#include "skin/data/SkinFields.h"
#include "skin/data/StoredSkin.h"
#include "skin/data/Streams.h"

using namespace numbrook;

namespace {

// Error type for input problems found here. It is caught as std::exception, together with errors
// raised by the skin library.
class TFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the whole file as bytes; a file that cannot be opened throws with its path in the message.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw TFailure("cannot open \"" + path + "\"");
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Applies the zlib header rules: compression method 8 in the low nibble, a window field of at most
// 7, and the two bytes read as a big-endian number divisible by 31. For 0x78 0x9C, 0x789C is 30876
// = 31 × 996, so it passes.
bool LooksLikeZlib(const std::vector<std::uint8_t>& b) {
  return b.size() >= 2 && (b[0] & 0x0F) == 8 && (b[0] >> 4) <= 7 && ((b[0] << 8) | b[1]) % 31 == 0;
}

// Fills the stored skin from either file format; returns a description of it.
std::string LoadStoredSkin(const std::vector<std::uint8_t>& bytes, TskCompressedStoredSkin& skin) {
  // A zlib header means the whole file is the block. Anything else must be the file form, which
  // has an 8-byte header.
  if (LooksLikeZlib(bytes)) {
    skin.ReadCompressedData(bytes.data(), bytes.size());
    return "compressed block, " + std::to_string(bytes.size()) + " bytes";
  }
  if (bytes.size() < 8) throw TFailure("neither a compressed block nor a compressed skin file (too short)");
  TMemoryStream s(bytes);
  // The header is two 32-bit integers, version then length, so the block starts at offset 8.
  std::int32_t version = 0, length = 0;
  s.ReadInt32(version);
  s.ReadInt32(length);
  if (version > kSkinContainerVersion)
    throw TFailure("unsupported compressed skin file version " + std::to_string(version));
  // bytes.size() is at least 8 here, so the subtraction cannot wrap, and a zero or negative length
  // is rejected before the cast. For a 100-byte file, a length of 92 fits and 93 is rejected.
  if (length <= 0 || static_cast<std::uint64_t>(length) > bytes.size() - 8)
    throw TFailure("compressed skin file: block length " + std::to_string(length) + " does not fit the " +
                   std::to_string(bytes.size()) + "-byte file");
  skin.ReadBlockFromStream(s);
  return "compressed skin file, version " + std::to_string(version) + ", block " + std::to_string(length) + " bytes";
}

// Shows a picture as width x height x bits per pixel, or as "empty".
std::string PictureText(const TBitmap& b) {
  if (b.Empty()) return "empty";
  return std::to_string(b.Width()) + "x" + std::to_string(b.Height()) + "x" + std::to_string(b.BitsPerPixel());
}

// --- readable account ---

int Describe(const std::string& path) {
  // Each offset printed after "@" is the position in the inflated container where that item
  // starts.
  TskCompressedStoredSkin skin;
  const std::string format = LoadStoredSkin(ReadFile(path), skin);
  std::cout << path << ": " << format << "\n";
  if (skin.IsEmpty()) throw TFailure("the skin block is empty");
  const std::vector<std::uint8_t> inflated = skin.Decompress();
  std::cout << "inflated container: " << inflated.size() << " bytes\n";

  TMemoryStream s(inflated);
  std::int32_t version = 0;
  if (!s.ReadInt32(version)) throw TFailure("container too short for its version");
  std::cout << "  @0 version " << version << "\n";
  // Versions 4 and up are refused only after the version is printed, so the output still shows
  // what was found.
  if (version >= 4) throw TFailure("unsupported container version " + std::to_string(version));
  // Each of the leading pictures is preceded by one flag byte: 0 means a bitmap follows, any other
  // value means none, and a missing byte means the data has ended. The printed size leaves out the
  // flag byte.
  auto picture = [&](const char* what) {
    const auto at = s.Position();
    std::uint8_t flag = 1;
    if (!s.ReadByte(flag)) {
      std::cout << "  @" << at << " " << what << ": data ends (no picture)\n";
      return;
    }
    if (flag != 0) {
      std::cout << "  @" << at << " " << what << ": flag " << int(flag) << ", none\n";
      return;
    }
    TBitmap b;
    b.LoadFromStream(s);
    std::cout << "  @" << at << " " << what << ": flag 0, " << PictureText(b) << ", " << s.Position() - at - 1
              << " bytes\n";
  };
  picture("frame picture");
  picture("inactive picture");
  picture("mask");
  // Version 2 containers carry two more flagged pictures after the mask; they are read only to
  // step past them.
  if (version == 2) {
    picture("extra picture (discarded)");
    picture("extra picture (discarded)");
  }
  // If the count cannot be read it stays 0, so no numbered pictures are read and the description
  // starts at the current position.
  std::int32_t count = 0;
  const auto countAt = s.Position();
  if (!s.ReadInt32(count))
    std::cout << "  @" << countAt << " data ends before the picture count\n";
  else
    std::cout << "  @" << countAt << " numbered pictures: " << count << "\n";
  // Numbered pictures have no flag byte, so each size counts from the bitmap's own start. A
  // negative count reads none.
  for (std::int32_t i = 0; i < count; ++i) {
    const auto at = s.Position();
    TBitmap b;
    b.LoadFromStream(s);
    std::cout << "  @" << at << " picture " << i << ": " << PictureText(b) << ", " << s.Position() - at << " bytes\n";
  }
  const auto textAt = s.Position();
  // Everything after the pictures is taken as the description text, then split into lines and
  // parsed into sections.
  std::string text(inflated.begin() + textAt, inflated.end());
  const std::vector<std::string> lines = SplitTextLines(text);
  std::cout << "  @" << textAt << " description: " << text.size() << " bytes, " << lines.size() << " lines\n";

  const TskSkinIni ini(lines);
  std::cout << "sections: " << ini.Sections().size() << "\n";
  for (const auto& sec : ini.Sections()) std::cout << "  [" << sec.Name << "] " << sec.Entries.size() << " lines\n";

  TskSkinData data;
  // The picture slots are sized to the declared count before the description is loaded, with a
  // negative count clamped to zero.
  data.ActivePictures.resize(static_cast<std::size_t>(count > 0 ? count : 0));
  data.LoadFromIni(ini);
  std::cout << "skin: \"" << data.SkinName << "\" by \"" << data.SkinAuthor << "\"\n";
  std::cout << "objects: " << data.ObjectList.size() << "\n";
  for (std::size_t i = 0; i < data.ObjectList.size(); ++i)
    std::cout << "  " << i << " " << data.ObjectList[i]->IDName << " " << data.ObjectList[i]->ClassName() << "\n";
  const auto& controls = data.Controls();
  std::cout << "controls: " << controls.size() << "\n";
  for (std::size_t i = 0; i < controls.size(); ++i)
    std::cout << "  " << i << " " << controls[i]->IDName << " " << controls[i]->ClassName() << "\n";
  return 0;
}

// --- name=value lines ---

class TLinePrinter : public TskFieldTextVisitor {
 public:
  explicit TLinePrinter(std::string prefix) : FPrefix(std::move(prefix)) {}
  // Writes each field it is given as the prefix, the name, "=" and the text, one per line.
  void Field(const char* name, const std::string& text) override {
    std::cout << FPrefix << name << "=" << text << "\n";
  }

 private:
  std::string FPrefix;
};

// Unlike Describe, this writes load failures to standard output as an "error=" line, so the output
// keeps its name=value form; the exit code is still 1.
int DumpFields(const std::string& path) {
  TskCompressedStoredSkin skin;
  TskSkinData data;
  TskSkinContents contents;
  std::int32_t version = 0;
  try {
    LoadStoredSkin(ReadFile(path), skin);
    if (skin.IsEmpty()) throw TFailure("the skin block is empty");
    data.LoadFromCompressedStoredSkin(skin);
    data.Controls();  // a control section's error is the load's too
    // The container's own account (the skin data keeps neither the version
    // nor the description lines).
    version = ParseSkinContainer(skin.Decompress(), contents);
  } catch (const std::exception& e) {
    std::cout << "error=" << e.what() << "\n";
    return 1;
  }
  // The container lines come first, then the skin data's field groups, then one group per object
  // and per control.
  std::cout << "container.version=" << version << "\n";
  std::cout << "container.picture=" << PictureText(data.Picture) << "\n";
  std::cout << "container.inactivepicture=" << PictureText(data.InActivePicture) << "\n";
  std::cout << "container.mask=" << PictureText(data.MaskPicture) << "\n";
  for (std::size_t i = 0; i < data.ActivePictures.size(); ++i)
    std::cout << "container.picture." << i << "=" << PictureText(data.ActivePictures[i]) << "\n";
  std::cout << "container.count=" << data.ActivePictures.size() << "\n";
  std::cout << "container.lines=" << contents.Lines.size() << "\n";

  TLinePrinter skinData("SkinData.");
  data.VersionFields(skinData);
  data.PictureFields(skinData);
  data.FormInfoFields(skinData);
  for (std::size_t i = 0; i < data.ActivePictureNames.size(); ++i)
    std::cout << "SkinData.ActivePictureNames." << i << "=" << data.ActivePictureNames[i] << "\n";
  TLinePrinter popup("PopupWindow.");
  data.PopupWindow.Fields(popup);
  TLinePrinter hint("HintWindow.");
  data.HintWindow.Fields(hint);
  TLinePrinter colors("SkinColors.");
  data.SkinColors.Fields(colors);
  for (std::size_t i = 0; i < data.ObjectList.size(); ++i) {
    TskDataSkinObject& o = *data.ObjectList[i];
    // The index in the prefix keeps apart the lines of two objects of the same class.
    TLinePrinter p("Object." + std::to_string(i) + "." + o.ClassName() + ".");
    p.Field("IDName", o.IDName);
    o.Fields(p);
  }
  const auto& controls = data.Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    TskDataSkinControl& c = *controls[i];
    TLinePrinter p("Control." + std::to_string(i) + "." + c.ClassName() + ".");
    p.Field("IDName", c.IDName);
    c.Fields(p);
  }
  return 0;
}

// Exit 2 marks a usage error, as distinct from exit 1 for unreadable or damaged input.
int Usage() {
  std::cerr << "usage: skindump FILE\n       skindump --fields FILE\n"
               "FILE: a compressed skin block or a compressed skin file\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Unsyncs the iostreams from C stdio to speed up the many short writes; the code shown prints
  // only through iostreams.
  std::ios::sync_with_stdio(false);
  // "--fields" is checked first. After that, any first argument starting with '-' is a usage
  // error, which includes "--fields" with a missing or extra file.
  if (argc == 3 && std::strcmp(argv[1], "--fields") == 0) return DumpFields(argv[2]);
  if (argc != 2 || argv[1][0] == '-') return Usage();
  try {
    return Describe(argv[1]);
  } catch (const std::exception& e) {
    // Flushes the partial account first, so the error message appears after the lines already
    // printed.
    std::cout.flush();
    std::cerr << "skindump: " << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
}
