// Fuzzes the skin description loader: any text, split into lines, parsed and
// loaded into a skin data object. The only accepted failure is the integer-
// conversion error of a malformed rectangle or point. Every object and control
// that loads must also come back unchanged through SaveToIni and LoadFromIni.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "skin/data/SkinData.h"
#include "skin/data/SkinFields.h"
#include "skin/data/SkinIni.h"
#include "skin/data/StoredSkin.h"

using namespace numbrook;

namespace {

class TTexts : public TskFieldTextVisitor {
 public:
  void Field(const char* name, const std::string& text) override { Lines += std::string(name) + "=" + text + "\n"; }
  std::string Lines;
};

template <typename T>
std::string Texts(T& item) {
  TTexts t;
  item.Fields(t);
  return t.Lines;
}

template <typename T, typename Make>
void CheckRoundTrip(T& loaded, const char* kind, Make make) {
  TskSkinIni out;
  loaded.SaveToIni(out);
  auto again = make(kind, loaded.IDName);
  if (!again) abort();
  again->LoadFromIni(out);
  if (Texts(*again) != Texts(loaded)) abort();
}

// The kind word of a class, to make a twin of a loaded object.
std::string KindOf(const std::string& entry) { return entry.substr(entry.find(':') + 1); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = SplitTextLines(std::string(reinterpret_cast<const char*>(data), size));
  const TskSkinIni ini(lines);
  TskSkinData skin;
  try {
    skin.LoadFromIni(ini);
  } catch (const EConvertError&) {
    return 0;
  }
  // Twins by kind word: walk the list entries the loader used.
  std::size_t object = 0;
  for (const auto& entry : skNumberedEntries(ini, "SKINOBJECTS", ini.ReadInteger("SKINOBJECTS", "count", 0))) {
    if (entry.second.find(':') == std::string::npos || !skCreateSkinObject(KindOf(entry.second), "")) continue;
    if (object >= skin.ObjectList.size()) abort();
    CheckRoundTrip(*skin.ObjectList[object++], KindOf(entry.second).c_str(),
                   [](const char* k, const std::string& n) { return skCreateSkinObject(k, n); });
  }
  if (object != skin.ObjectList.size()) abort();
  const auto& controls = skin.Controls();
  std::size_t control = 0;
  for (const auto& entry : skNumberedEntries(ini, "SKINCONTROLS", ini.ReadInteger("SKINCONTROLS", "count", 0))) {
    if (entry.second.find(':') == std::string::npos || !skCreateSkinControl(KindOf(entry.second), "")) continue;
    if (control >= controls.size()) abort();
    CheckRoundTrip(*controls[control++], KindOf(entry.second).c_str(),
                   [](const char* k, const std::string& n) { return skCreateSkinControl(k, n); });
  }
  if (control != controls.size()) abort();
  return 0;
}
