// Several stored skins in one component; each persists as a "Skin" property
// in the compressed skin file format (see StoredSkin.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "skin/data/StoredSkin.h"

namespace numbrook {

class TskCompressedSkinList;

class TskSkinListItem {
 public:
  explicit TskSkinListItem(int index);

  std::string Description;
  std::string Name;  // "skSkin<index>" at creation

  const std::string& FileName() const { return FFileName; }
  const std::string& CompressedFileName() const { return FCompressedFileName; }
  // While a skin list is being assembled (Designing, and not Loading form
  // data) the skin is built or read from the path first, then only the file
  // part of the name is kept.
  void SetFileName(const std::string& value);
  void SetCompressedFileName(const std::string& value);
  bool Designing = false;
  bool Loading = false;

  TskCompressedStoredSkin& StoredSkin() { return FStoredSkin; }
  const TskCompressedStoredSkin& StoredSkin() const { return FStoredSkin; }

  // The "Skin" property: format C.
  void ReadSkin(TStream& stream) { FStoredSkin.ReadBlockFromStream(stream); }
  void WriteSkin(TStream& stream) const { FStoredSkin.WriteBlockToStream(stream); }

 private:
  std::string FFileName;
  std::string FCompressedFileName;
  TskCompressedStoredSkin FStoredSkin;
};

class TskCompressedSkinList {
 public:
  // The list's skins, as the form data stores them.
  std::vector<std::unique_ptr<TskSkinListItem>>& Skins() { return FSkins; }
  const std::vector<std::unique_ptr<TskSkinListItem>>& Skins() const { return FSkins; }
  int Count() const { return static_cast<int>(FSkins.size()); }
  TskSkinListItem& Add();
  TskSkinListItem& operator[](int index) { return *FSkins.at(static_cast<std::size_t>(index)); }
  // The first item of that name (case ignored), or nullptr.
  TskSkinListItem* Find(const std::string& name);

 private:
  std::vector<std::unique_ptr<TskSkinListItem>> FSkins;
};

}  // namespace numbrook
