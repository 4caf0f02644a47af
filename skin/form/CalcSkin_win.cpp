#include "skin/form/CalcSkin_win.h"

#include <memory>

#include "skin/data/FormData.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinData_win.h"
#include "skin/data/StoredSkin.h"
#include "skin/form/SkinMenuFrame_win.h"

namespace numbrook {
namespace {

// Skin-change notices go to every window of this thread that wears a
// skinned frame, the sender's own form first.
BOOL CALLBACK CollectSkinnedForm(HWND hwnd, LPARAM list) {
  if (TskSkinForm::FromWindow(hwnd)) reinterpret_cast<std::vector<void*>*>(list)->push_back(hwnd);
  return TRUE;
}

std::vector<void*> SkinnedFormsOfThread() {
  std::vector<void*> forms;
  EnumThreadWindows(GetCurrentThreadId(), &CollectSkinnedForm, reinterpret_cast<LPARAM>(&forms));
  return forms;
}

// The options of the calculator's frame live here and only here; the form
// data carries the stored skin, not them. Every option not named keeps the
// frame's default, which is the calculator's value too:
// no magnetic edges, no translucency or fade, the Arial 14 caption and menu
// fonts, 20-pixel menu items, no size limits. (MenusAlphaBlendValue is 0 on
// the calculator; with MenusAlphaBlend off nothing uses it.)
struct CalcFrameOptions {
  BorderIcons icons{true, true, false, true, false};  // system menu, minimise, roll-up
  int magneticSize = 10;
};

struct CalcSkinComponents : TskSkinForm::Companion {
  explicit CalcSkinComponents(HWND form)
      : notifier([form]() -> void* { return IsWindow(form) ? form : nullptr; }, SkinnedFormsOfThread) {}
  TskFormWindowsNotifier notifier;
  TskCompressedStoredSkin storedSkin;
  TskSkinData skinData;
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
  p.skinData.Notifier = &p.notifier;
  p.skinData.SetEnableSkinEffects(true);
  if (!compressedData.empty()) {
    try {
      p.storedSkin.ReadCompressedData(compressedData.data(), compressedData.size());
      p.skinData.SetCompressedStoredSkin(&p.storedSkin);
    } catch (const std::exception&) {
      // Damaged skin data: the skin stays empty and the built-in frame shows.
    }
  }
  const CalcFrameOptions options;
  auto* frame = new TskSkinForm(form, &p.skinData, options.icons);
  frame->MagneticSize = options.magneticSize;
  frame->AttachMenus(std::make_unique<TskSkinFormMenus>(*frame));
  frame->OwnedByWindow(std::move(parts));
  return frame;
}

}  // namespace numbrook
