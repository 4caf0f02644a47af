#include "skin/form/CalcSkin_win.h"

#include <memory>

#include "skin/data/FormData.h"
#include "skin/data/SkinData.h"
#include "skin/data/StoredSkin.h"
#include "skin/form/SkinForm_win.h"

namespace numbrook {
namespace {

// Skin-change notices go to every window of this thread that wears a
// skinned frame, the sender's own form first, each handled before the next.
class FormsNotifier : public TskSkinDataNotifier {
 public:
  explicit FormsNotifier(HWND owner) : owner_(owner) {}
  void SendSkinDataMessage(TskSkinData& sender, uint32_t message) override {
    const WPARAM w = reinterpret_cast<WPARAM>(&sender);
    if (IsWindow(owner_)) SendMessageW(owner_, message, w, skSkinDataMessageParam);
    Args args{owner_, message, w};
    EnumThreadWindows(GetCurrentThreadId(), &FormsNotifier::Others, reinterpret_cast<LPARAM>(&args));
  }

 private:
  struct Args {
    HWND owner;
    UINT message;
    WPARAM w;
  };
  static BOOL CALLBACK Others(HWND hwnd, LPARAM p) {
    auto* a = reinterpret_cast<Args*>(p);
    if (hwnd != a->owner && TskSkinForm::FromWindow(hwnd)) SendMessageW(hwnd, a->message, a->w, skSkinDataMessageParam);
    return TRUE;
  }
  HWND owner_;
};

struct CalcSkinComponents : TskSkinForm::Companion {
  explicit CalcSkinComponents(HWND form) : notifier(form) {}
  FormsNotifier notifier;
  TskCompressedStoredSkin Mosphere;
  TskSkinData skSkinData1;
};

}  // namespace

std::vector<std::uint8_t> CalcFormCompressedData(HMODULE module) {
  HRSRC info = FindResourceW(module, L"TCALCFORM", MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (!info) return {};
  HGLOBAL block = LoadResource(module, info);
  const auto* bytes = static_cast<const std::uint8_t*>(block ? LockResource(block) : nullptr);
  if (!bytes) return {};
  try {
    return FindCompressedData(bytes, SizeofResource(module, info), "Mosphere");
  } catch (const std::exception&) {
    return {};
  }
}

TskSkinForm* AttachCalcFormSkin(HWND form) { return AttachCalcFormSkin(form, CalcFormCompressedData(nullptr)); }

TskSkinForm* AttachCalcFormSkin(HWND form, const std::vector<std::uint8_t>& compressedData) {
  auto parts = std::make_unique<CalcSkinComponents>(form);
  CalcSkinComponents& p = *parts;
  p.Mosphere.SetFileName("skin.ini");
  p.skSkinData1.Notifier = &p.notifier;
  p.skSkinData1.SetEnableSkinEffects(true);
  if (!compressedData.empty()) {
    try {
      p.Mosphere.ReadCompressedData(compressedData.data(), compressedData.size());
      p.skSkinData1.SetCompressedStoredSkin(&p.Mosphere);
    } catch (const std::exception&) {
      // Damaged skin data: the skin stays empty and the built-in frame shows.
    }
  }
  auto* frame = new TskSkinForm(form);
  frame->SetBorderIcons({true, true, false, true, false});
  frame->MagneticSize = 10;
  frame->OwnedByWindow(std::move(parts));
  frame->SetSkinData(&p.skSkinData1);
  return frame;
}

}  // namespace numbrook
