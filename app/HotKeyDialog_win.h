#pragma once
// The hotkey dialog: a prompt, the system's own hotkey control holding the
// current key, Clear, OK and Cancel; its texts in Chinese.
#include "platform/Windows_win.h"

#include <optional>

#include "calc/HotKey.h"

namespace numbrook {

class HotKeyUser {
 public:
  // Takes the chosen key (nothing: no hotkey) into use; false when the
  // system would not register it.
  virtual bool UseHotKey(const std::optional<HotKey>& key) = 0;

 protected:
  ~HotKeyUser() = default;
};

// Modal on `owner`. OK hands the control's key to `user`; a key that cannot
// be used, or not registered, gets an error box and the dialog stays open.
// Returns whether the dialog ended with a key taken into use.
bool RunHotKeyDialog(HWND owner, const std::optional<HotKey>& current, HotKeyUser& user);

}  // namespace numbrook
