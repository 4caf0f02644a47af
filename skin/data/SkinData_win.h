// Skin-change notifications as window messages on Windows.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "skin/data/SkinNotify.h"

namespace numbrook {

// Sends each notification with SendMessage (wParam = the sending TskSkinData,
// lParam = 1000): first to the owner form's window, then to the window of every
// other form of the application, in the order of its form list. Windows are
// passed as HWND values in void* so this header stays free of <windows.h>.
class TskFormWindowsNotifier : public TskSkinDataNotifier {
 public:
  // The owner form's window (created on demand; nullptr when the skin data
  // has no owner form) and the windows of all forms, owner included or not.
  using OwnerWindow = std::function<void*()>;
  using FormWindows = std::function<std::vector<void*>()>;

  TskFormWindowsNotifier(OwnerWindow owner, FormWindows forms) : FOwner(std::move(owner)), FForms(std::move(forms)) {}
  void SendSkinDataMessage(TskSkinData& sender, uint32_t message) override;

 private:
  OwnerWindow FOwner;
  FormWindows FForms;
};

}  // namespace numbrook
