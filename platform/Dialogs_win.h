#pragma once
// The common font and colour dialogs and the program's message boxes.
#include "platform/Windows_win.h"

#include "platform/Dialogs.h"

namespace numbrook {

class WinDialogs : public Dialogs {
 public:
  // `owner` parents every dialog (may be null); `title` (GBK) captions the error box.
  WinDialogs(HWND owner, std::string title) : owner_(owner), title_(std::move(title)) {}

  void PickFont(PadFont& font) override;
  void PickColor(Color& color) override;
  void WarningBox(const std::string& caption, const std::string& text) override;
  void ErrorBox(const std::string& text) override;

 private:
  HWND owner_;
  std::string title_;
};

}  // namespace numbrook
