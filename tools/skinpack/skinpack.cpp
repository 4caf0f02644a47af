// skinpack DIR_OR_INI OUT [--format-c]
//
// Packs a skin description and the bitmaps it names into the stored skin
// block (a zlib stream, what the form data's "CompressedData" holds), or with
// --format-c into a compressed skin file (version, length, block). DIR means
// DIR/skin.ini. The block is loaded again, its controls included, before it is
// written, so a skin that packs is one every reader can read (the program
// itself never reads the controls).
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <sys/stat.h>

#include "skin/data/SkinData.h"
#include "skin/data/StoredSkin.h"

using namespace numbrook;

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: skinpack DIR_OR_INI OUT [--format-c]\n"
               "  DIR_OR_INI  a skin.ini, or a folder holding one\n"
               "  OUT         the zlib block, or with --format-c a compressed skin file\n");
  return 2;
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

int main(int argc, char** argv) {
  std::string in, out;
  bool formatC = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--format-c") == 0)
      formatC = true;
    else if (in.empty())
      in = argv[i];
    else if (out.empty())
      out = argv[i];
    else
      return Usage();
  }
  if (in.empty() || out.empty()) return Usage();
  if (IsDirectory(in)) in += (in.back() == '/' ? "" : "/") + std::string("skin.ini");

  try {
    TskCompressedStoredSkin skin;
    if (!skin.LoadFromIniFile(in)) {
      std::fprintf(stderr,
                   "skinpack: %s: nothing built: the description needs the sections [VERSION], "
                   "[PICTURES], [FORMINFO], [SKINOBJECTS] and [SKINCONTROLS], none of them empty\n",
                   in.c_str());
      return 1;
    }
    TskSkinData check;
    check.LoadFromCompressedStoredSkin(skin);
    check.Controls();

    TMemoryStream result;
    if (formatC)
      skin.WriteBlockToStream(result);
    else
      result.WriteBuffer(skin.WriteCompressedData().data(), skin.WriteCompressedData().size());
    result.SaveToFile(out);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "skinpack: %s: %s\n", in.c_str(), e.what());
    std::remove(out.c_str());
    return 1;
  }
}
