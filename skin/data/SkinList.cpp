/*
 * Holds named skin items, each owning one compressed stored skin. A file name setter either loads
 * that skin from the path and keeps only the file part, or stores the text as given.
 */
#include "skin/data/SkinList.h"

namespace numbrook {

TskSkinListItem::TskSkinListItem(int index) : Name("skSkin" + std::to_string(index)) {}

void TskSkinListItem::SetFileName(const std::string& value) {
  // While form data is loading, the value is already the stored file name, so nothing is read from
  // disk.
  if (Designing && !Loading) {
    FStoredSkin.LoadFromIniFile(value);
    FFileName = ExtractFileName(value);
  } else {
    FFileName = value;
  }
}

void TskSkinListItem::SetCompressedFileName(const std::string& value) {
  if (Designing && !Loading) {
    FStoredSkin.LoadFromCompressedFile(value);
    FCompressedFileName = ExtractFileName(value);
  } else {
    FCompressedFileName = value;
  }
}

TskSkinListItem& TskCompressedSkinList::Add() {
  // Count() is taken before the push, so the first item is named "skSkin0".
  FSkins.push_back(std::make_unique<TskSkinListItem>(Count()));
  return *FSkins.back();
}

TskSkinListItem* TskCompressedSkinList::Find(const std::string& name) {
  for (auto& item : FSkins) {
    const std::string& n = item->Name;
    if (n.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < n.size() && same; ++i) {
      char a = n[i], b = name[i];
      // Only ASCII letters fold; other bytes compare exactly, and the earliest matching item wins.
      if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 32);
      if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 32);
      same = a == b;
    }
    if (same) return item.get();
  }
  return nullptr;
}

}  // namespace numbrook
