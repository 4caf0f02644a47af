#include "skin/data/SkinData_win.h"

#include "platform/Windows_win.h"

namespace numbrook {

void TskFormWindowsNotifier::SendSkinDataMessage(TskSkinData& sender, uint32_t message) {
  const WPARAM wParam = reinterpret_cast<WPARAM>(&sender);
  HWND owner = FOwner ? static_cast<HWND>(FOwner()) : nullptr;
  // SendMessage, not PostMessage: receivers must drop their references into
  // the old skin before the loader frees it.
  if (owner) SendMessageW(owner, message, wParam, skSkinDataMessageParam);
  if (!FForms) return;
  for (void* form : FForms()) {
    HWND wnd = static_cast<HWND>(form);
    if (wnd && wnd != owner) SendMessageW(wnd, message, wParam, skSkinDataMessageParam);
  }
}

}  // namespace numbrook
