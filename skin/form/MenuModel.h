#pragma once
// A menu as the skinned menus show it: a tree of items with caption, state,
// shortcut text, sub-items and a click callback. Captions are UTF-16 and
// may carry one accelerator marked by "&" ("&&" is a plain ampersand); an
// item whose caption is exactly "-" is a separator.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "skin/data/PixelBuffer.h"
#include "skin/data/SkinValues.h"

namespace numbrook {

// Pictures shown in the glyph column, all of one size.
struct TskMenuImageList {
  int Width = 16, Height = 16;
  std::vector<PixelBuffer> Images;
};

class TskMenuItem {
 public:
  TskMenuItem() = default;
  explicit TskMenuItem(std::u16string caption, std::string name = {})
      : Name(std::move(name)), Caption(std::move(caption)) {}
  TskMenuItem(const TskMenuItem&) = delete;
  TskMenuItem& operator=(const TskMenuItem&) = delete;

  std::string Name;  // component name ("SKF_CLOSE" for the frame's own items)
  std::u16string Caption;
  std::u16string ShortCut;  // shortcut text shown at the right ("Alt+F4")
  std::u16string Hint;
  bool Enabled = true, Visible = true, Checked = false, RadioItem = false;
  int ImageIndex = -1;                  // into the root's Images
  const PixelBuffer* Bitmap = nullptr;  // the item's own picture, preferred to the image list
  // Of a parent: its separators are reduced before its sub-items are shown.
  bool AutoLineReduction = true;
  // Of the root: the image list of the whole menu, or none.
  const TskMenuImageList* Images = nullptr;

  // The item's command; for an item with sub-items it runs before they are
  // shown, so it can prepare them.
  std::function<void(TskMenuItem&)> OnClick;
  // Refreshes the item's state from its action just before it is shown.
  std::function<void(TskMenuItem&)> OnUpdate;
  // Draws the item instead of the skin: (canvas, selected, text area). The
  // canvas is the platform's drawing context.
  std::function<void(void* canvas, bool selected, const TRect& textArea)> OnDrawItem;

  bool IsSeparator() const { return Caption == u"-"; }
  bool Selectable() const { return Enabled && !IsSeparator(); }
  // A disabled item whose caption starts and ends with "-" is drawn as a title.
  bool IsTitle() const;
  void Click() {
    if (OnClick) OnClick(*this);
  }

  // --- the tree ---
  TskMenuItem* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(items_.size()); }
  TskMenuItem& operator[](int i) const { return *items_[static_cast<size_t>(i)]; }
  TskMenuItem& Add(std::unique_ptr<TskMenuItem> item);
  TskMenuItem& Add(std::u16string caption, std::string name = {});
  // Index clamped to 0..Count().
  TskMenuItem& Insert(int index, std::unique_ptr<TskMenuItem> item);
  void Delete(int index);
  void Clear() { items_.clear(); }
  // The first direct sub-item of that name, or -1.
  int IndexOfName(std::string_view name) const;
  // The image list of the menu this item belongs to (the root's).
  const TskMenuImageList* RootImages() const;

 private:
  TskMenuItem* parent_ = nullptr;
  std::vector<std::unique_ptr<TskMenuItem>> items_;
};

// The accelerator of a caption: the character after the first single "&",
// upper-cased for ASCII letters; 0 when there is none.
char16_t MenuAccelerator(const std::u16string& caption);
// Whether a key code (a virtual-key code: 'A'..'Z', '0'..'9') is that
// accelerator, letters compared without regard to case.
bool IsMenuAccelerator(const std::u16string& caption, unsigned key);

// The keys an open menu level acts on besides accelerators, as the
// system's virtual-key codes.
enum MenuKeyCode : unsigned {
  kMenuKeyReturn = 0x0D,
  kMenuKeyEscape = 0x1B,
  kMenuKeyLeft = 0x25,
  kMenuKeyUp = 0x26,
  kMenuKeyRight = 0x27,
  kMenuKeyDown = 0x28,
};

// What a key pressed while a menu is open does to its deepest level.
enum class MenuKeyAction {
  None,
  Choose,      // an accelerator: its item becomes current and is clicked
  Click,       // Enter on the current item, Right on one with sub-items
  Select,      // Up or Down: the item becomes current
  CloseLevel,  // Escape or Left in a submenu: that submenu closes
  CloseMenu,   // Escape in the top level: the whole menu closes
};
struct MenuKeyStep {
  MenuKeyAction action = MenuKeyAction::None;
  int item = -1;  // for Choose, Click and Select
};
// `items` are the level's items in order, `current` its current item (-1:
// none), `submenu` whether the level opened from another level. Accelerators
// come first and pick any item, even one that cannot act; Up and Down wrap
// over the selectable items.
MenuKeyStep MenuKeyStepFor(const std::vector<const TskMenuItem*>& items, int current, bool submenu, unsigned key);

// Which sub-items a separator-reducing menu shows: the visible ones, except
// a separator at the start, at the end or right after another shown one.
std::vector<bool> ReducedSeparators(const TskMenuItem& parent);

}  // namespace numbrook
