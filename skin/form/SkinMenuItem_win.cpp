// One shown menu item: its state changes (enter, leave, click) and its
// drawing. An item is composed in a pixel buffer of its own size (background,
// skin marks, plain glyphs), then gets its text with GDI and is copied to the
// window (or the window's off-screen bitmap) in one blit.
#include <algorithm>

#include "skin/data/EffectBmp_win.h"
#include "skin/data/SkinData.h"
#include "skin/form/MenuCompose.h"
#include "skin/form/PixelOps.h"
#include "skin/form/SkinMenu_win.h"
#include "skin/form/TextPainter_win.h"

namespace numbrook {
namespace {

// 9x9 glyphs of the plain look and of the frame's own items; 'X' is set.
const char* const kGlyphPatterns[][9] = {
    {},  // none
    {"         ", "         ", "       X ", "      XX ", " X    XX ", " XX  XX  ", "  XXXX   ", "   XX    ",
     "         "},  // check
    {"         ", "         ", "   XXX   ", "  XXXXX  ", "  XXXXX  ", "  XXXXX  ", "   XXX   ", "         ",
     "         "},  // radio dot
    {"         ", " XX   XX ", "  XX XX  ", "   XXX   ", "   XXX   ", "  XX XX  ", " XX   XX ", "         ",
     "         "},  // close
    {"         ", "         ", "         ", "         ", "         ", "         ", " XXXXXX  ", " XXXXXX  ",
     "         "},  // minimize
    {"XXXXXXXXX", "XXXXXXXXX", "X       X", "X       X", "X       X", "X       X", "X       X", "XXXXXXXXX",
     "         "},  // maximize
    {"  XXXXXXX", "  XXXXXXX", "  X     X", "XXXXXXX X", "XXXXXXX X", "X     XXX", "X     X  ", "X     X  ",
     "XXXXXXX  "},  // restore
    {"         ", "XXXXXXXXX", "XXXXXXXXX", "         ", "    X    ", "   XXX   ", "  XXXXX  ", " XXXXXXX ",
     "         "},  // roll up
    {"         ", "         ", "         ", "         ", "         ", "         ", "    XXXX ", "    XXXX ",
     "         "},  // minimize to tray
};
// kGlyphCheck and kGlyphRadio are row numbers in kGlyphPatterns. The frame's own glyphs use rows 3
// to 8 of the same table, so one drawing routine serves every mark.
constexpr int kGlyphCheck = 1, kGlyphRadio = 2;

// The frame's item glyphs share the numbering of the patterns above.
static_assert(TskSkinMenu::kGlyphClose == 3 && TskSkinMenu::kGlyphMinimizeToTray == 8, "glyph numbering");

// Plots the 9x9 pattern one pixel at a time, with its top-left corner at (x, y). Row 0 (none) and
// any number outside the table draw nothing, so callers may pass kGlyphNone without checking it
// first.
void PutGlyph(PixelBuffer& target, int glyph, int x, int y, COLORREF color) {
  if (glyph <= 0 || glyph >= static_cast<int>(std::size(kGlyphPatterns))) return;
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 9; ++col)
      if (kGlyphPatterns[glyph][row][col] == 'X')
        FillPixels(target, {x + col, y + row, x + col + 1, y + row + 1}, color);
}

// A right-pointing arrow, 4 wide and 7 high, left edge at x, centred on cy:
// columns of 7, 5, 3 and 1 pixels.
void PutArrow(PixelBuffer& target, int x, int cy, COLORREF color) {
  // Column col covers rows cy-3+col up to cy+3-col inclusive. For cy 10, column 0 fills rows 7 to
  // 13 (7 pixels) and column 3 fills only row 10, which forms the point on the right.
  for (int col = 0; col < 4; ++col) FillPixels(target, {x + col, cy - 3 + col, x + col + 1, cy + 4 - col}, color);
}

// Draws a one-pixel outline just inside r as four 1-pixel-wide fills: top row, bottom row, left
// column, right column. The corners are filled twice, which makes no difference for one solid
// colour.
void FramePixels(PixelBuffer& target, const TRect& r, COLORREF color) {
  FillPixels(target, {r.Left, r.Top, r.Right, r.Top + 1}, color);
  FillPixels(target, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, color);
  FillPixels(target, {r.Left, r.Top, r.Left + 1, r.Bottom}, color);
  FillPixels(target, {r.Right - 1, r.Top, r.Right, r.Bottom}, color);
}

// Skin colours pass through ResolveSystemColor before they reach the pixel helpers or GDI.
COLORREF Color(TColor c) { return static_cast<COLORREF>(ResolveSystemColor(c)); }

// The item's own picture, or its image in the menu's image list.
const PixelBuffer* ItemImage(const TskMenuItem& item) {
  // A non-empty picture of the item's own takes precedence over the image list. The index must lie
  // inside the root list, so a negative ImageIndex or one past the end gives null. The caller then
  // falls back to a glyph or a check mark.
  if (item.Bitmap && !item.Bitmap->Empty()) return item.Bitmap;
  const TskMenuImageList* images = item.RootImages();
  if (images && item.ImageIndex >= 0 && item.ImageIndex < static_cast<int>(images->Images.size()))
    return &images->Images[static_cast<size_t>(item.ImageIndex)];
  return nullptr;
}

void PutImage(PixelBuffer& target, const PixelBuffer& image, const TRect& place, bool framed, COLORREF frameColor) {
  // The image is centred in place and drawn with transparency. A framed (checked) image gets an
  // outline one pixel outside it: a 16x16 image placed at (3,4) is framed by the rectangle
  // (2,3)-(20,21).
  const TPoint at = PlaceCentered(place, image.Width, image.Height);
  DrawTransparent(image, {0, 0, image.Width, image.Height}, target, at.X, at.Y);
  if (framed) FramePixels(target, {at.X - 1, at.Y - 1, at.X + image.Width + 1, at.Y + image.Height + 1}, frameColor);
}

// The caption without its leading and trailing dash (a title item).
std::u16string TitleText(const std::u16string& caption) {
  // Removes the first and the last character, so "-Files-" becomes "Files". A caption of fewer
  // than two characters is returned whole, so substr never gets a negative length.
  return caption.size() >= 2 ? caption.substr(1, caption.size() - 2) : caption;
}

// r is taken by value because DrawTextW takes a writable RECT. Text is always single-line and
// vertically centred; the caller adds the horizontal alignment and any DT_NOPREFIX.
void DrawText16(HDC dc, const std::u16string& text, RECT r, UINT format) {
  DrawTextW(dc, reinterpret_cast<const wchar_t*>(text.c_str()), static_cast<int>(text.size()), &r,
            format | DT_SINGLELINE | DT_VCENTER);
}

}  // namespace

// An item with skin data takes the window's item picture and copies the normal and active source
// rectangles from the data. An item without data has no picture and draws the plain look. When the
// window has no item picture, both rectangles are cleared, so the composer has nothing to copy.
TskSkinMenuItem::TskSkinMenuItem(TskSkinPopupWindow& window, TskMenuItem& item, const TskDataSkinMenuItem* data)
    : Window(window), MenuItem(item), Data(data) {
  if (Data) {
    Picture = window.ItemPicture();
    SkinRect_ = Data->SkinRect;
    ActiveSkinRect_ = Data->ActiveSkinRect;
    // No item picture: empty item images.
    if (!Picture) SkinRect_ = ActiveSkinRect_ = TRect{};
  }
}

// Frame animation needs all of these: skin data, a picture, effects enabled, a non-empty animation
// strip and at least one frame. When this is false, DrawSkinned passes frame 0 whatever Frame
// holds.
bool TskSkinMenuItem::Animates() const {
  return Data && Picture && Window.EffectsEnabled() && !Data->AnimateSkinRect.IsEmpty() && Data->FrameCount > 0;
}

bool TskSkinMenuItem::Morphs() const { return Data && Picture && Window.EffectsEnabled() && Data->Morphing; }

// While the item is highlighted (active, or holding its submenu open), the morph runs up towards
// 1; otherwise it runs down towards 0. It counts as finished once the factor reaches that end.
bool TskSkinMenuItem::MorphRunning() const { return Active || SubMenuOpen ? MorphFactor < 1 : MorphFactor > 0; }

// Chooses how a state change reaches the screen. An animating item that goes inactive and has no
// inactive animation jumps back to frame 0 and redraws at once. Other animating changes start the
// window's morph timer at the skin's interval (at least 1 ms). Morphing items step every 20 ms,
// and plain items redraw at once.
void TskSkinMenuItem::Changed() {
  if (Animates()) {
    if (!Active && !Data->InActiveAnimation) {
      Frame = 0;
      Window.RedrawItem(*this);
    } else {
      Window.StartMorph(static_cast<UINT>(std::max(1, Data->AnimateInterval)));
    }
  } else if (Morphs()) {
    Window.StartMorph(20);
  } else {
    Window.RedrawItem(*this);
  }
}

// Runs when the item becomes current, by mouse or by keys. First, any sibling still marked as
// holding an open submenu loses that mark and redraws, so only one item per level looks open.
void TskSkinMenuItem::Enter(bool keyboard) {
  Active = true;
  if (Animates()) Frame = 0;
  for (auto& other : Window.Items)
    if (other.get() != this && other->SubMenuOpen) {
      other->SubMenuOpen = false;
      other->Changed();
    }
  // An item still marked as chosen by keys that is entered by the mouse is only redrawn; no item
  // action runs for it.
  if (KeyboardSelected && !keyboard) {
    Window.RedrawItem(*this);
  } else if (SubMenuOpen) {
    // Back from the submenu onto its item: only the submenu stays open.
    const int level = Window.Level();
    // Level is -1 once the window has left the engine's open list. Otherwise every level below the
    // item's own submenu closes (level+2 onward), and any item in that submenu that was holding a
    // deeper submenu is unmarked and redrawn.
    if (level >= 0) {
      Window.Engine.CloseFrom(level + 2);
      if (level + 1 < Window.Engine.LevelCount())
        for (auto& sub : Window.Engine.LevelAt(level + 1).Items)
          if (sub->SubMenuOpen) {
            sub->SubMenuOpen = false;
            sub->Changed();
          }
    }
  } else {
    // The normal entry: show the new state first, then hand over to the engine. For a leaf, the
    // engine closes deeper levels. For an item with sub-items entered by the mouse, it starts the
    // hover timer.
    Changed();
    Window.Engine.ItemAction(Window, *this, keyboard, false);
  }
  // The window's hint text follows the current item; it is assigned only when it differs.
  if (MenuItem.Hint != Window.HintText) Window.HintText = MenuItem.Hint;
}

void TskSkinMenuItem::Leave() {
  Active = false;
  // FrameCount+1 is one step past the last frame. The morph timer then counts Frame down to 0, so
  // the animation plays backwards.
  if (Animates()) Frame = Data->FrameCount + 1;  // runs back from the end
  KeyboardSelected = false;
  // An item whose submenu is still open keeps its highlighted look and is not redrawn as left.
  if (!SubMenuOpen) Changed();
  // A pending hover-timer open of this item's submenu is cancelled once the pointer has left the
  // item.
  if (Window.Engine.WaitingItem() == this) Window.Engine.ClearWaitingItem();
}

void TskSkinMenuItem::Click() {
  KeyboardSelected = false;
  // Clicks are ignored on disabled items, on separators and on items whose submenu is already
  // open. Any other click lets the engine run the command or open the submenu.
  if (!SubMenuOpen && MenuItem.Enabled && !MenuItem.IsSeparator()) Window.Engine.ItemAction(Window, *this, false, true);
}

// Each item paints into a buffer of exactly its own size at (0,0) and is copied to Rect. Draw
// therefore works on the window's DC as well as on the window's off-screen DC. An empty rectangle
// draws nothing.
void TskSkinMenuItem::Draw(HDC dc) {
  const int w = Rect.Width(), h = Rect.Height();
  if (w <= 0 || h <= 0) return;
  PixelBuffer pixels(w, h);
  if (Data)
    DrawSkinned(dc, pixels);
  else
    DrawPlain(dc, pixels);
}

// The plain look. A highlighted item gets a light bluish fill with a dark-blue outline. Otherwise
// the item shows a button-face mark column GlyphWidth wide beside a window-coloured text area.
void TskSkinMenuItem::DrawPlain(HDC dc, PixelBuffer& pixels) {
  const int w = pixels.Width, h = pixels.Height;
  const int g = Window.GlyphWidth;
  const bool highlighted = (Active || SubMenuOpen) && !MenuItem.IsSeparator();
  // Disabled items use the shadow colour, but a highlighted item is always drawn in window text.
  COLORREF text = MenuItem.Enabled ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_BTNSHADOW);
  if (highlighted) {
    FillPixels(pixels, {0, 0, w, h}, RGB(182, 189, 210));
    FramePixels(pixels, {0, 0, w, h}, RGB(0, 0, 128));
    text = GetSysColor(COLOR_WINDOWTEXT);
  } else {
    FillPixels(pixels, {0, 0, g, h}, GetSysColor(COLOR_BTNFACE));
    FillPixels(pixels, {g, 0, w, h}, GetSysColor(COLOR_WINDOW));
  }
  const bool title = MenuItem.IsTitle();
  if (MenuItem.IsSeparator()) {
    // A separator is a one-pixel shadow line across the text column, at half height.
    FillPixels(pixels, {g, h / 2, w, h / 2 + 1}, GetSysColor(COLOR_BTNSHADOW));
  } else if (title) {
    FillPixels(pixels, {0, 0, w, h}, GetSysColor(COLOR_BTNSHADOW));
  } else {
    // The arrow's left edge is 9 pixels in from the right edge. The text boxes end at w-21, so
    // captions and shortcuts stay clear of it.
    if (HasSubItems()) PutArrow(pixels, w - 9, h / 2, text);
    // Marks are tried in this order: an image (framed when checked), then the frame's own glyph
    // found by item name, then a check or radio glyph. Glyphs sit at x 5 and are centred
    // vertically: for h 23, y is (23-9)/2 = 7.
    const int glyph = TskSkinMenu::FrameGlyphOf(MenuItem.Name);
    if (const PixelBuffer* image = ItemImage(MenuItem)) {
      PutImage(pixels, *image, {0, 0, g, h}, MenuItem.Checked, GetSysColor(COLOR_BTNSHADOW));
    } else if (glyph != TskSkinMenu::kGlyphNone) {
      PutGlyph(pixels, glyph, 5, (h - 9) / 2, text);
    } else if (MenuItem.Checked) {
      PutGlyph(pixels, MenuItem.RadioItem ? kGlyphRadio : kGlyphCheck, 5, (h - 9) / 2, text);
    }
  }
  // The composed pixels become a DIB section selected into a memory DC, so GDI can draw text over
  // them. If the DIB cannot be made, the item is not drawn at all.
  TDibSection dib(pixels);
  if (!dib) return;
  UniqueMemoryDC mem(CreateCompatibleDC(dc));
  Selected bitmap(mem.Get(), dib.Handle());
  Selected font(mem.Get(), Window.Font());
  SetBkMode(mem.Get(), TRANSPARENT);
  // A title item is a shadow band with its caption, dashes removed, in the highlight colour.
  if (title) {
    SetTextColor(mem.Get(), GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawText16(mem.Get(), TitleText(MenuItem.Caption), {g + 2, 0, w - 21, h}, DT_LEFT);
  } else if (!MenuItem.IsSeparator()) {
    // An owner-draw callback replaces the caption and shortcut text. It receives the memory DC,
    // the highlighted state and the text area.
    if (MenuItem.OnDrawItem) {
      const TRect area{g + 2, 0, w - 21, h};
      MenuItem.OnDrawItem(mem.Get(), highlighted, area);
    } else {
      SetTextColor(mem.Get(), text);
      DrawText16(mem.Get(), MenuItem.Caption, {g + 2, 0, w - 21, h}, DT_LEFT);
      // The shortcut shares the caption's box, right-aligned. DT_NOPREFIX keeps any & in it
      // literal, while the caption is drawn without that flag.
      if (!MenuItem.ShortCut.empty())
        DrawText16(mem.Get(), MenuItem.ShortCut, {g + 2, 0, w - 21, h}, DT_RIGHT | DT_NOPREFIX);
    }
  }
  // The finished item reaches the target in one copy, so no half-drawn state is ever shown.
  BitBlt(dc, Rect.Left, Rect.Top, w, h, mem.Get(), 0, 0, SRCCOPY);
}

// The skinned look. The background comes from the skin picture; marks, the arrow and the text are
// then put on it in the skin's colours and rectangles.
void TskSkinMenuItem::DrawSkinned(HDC dc, PixelBuffer& pixels) {
  const TskDataSkinMenuItem& d = *Data;
  const int w = pixels.Width, h = pixels.Height;
  const bool highlighted = Active || SubMenuOpen;
  if (MenuItem.IsSeparator()) {
    // A separator is a divider composed to the item's width. When nothing is composed, the
    // function returns and the target keeps what was under the item.
    if (Picture) pixels = ComposeMenuDivider(*Picture, d, w);
    if (pixels.Empty()) return;
  } else if (Picture) {
    // A copy of the skin data carrying this item's rectangles, which are empty when the window has
    // no item picture.
    TskDataSkinMenuItem look = d;
    look.SkinRect = SkinRect_;
    look.ActiveSkinRect = ActiveSkinRect_;
    MenuItemLook state;
    state.active = highlighted;
    state.morph = MorphFactor;
    // The morph factor and the animation frame choose the blend between the normal and active
    // images. The window background and the item's place in the window are passed along with them.
    state.frame = Frame;
    state.inactiveBackground = Window.Background();
    state.itemOrigin = {Rect.Left, Rect.Top};
    if (!Animates()) state.frame = 0;
    PixelBuffer composed = ComposeMenuItem(*Picture, look, w, h, state, Window.EffectsEnabled());
    if (!composed.Empty()) pixels = std::move(composed);
  }
  // The text is drawn in the active colour when highlighted, otherwise in the normal or disabled
  // colour. imageColor is used for glyphs, arrows and image frames. It follows the text unless the
  // skin sets UseImageColor.
  COLORREF text = Color(highlighted ? d.ActiveFontColor : MenuItem.Enabled ? d.FontColor : d.UnEnabledFontColor);
  if (!MenuItem.Enabled && !highlighted) text = Color(d.UnEnabledFontColor);
  const COLORREF imageColor = d.UseImageColor ? Color(highlighted ? d.ActiveImageColor : d.ImageColor) : text;
  // The text area is worked out from the skin's TextRect against the item's skin rectangle (the
  // data's own when the item's is cleared), for this item's width w.
  const TRect area = SkinnedTextArea(d.TextRect, SkinRect_.IsEmpty() ? d.SkinRect : SkinRect_, w);
  // When the menu has no images, a fixed 16-pixel mark column is reserved.
  const int g = Window.HasImages ? Window.GlyphWidth : 16;
  const bool imageRect = !d.ImageRect.IsEmpty();
  // With an ImageRect in the skin, marks go there and text starts at the area's left edge. Without
  // one, the first g pixels of the area hold the mark. In both cases the right 16 pixels are kept
  // free for the submenu arrow.
  const TRect textBox{imageRect ? area.Left : area.Left + g, area.Top, area.Right - 16, area.Bottom};
  const TRect markPlace = imageRect ? d.ImageRect : TRect{area.Left, 0, area.Left + g, h};
  const bool title = MenuItem.IsTitle();
  if (!MenuItem.IsSeparator() && !title) {
    const int glyph = TskSkinMenu::FrameGlyphOf(MenuItem.Name);
    if (const PixelBuffer* image = ItemImage(MenuItem)) {
      // An image goes into ImageRect when the skin has one. Otherwise it goes into a box that
      // starts at area.Left+2, is as wide as the image and is as tall as the item.
      const TRect place = imageRect ? d.ImageRect : TRect{area.Left + 2, 0, area.Left + 2 + image->Width, h};
      PutImage(pixels, *image, place, MenuItem.Checked, imageColor);
    } else if (glyph != TskSkinMenu::kGlyphNone) {
      const TPoint at = PlaceCentered(markPlace, 9, 9);
      PutGlyph(pixels, glyph, at.X, at.Y, imageColor);
    } else if (MenuItem.Checked) {
      // Skin check and radio marks come from the picture, using the active rectangle when
      // highlighted. Whether a skin mark exists depends only on the normal rectangle. Without one,
      // or without a picture, a 9x9 glyph is centred in the mark place.
      const TRect skinMark = MenuItem.RadioItem ? (highlighted ? d.ActiveRadioImageRect : d.RadioImageRect)
                                                : (highlighted ? d.ActiveCheckImageRect : d.CheckImageRect);
      const bool hasSkinMark = MenuItem.RadioItem ? !d.RadioImageRect.IsEmpty() : !d.CheckImageRect.IsEmpty();
      if (hasSkinMark && Picture) {
        const TPoint at = PlaceCentered(markPlace, skinMark.Width(), skinMark.Height());
        DrawTransparent(*Picture, skinMark, pixels, at.X, at.Y);
      } else {
        const TPoint at = PlaceCentered(markPlace, 9, 9);
        PutGlyph(pixels, MenuItem.RadioItem ? kGlyphRadio : kGlyphCheck, at.X, at.Y, imageColor);
      }
    }
    if (HasSubItems()) {
      // The skin arrow is centred in a box running from its own width plus 5 pixels left of
      // area.Right up to area.Right. Without a skin arrow, the built-in one is drawn 9 pixels in
      // from the right.
      const TRect arrow = highlighted ? d.ActiveArrowImageRect : d.ArrowImageRect;
      if (!d.ArrowImageRect.IsEmpty() && Picture) {
        const TRect place{area.Right - arrow.Width() - 5, 0, area.Right, h};
        const TPoint at = PlaceCentered(place, arrow.Width(), arrow.Height());
        DrawTransparent(*Picture, arrow, pixels, at.X, at.Y);
      } else {
        PutArrow(pixels, area.Right - 9, h / 2, imageColor);
      }
    }
  }
  TDibSection dib(pixels);
  if (!dib) return;
  UniqueMemoryDC mem(CreateCompatibleDC(dc));
  Selected bitmap(mem.Get(), dib.Handle());
  Selected font(mem.Get(), Window.Font());
  SetBkMode(mem.Get(), TRANSPARENT);
  SetTextColor(mem.Get(), text);
  if (title) {
    DrawText16(mem.Get(), TitleText(MenuItem.Caption), {textBox.Left, textBox.Top, textBox.Right, textBox.Bottom},
               DT_LEFT);
  } else if (!MenuItem.IsSeparator()) {
    if (MenuItem.OnDrawItem) {
      MenuItem.OnDrawItem(mem.Get(), highlighted, textBox);
    } else {
      const RECT r{textBox.Left, textBox.Top, textBox.Right, textBox.Bottom};
      DrawText16(mem.Get(), MenuItem.Caption, r, DT_LEFT);
      if (!MenuItem.ShortCut.empty()) DrawText16(mem.Get(), MenuItem.ShortCut, r, DT_RIGHT | DT_NOPREFIX);
    }
  }
  BitBlt(dc, Rect.Left, Rect.Top, w, h, mem.Get(), 0, 0, SRCCOPY);
}

}  // namespace numbrook
