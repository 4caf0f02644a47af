/*
 * Implements the calculator's dialogs on Win32. The font and colour choosers call comdlg32
 * functions that are loaded on first need, and the message boxes convert their GBK texts to
 * UTF-16. Each dialog is parented to the stored owner only while that handle still names a window.
 * Both choosers edit the caller's value in place and leave it untouched when the function cannot
 * be loaded or the user cancels.
 */
#include "platform/Dialogs_win.h"

#include <commdlg.h>

#include <algorithm>
#include <cwchar>

#include "platform/Gbk_win.h"
#include "platform/LateLibrary_win.h"

namespace numbrook {
namespace {

// The colour dialog's sixteen custom colours, kept for the whole run.
COLORREF customColors[16] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                             0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

// A null or destroyed owner handle becomes null, so the dialog opens without an owner instead of
// being tied to a stale window.
HWND UsableOwner(HWND owner) { return owner && IsWindow(owner) ? owner : nullptr; }

// The common-dialog library pulls in the shell libraries: loaded late.
template <typename Function>
Function CommonDialog(const char* name) {
  // Both callers test the result for null before calling through it.
  return LateFunction<Function>(L"comdlg32.dll", name);
}

}  // namespace

void WinDialogs::PickFont(PadFont& font) {
  LOGFONTW log = ToLogFont(font);

  CHOOSEFONTW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = UsableOwner(owner_);
  dialog.lpLogFont = &log;
  // The effects section offers strike-out, underline and the text colour.
  dialog.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
  dialog.rgbColors = ColorToRgb(font.color);
  const auto chooseFont = CommonDialog<BOOL(WINAPI*)(CHOOSEFONTW*)>("ChooseFontW");
  if (!chooseFont || !chooseFont(&dialog)) return;  // cancelled: the font stays as it was

  // Forces a terminator so that wcslen stays inside the face-name array.
  log.lfFaceName[LF_FACESIZE - 1] = L'\0';
  font.name = WideToGbk(log.lfFaceName, std::wcslen(log.lfFaceName));
  font.height = log.lfHeight;
  font.color = dialog.rgbColors;
  // Bold means any weight of FW_BOLD (700) or more, so a weight of 600 comes back as not bold.
  font.style = static_cast<FontStyles>((log.lfWeight >= FW_BOLD ? fsBold : 0) | (log.lfItalic ? fsItalic : 0) |
                                       (log.lfUnderline ? fsUnderline : 0) | (log.lfStrikeOut ? fsStrikeOut : 0));
  font.charset = log.lfCharSet;
}

void WinDialogs::PickColor(Color& color) {
  CHOOSECOLORW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = UsableOwner(owner_);
  dialog.rgbResult = ColorToRgb(color);
  // The custom colours live in the shared array above, so colours the user defines stay available
  // to later calls in this run.
  dialog.lpCustColors = customColors;
  dialog.Flags = CC_RGBINIT;
  const auto chooseColor = CommonDialog<BOOL(WINAPI*)(CHOOSECOLORW*)>("ChooseColorW");
  if (chooseColor && chooseColor(&dialog)) color = dialog.rgbResult;
}

void WinDialogs::WarningBox(const std::string& caption, const std::string& text) {
  MessageBoxW(UsableOwner(owner_), GbkToWide(text).c_str(), GbkToWide(caption).c_str(),
              MB_OK | MB_ICONEXCLAMATION | MB_TOPMOST);
}

void WinDialogs::ErrorBox(const std::string& text) {
  MessageBoxW(UsableOwner(owner_), GbkToWide(text).c_str(), GbkToWide(title_).c_str(), MB_OK | MB_ICONSTOP);
}

}  // namespace numbrook
