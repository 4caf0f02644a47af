/*
 * Builds a frame's window menu and tray menu as item trees from a snapshot of the window's state.
 * Each caption comes from the text source by key, and each click hands a fixed command to the
 * runner. Building clears the menu first, while merging keeps the application's own items and
 * swaps in fresh frame items, so either can be called again after the state changes.
 */
#include "skin/form/SystemMenu.h"

#include <memory>

#include "skin/data/ResourceStrData.h"

namespace numbrook {
namespace {

// These are the names StateItems and CloseItem give their items, so merging can find and drop the
// frame items left from an earlier merge.
const char* const kFrameItemNames[] = {"SKF_MINITEM", "SKF_MAXITEM",   "SKF_RESTORE",
                                       "SKF_ROLLUP",  "SKF_MINTOTRAY", "SKF_CLOSE"};

std::unique_ptr<TskMenuItem> MakeItem(const char* name, const MenuTextSource& text, std::string_view key,
                                      SystemMenuCommand command, const SystemMenuRunner& run) {
  auto item = std::make_unique<TskMenuItem>(text(key), name);
  // The runner and command are copied into the handler, so it outlives the call that built it;
  // with no runner set, a click does nothing.
  item->OnClick = [run, command](TskMenuItem&) {
    if (run) run(command);
  };
  return item;
}

std::unique_ptr<TskMenuItem> CloseItem(const SystemMenuState& s, const MenuTextSource& text,
                                       const SystemMenuRunner& run) {
  auto item = MakeItem("SKF_CLOSE", text, "MI_CLOSECAPTION", SystemMenuCommand::Close, run);
  // An MDI child closes with Ctrl+F4 rather than the frame's Alt+F4.
  item->ShortCut = s.mdiChild ? u"Ctrl+F4" : u"Alt+F4";
  return item;
}

// The optional items above Close, in menu order.
std::vector<std::unique_ptr<TskMenuItem>> StateItems(const SystemMenuState& s, const MenuTextSource& text,
                                                     const SystemMenuRunner& run) {
  std::vector<std::unique_ptr<TskMenuItem>> out;
  if (!s.minimized && s.canMinimize)
    out.push_back(MakeItem("SKF_MINITEM", text, "MI_MINCAPTION", MinimizeCommand(s), run));
  if (!s.maximized && s.canMaximize)
    out.push_back(MakeItem("SKF_MAXITEM", text, "MI_MAXCAPTION", SystemMenuCommand::Maximize, run));
  if (s.minimized || s.maximized || s.rolledUp)
    out.push_back(MakeItem("SKF_RESTORE", text, "MI_RESTORECAPTION", SystemMenuCommand::Restore, run));
  // A maximized MDI child gets no roll-up, nor does a window already rolled up or minimized.
  if (!s.rolledUp && !s.minimized && !(s.maximized && s.mdiChild) && s.canRollUp)
    out.push_back(MakeItem("SKF_ROLLUP", text, "MI_ROLLUPCAPTION", SystemMenuCommand::RollUp, run));
  if (s.canMinimizeToTray)
    out.push_back(MakeItem("SKF_MINTOTRAY", text, "MI_MINTOTRAYCAPTION", SystemMenuCommand::MinimizeToTray, run));
  return out;
}

}  // namespace

std::u16string PortableMenuText(const TskResourceStrData* data, std::string_view key) {
  const std::string bytes = SkinText(data, key);
  std::u16string out;
  // Each byte becomes one code unit on its own, so byte 0xE9 turns into U+00E9.
  for (unsigned char c : bytes) out += static_cast<char16_t>(c);
  return out;
}

SystemMenuCommand MinimizeCommand(const SystemMenuState& s) {
  return s.alwaysMinimizeToTray ? SystemMenuCommand::MinimizeToTray : SystemMenuCommand::Minimize;
}

bool RestoreRollsDown(const SystemMenuState& s) { return s.rolledUp && !s.minimized; }

void BuildSystemMenu(TskMenuItem& menu, const SystemMenuState& s, const MenuTextSource& text,
                     const SystemMenuRunner& run) {
  menu.Clear();
  for (auto& item : StateItems(s, text, run)) menu.Add(std::move(item));
  // The separator is added only when some item precedes Close.
  if (menu.Count() > 0) menu.Add(u"-");
  menu.Add(CloseItem(s, text, run));
}

void MergeSystemMenu(TskMenuItem& menu, const SystemMenuState& s, const MenuTextSource& text,
                     const SystemMenuRunner& run) {
  for (const char* name : kFrameItemNames)
    for (int i = menu.IndexOfName(name); i >= 0; i = menu.IndexOfName(name)) menu.Delete(i);
  // Each goes to the top in this order, so Minimize ends up first and
  // Restore comes before Maximize here.
  auto items = StateItems(s, text, run);
  for (const char* name : {"SKF_MINTOTRAY", "SKF_ROLLUP", "SKF_MAXITEM", "SKF_RESTORE", "SKF_MINITEM"})
    for (auto& item : items)
      if (item && item->Name == name) menu.Insert(0, std::move(item));
  menu.Add(CloseItem(s, text, run));
}

void BuildTrayMenu(TskMenuItem& menu, const MenuTextSource& text, const SystemMenuRunner& run) {
  menu.Clear();
  menu.Add(MakeItem("TRAY_SKF_RESTORE", text, "MI_RESTORECAPTION", SystemMenuCommand::TrayRestore, run));
  menu.Add(u"-");
  auto close = MakeItem("TRAY_SKF_CLOSE", text, "MI_CLOSECAPTION", SystemMenuCommand::TrayClose, run);
  // Unlike the window menu, the tray Close always shows Alt+F4.
  close->ShortCut = u"Alt+F4";
  menu.Add(std::move(close));
}

}  // namespace numbrook
