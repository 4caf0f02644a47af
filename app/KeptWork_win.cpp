/*
 * Keeps the pad's text and the window's kept choices across runs by driving a PadKeeper from the
 * edit control's events. Prepare reads the settings and the kept text into loaded_, and FillPad
 * later moves that text into the pad and restores the caret and scroll; Prepare must run first.
 * Each pad change restarts a timer whose tick calls SaveNow, which saves the text when changed_ is
 * set and then writes the caret, first line and choices.
 */
#include "app/KeptWork_win.h"

#include <exception>

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Gbk_win.h"
#include "platform/SettingsStore.h"
#include "skin/form/MenuModel.h"

namespace numbrook {

KeptWork::KeptWork(HWND form, HWND edit, SettingsStore& store, const std::wstring& folder, const Clock& clock,
                   Dialogs& dialogs)
    : form_(form),
      edit_(edit),
      saveTimer_(form, kSaveTimer, kSaveDelay),
      store_(store),
      folder_(folder),
      keeper_(folder_, clock, dialogs) {}

void KeptWork::Prepare() {
  settings_ = ReadKeptSettings(store_);
  keeper_.SetEnabled(settings_.keepPad, false);
  loaded_ = Utf8ToWide(keeper_.Load());
  ApplyStayOnTop();
}

void KeptWork::FillPad() {
  if (!loaded_.empty()) {
    // The EN_CHANGE raised by SetWindowTextW must not count as an edit: without loading_, loading
    // would mark the pad changed and start a save.
    loading_ = true;
    SetWindowTextW(edit_, loaded_.c_str());
    loading_ = false;
    // Swapping with an empty string frees the loaded copy, which may be large.
    std::wstring().swap(loaded_);
  }
  const WPARAM caret = settings_.caretPos > 0 ? static_cast<WPARAM>(settings_.caretPos) : 0;
  SendMessageW(edit_, EM_SETSEL, caret, caret);
  SendMessageW(edit_, EM_SCROLLCARET, 0, 0);
  const LRESULT first = SendMessageW(edit_, EM_GETFIRSTVISIBLELINE, 0, 0);
  // A negative topLine leaves the scroll where EM_SCROLLCARET put it; otherwise the scroll is
  // relative, e.g. topLine 40 with 12 now first scrolls by 28 lines.
  if (settings_.topLine >= 0 && settings_.topLine != first)
    SendMessageW(edit_, EM_LINESCROLL, 0, static_cast<LPARAM>(settings_.topLine - first));
}

void KeptWork::PadChanged() {
  if (loading_) return;
  changed_ = true;
  if (keeper_.Enabled()) saveTimer_.Start();  // a running timer starts again
}

bool KeptWork::Timer(WPARAM id) {
  if (id != kSaveTimer) return false;
  saveTimer_.Stop();
  SaveNow();
  return true;
}

std::string KeptWork::PadText() const {
  const int length = GetWindowTextLengthW(edit_);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(edit_, &text[0], length + 1);
  // Trims to the count actually copied, which can be below the length asked for.
  text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
  return WideToUtf8(text);
}

void KeptWork::SaveNow() {
  saveTimer_.Stop();
  // The whole text is read once per save, and only when it changed since
  // the last one that succeeded (a failed save is tried again).
  if (keeper_.Enabled() && changed_ && keeper_.Save(PadText())) changed_ = false;
  DWORD start = 0, end = 0;
  SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // Only the selection's start is kept as the caret.
  settings_.caretPos = static_cast<std::int32_t>(start);
  settings_.topLine = static_cast<std::int32_t>(SendMessageW(edit_, EM_GETFIRSTVISIBLELINE, 0, 0));
  WriteSettings();
}

// A store that cannot be written is reported by the close, with the nine
// settings; here it only means the values are not kept.
void KeptWork::WriteSettings() {
  try {
    WriteKeptSettings(store_, settings_);
  } catch (const std::exception&) {
  }
}

void KeptWork::ApplyStayOnTop() {
  SetWindowPos(form_, settings_.stayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void KeptWork::ToggleStayOnTop() {
  settings_.stayOnTop = !settings_.stayOnTop;
  ApplyStayOnTop();
  WriteSettings();
}

void KeptWork::AddMenuItems(TskMenuItem& menu) {
  // Each Insert at the same index lands above the previous one, so the final order is Stay on Top,
  // Keep Pad, Live Result, the separator, then Close.
  const int at = menu.Count() > 0 ? menu.Count() - 1 : 0;  // above Close
  auto onTop = std::make_unique<TskMenuItem>(u"Stay on &Top", "NB_STAYONTOP");
  onTop->Checked = settings_.stayOnTop;
  onTop->OnClick = [this](TskMenuItem&) { ToggleStayOnTop(); };
  auto keep = std::make_unique<TskMenuItem>(u"&Keep Pad", "NB_KEEPPAD");
  keep->Checked = keeper_.Enabled();
  keep->OnClick = [this](TskMenuItem&) {
    settings_.keepPad = !keeper_.Enabled();
    keeper_.SetEnabled(settings_.keepPad);
    if (settings_.keepPad) {
      // Forcing changed_ makes SaveNow write the text even when nothing was typed.
      changed_ = true;  // the files were deleted when it was turned off
      SaveNow();
    } else {
      WriteSettings();
    }
  };
  auto live = std::make_unique<TskMenuItem>(u"Li&ve Result", "NB_LIVERESULT");
  live->Checked = settings_.liveResult;
  live->OnClick = [this](TskMenuItem&) {
    settings_.liveResult = !settings_.liveResult;
    WriteSettings();
  };
  menu.Insert(at, std::make_unique<TskMenuItem>(u"-"));
  menu.Insert(at, std::move(live));
  menu.Insert(at, std::move(keep));
  menu.Insert(at, std::move(onTop));
}

}  // namespace numbrook
