/*
 * Checks the resource-string component against its built-in defaults, its lookup rules and the
 * string table file. GetResStr and SkinText must agree on the texts the skinned frame uses, and
 * SkinText with no component falls back to the built-in strings. The last test scans the .rc file
 * with a regex and compares each entry with BuiltinSkinString and BuiltinSkinStringId.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "skin/data/ResourceStrData.h"
#include "skin/data/SkinStrings.h"

using namespace numbrook;

TEST(ResourceStrData, DefaultLines) {
  TskResourceStrData data;
  const std::vector<std::string>& lines = data.ResStrings();
  // The table holds 130 lines, and entries 0 and 53 and the last one fix its order, so inserting
  // or moving a default line breaks these checks.
  ASSERT_EQ(lines.size(), 130u);
  EXPECT_EQ(lines.front(), "MI_MINCAPTION=Mi&nimize");
  EXPECT_EQ(lines[53], "ERROR=Error");
  EXPECT_EQ(lines.back().substr(0, 14), "DBNAV_REFRESH=");
  std::set<std::string> names;
  for (const std::string& line : lines) {
    // Each line is split at its first '=': a line without one, a name seen twice or a name with no
    // text fails.
    std::size_t eq = line.find('=');
    ASSERT_NE(eq, std::string::npos) << line;
    EXPECT_TRUE(names.insert(line.substr(0, eq)).second) << "twice: " << line;
    EXPECT_GT(line.size(), eq + 1) << "no text: " << line;
  }
  EXPECT_EQ(data.CharSet, 1);

  const std::map<std::string, std::string> used = {
      {"MI_MINCAPTION", "Mi&nimize"},
      {"MI_MAXCAPTION", "Ma&ximize"},
      {"MI_CLOSECAPTION", "&Close"},
      {"MI_RESTORECAPTION", "&Restore"},
      {"MI_MINTOTRAYCAPTION", "Minimize to &Tray"},
      {"MI_ROLLUPCAPTION", "Ro&llUp"},
      {"CLOSEBUTTON_HINT", "Close"},
      {"MAXBUTTON_HINT", "Maximize"},
      {"MINBUTTON_HINT", "Minimize"},
      {"MENUBUTTON_HINT", "System menu"},
      {"ROLLUPBUTTON_HINT", "Roll Up"},
      {"TRAYBUTTON_HINT", "Minimize to Tray"},
  };
  // Each text must come out the same three ways: a direct lookup, SkinText with the component, and
  // SkinText with nullptr, which reads the built-in strings.
  for (const auto& [name, text] : used) {
    EXPECT_EQ(data.GetResStr(name), text) << name;
    EXPECT_EQ(SkinText(&data, name), text) << name;
    EXPECT_EQ(SkinText(nullptr, name), text) << "built-in " << name;
  }
}

TEST(ResourceStrData, Lookup) {
  TskResourceStrData data;
  // Names match whole and regardless of case: 'mi_closecaption' finds MI_CLOSECAPTION, while a
  // prefix of it finds nothing.
  EXPECT_EQ(data.GetResStr("close_caption"), "");
  EXPECT_EQ(data.GetResStr("mi_closecaption"), "&Close");
  EXPECT_EQ(data.GetResStr("MI_CLOSECAPTIO"), "");
  EXPECT_EQ(data.GetResStr(""), "");

  // Covers a text that holds '=', a line with no '=', two names that differ only in case (the
  // first wins), an empty name and an empty text.
  std::vector<std::string> mine = {
      "MENUBUTTON_HINT=System = menu", "no equals sign", "Twice=first", "TWICE=second", "=nameless", "Empty="};
  data.SetResStrings(mine);
  mine.clear();
  EXPECT_EQ(data.ResStrings().size(), 6u) << "the component keeps its own copy";
  EXPECT_EQ(data.GetResStr("MENUBUTTON_HINT"), "System = menu");
  EXPECT_EQ(data.GetResStr("twice"), "first");
  EXPECT_EQ(data.GetResStr("no equals sign"), "");
  EXPECT_EQ(data.GetResStr(""), "nameless");
  EXPECT_EQ(data.GetResStr("empty"), "");
  EXPECT_EQ(data.GetResStr("MI_CLOSECAPTION"), "") << "replaced lines hide the defaults";
  EXPECT_EQ(SkinText(&data, "MI_CLOSECAPTION"), "");
}

TEST(ResourceStrData, BuiltinTextsMatchTheStringTable) {
  std::ifstream rc(std::string(NUMBROOK_SOURCE_DIR) + "/skin/data/SkinStrings.rc");
  ASSERT_TRUE(rc) << "SkinStrings.rc";
  std::stringstream buffer;
  buffer << rc.rdbuf();
  const std::string text = buffer.str();
  EXPECT_NE(text.find("#pragma code_page(65001)"), std::string::npos);
  const std::map<std::string, unsigned> ids = {
      {"IDS_SK_CLOSEBUTTON_HINT", 65248}, {"IDS_SK_TRAYBUTTON_HINT", 65249},   {"IDS_SK_ROLLUPBUTTON_HINT", 65250},
      {"IDS_SK_MENUBUTTON_HINT", 65251},  {"IDS_SK_MI_MINCAPTION", 65272},     {"IDS_SK_MI_MAXCAPTION", 65273},
      {"IDS_SK_MI_CLOSECAPTION", 65274},  {"IDS_SK_MI_RESTORECAPTION", 65275}, {"IDS_SK_MI_MINTOTRAYCAPTION", 65276},
      {"IDS_SK_MI_ROLLUPCAPTION", 65277}, {"IDS_SK_MINBUTTON_HINT", 65278},    {"IDS_SK_MAXBUTTON_HINT", 65279},
  };
  EXPECT_EQ(IDS_SK_CLOSEBUTTON_HINT, 65248);
  EXPECT_EQ(IDS_SK_MAXBUTTON_HINT, 65279);
  std::regex entry(R"((IDS_SK_\w+)\s*,\s*L"([^"]*)\")");
  std::size_t found = 0;
  for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it) {
    const std::string id = (*it)[1], value = (*it)[2];
    ASSERT_TRUE(ids.count(id)) << id;
    EXPECT_EQ(BuiltinSkinString(ids.at(id)), value) << id;
    // substr(7) strips the 'IDS_SK_' prefix, leaving the name BuiltinSkinStringId takes, such as
    // CLOSEBUTTON_HINT.
    EXPECT_EQ(BuiltinSkinStringId(id.substr(7)), ids.at(id)) << id;
    ++found;
  }
  EXPECT_EQ(found, ids.size());
  EXPECT_EQ(BuiltinSkinStringId("EDIT_COPY"), 0u) << "only the rows skinned windows use";
  EXPECT_EQ(BuiltinSkinString(1), "");
}
