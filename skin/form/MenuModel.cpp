/*
 * Implements the menu item tree and what a key does to an open level. Each item owns its sub-items
 * through unique_ptr and keeps a raw pointer to its parent, set on insertion, which RootImages
 * follows up to the root. MenuKeyStepFor turns a key into an action, with MenuAccelerator for
 * accelerators and NextSelectable from the layout code for Up and Down; ReducedSeparators picks
 * which sub-items a separator-reducing parent shows.
 */
#include "skin/form/MenuModel.h"

#include <algorithm>

#include "skin/form/MenuLayout.h"

namespace numbrook {

bool TskMenuItem::IsTitle() const {
  // At least two characters, so the single "-" of a separator is never a title; "-Options-"
  // disabled is one.
  return !Enabled && Caption.size() >= 2 && Caption.front() == u'-' && Caption.back() == u'-';
}

TskMenuItem& TskMenuItem::Add(std::unique_ptr<TskMenuItem> item) { return Insert(Count(), std::move(item)); }

TskMenuItem& TskMenuItem::Add(std::u16string caption, std::string name) {
  return Add(std::make_unique<TskMenuItem>(std::move(caption), std::move(name)));
}

TskMenuItem& TskMenuItem::Insert(int index, std::unique_ptr<TskMenuItem> item) {
  index = std::clamp(index, 0, Count());
  item->parent_ = this;
  // The reference is taken before the move empties the unique_ptr; an index of -1 inserts first,
  // one past Count() appends.
  TskMenuItem& added = *item;
  items_.insert(items_.begin() + index, std::move(item));
  return added;
}

void TskMenuItem::Delete(int index) {
  // An out-of-range index is ignored; erasing destroys the item together with its sub-items.
  if (index >= 0 && index < Count()) items_.erase(items_.begin() + index);
}

int TskMenuItem::IndexOfName(std::string_view name) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<size_t>(i)]->Name == name) return i;
  return -1;
}

const TskMenuImageList* TskMenuItem::RootImages() const {
  const TskMenuItem* root = this;
  while (root->parent_) root = root->parent_;
  return root->Images;
}

char16_t MenuAccelerator(const std::u16string& caption) {
  // Stopping one short of the end leaves a trailing "&" without an accelerator; "A&&B&C" skips the
  // pair and gives 'C'.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] == u'&') {  // "&&" stands for "&"
      ++i;
      continue;
    }
    char16_t c = caption[i + 1];
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    return c;
  }
  return 0;
}

bool IsMenuAccelerator(const std::u16string& caption, unsigned key) {
  const char16_t a = MenuAccelerator(caption);
  // The zero check keeps a caption without accelerator from matching key 0.
  return a != 0 && a == key;
}

MenuKeyStep MenuKeyStepFor(const std::vector<const TskMenuItem*>& items, int current, bool submenu, unsigned key) {
  const int count = static_cast<int>(items.size());
  // Accelerators come before the navigation keys and the first matching item wins, even a disabled
  // one.
  for (int i = 0; i < count; ++i)
    if (IsMenuAccelerator(items[static_cast<size_t>(i)]->Caption, key)) return {MenuKeyAction::Choose, i};
  // An out-of-range current counts as none, so Up and Down start from an end.
  if (current < 0 || current >= count) current = -1;
  switch (key) {
    case kMenuKeyReturn: return current >= 0 ? MenuKeyStep{MenuKeyAction::Click, current} : MenuKeyStep{};
    case kMenuKeyEscape: return {submenu ? MenuKeyAction::CloseLevel : MenuKeyAction::CloseMenu};
    case kMenuKeyLeft: return submenu ? MenuKeyStep{MenuKeyAction::CloseLevel} : MenuKeyStep{};
    case kMenuKeyRight:
      // Right acts only on an item with sub-items.
      if (current >= 0 && items[static_cast<size_t>(current)]->Count() > 0) return {MenuKeyAction::Click, current};
      return {};
    case kMenuKeyUp:
    case kMenuKeyDown: {
      std::vector<bool> selectable(items.size());
      for (size_t i = 0; i < items.size(); ++i) selectable[i] = items[i]->Selectable();
      const int next = NextSelectable(selectable, current, key == kMenuKeyDown ? +1 : -1);
      return next >= 0 ? MenuKeyStep{MenuKeyAction::Select, next} : MenuKeyStep{};
    }
    default: return {};
  }
}

std::vector<bool> ReducedSeparators(const TskMenuItem& parent) {
  const int n = parent.Count();
  std::vector<bool> shown(static_cast<size_t>(n), false);
  int lastShown = -1;  // index of the last item kept
  // Example: [-, A, -, -, B, -] shows A, the first middle separator and B; hidden items are
  // skipped entirely, so separators around one count as adjacent.
  for (int i = 0; i < n; ++i) {
    const TskMenuItem& item = parent[i];
    if (!item.Visible) continue;
    if (item.IsSeparator() && (lastShown < 0 || parent[lastShown].IsSeparator())) continue;
    shown[static_cast<size_t>(i)] = true;
    lastShown = i;
  }
  // A separator left last is removed afterwards, as it could only be judged once the end was
  // reached.
  if (lastShown >= 0 && parent[lastShown].IsSeparator()) shown[static_cast<size_t>(lastShown)] = false;
  return shown;
}

}  // namespace numbrook
