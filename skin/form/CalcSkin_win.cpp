#include "skin/form/CalcSkin_win.h"

#include <memory>

#include "skin/data/FormData.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinData_win.h"
#include "skin/data/StoredSkin.h"
#include "skin/form/SkinForm_win.h"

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

// The options of the calculator's frame (skSkinForm1) live here and only
// here; the form data carries the stored skin, not them. Every option not
// named keeps the component's default, which is the calculator's value too:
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
  const CalcFrameOptions options;
  auto* frame = new TskSkinForm(form, &p.skSkinData1, options.icons);
  frame->MagneticSize = options.magneticSize;
  frame->OwnedByWindow(std::move(parts));
  return frame;
}

}  // namespace numbrook
