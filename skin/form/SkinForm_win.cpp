// TskSkinForm on Win32. The window procedure only dispatches; each message
// has one handler below. Frame pixels are composed off-screen by the portable
// code (FrameCompose, ActiveObjects) and blitted here.
#include "skin/form/SkinForm_win.h"

#include <windowsx.h>

#include <algorithm>

#include "platform/Layered_win.h"
#include "platform/Monitor_win.h"
#include "skin/data/EffectBmp_win.h"
#include "skin/data/ResourceStrData.h"
#include "skin/data/SkinData.h"
#include "skin/form/PixelOps.h"
#include "skin/form/Region_win.h"

namespace numbrook {
namespace {

// The property name under which the constructor stores `this` on the window. FromWindow reads it
// back, which is how the static WindowProc finds the component for each message.
constexpr wchar_t kProp[] = L"Numbrook.TskSkinForm";
// Timer ids of the frame, away from the small ids a form's own timers use
// (the calculator's pointer-hiding timer is 1 on the same window).
constexpr UINT_PTR kHoverTimer = 0x4E42, kMorphTimer = 0x4E43, kAnimationTimer = 0x4E44, kFadeTimer = 0x4E45;

// TRect and RECT list their edges in the same order (left, top, right, bottom), so the copy is
// field for field.
TRect FromRECT(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// GetSystemMetrics returns 0 when it cannot answer, so each zero small-icon dimension falls back
// to the caption-button size for that axis.
TPoint SmallIconSize() {
  int cx = GetSystemMetrics(SM_CXSMICON), cy = GetSystemMetrics(SM_CYSMICON);
  if (cx == 0) cx = GetSystemMetrics(SM_CXSIZE);
  if (cy == 0) cy = GetSystemMetrics(SM_CYSIZE);
  return {cx, cy};
}

// Draws the pixels scaled into `to` of dc.
void StretchBlitPixels(HDC dc, const TRect& to, const PixelBuffer& pixels) {
  // An empty buffer or target has nothing to draw. StretchDIBits is never reached with a
  // zero-sized source or destination.
  if (pixels.Empty() || to.IsEmpty()) return;
  BITMAPINFO info{};
  // The header describes the buffer at its own size, so the whole buffer is the source rectangle
  // and only `to` sets the scale.
  info.bmiHeader = TopDown24Header(pixels.Width, pixels.Height);
  StretchDIBits(dc, to.Left, to.Top, to.Width(), to.Height(), 0, 0, pixels.Width, pixels.Height, pixels.Data.data(),
                &info, DIB_RGB_COLORS, SRCCOPY);
}

// GetWindowTextW copies at most n characters plus the terminator into the n + 1 slots. Resizing to
// its return value drops the terminator and also shortens the string if the text got shorter
// between the two calls. The element-by-element copy into u16string works because wchar_t is 16
// bits on Windows.
std::u16string WindowText(HWND w) {
  const int n = GetWindowTextLengthW(w);
  std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(w, text.data(), n + 1)));
  return std::u16string(text.begin(), text.end());
}

}  // namespace

// --- attachment --------------------------------------------------------------------

TskSkinForm::TskSkinForm(HWND form, TskSkinData* data, const BorderIcons& icons)
    : form_(form),
      skinData_(data),
      icons_(icons),
      hoverTimer_(form, kHoverTimer, 50),
      morphTimer_(form, kMorphTimer, 25),
      animationTimer_(form, kAnimationTimer, 25),
      fadeTimer_(form, kFadeTimer, 1) {
  // The property has to be in place before the procedure is swapped. From the next message on,
  // WindowProc looks it up, and without it every message would fall through to DefWindowProcW.
  SetPropW(form_, kProp, this);
  // No system caption buttons: Windows must neither draw nor act on them.
  const LONG_PTR style = GetWindowLongPtrW(form_, GWL_STYLE);
  SetWindowLongPtrW(form_, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  // SetWindowLongPtrW returns the previous procedure. CallSaved forwards to it, so the form's own
  // handling keeps running underneath the frame code.
  savedProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(form_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TskSkinForm::WindowProc)));
  // The window may already be active, and its WM_NCACTIVATE may already have passed, so the
  // starting state is read directly.
  active_ = GetActiveWindow() == form_;
  // Without skin data, skinned_ keeps whatever value it already had.
  if (skinData_) skinned_ = skinData_->SkinnableForm();
  // The window already exists: RebuildFrame's frame change makes Windows ask
  // our procedure for the client area instead of recreating the handle.
  RebuildFrame();
}

TskSkinForm::~TskSkinForm() {
  // Both object lists are emptied while the window is still subclassed and this component is still
  // whole.
  objects_.clear();
  defaultButtons_.clear();
  if (IsWindow(form_)) {
    // The saved procedure is put back only if ours is still the current one. If something
    // subclassed the window after us, writing savedProc_ would cut that procedure out.
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(form_, GWLP_WNDPROC)) == &TskSkinForm::WindowProc)
      SetWindowLongPtrW(form_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(savedProc_));
    RemovePropW(form_, kProp);
  }
}

// Windows that carry no component have no property, and GetPropW then returns null. WindowProc
// relies on that null.
TskSkinForm* TskSkinForm::FromWindow(HWND form) { return static_cast<TskSkinForm*>(GetPropW(form, kProp)); }

void TskSkinForm::OwnedByWindow(std::unique_ptr<Companion> companion) {
  companion_ = std::move(companion);
  // From here on the component deletes itself in OnNcDestroy. The companion lives exactly as long
  // as the component does.
  ownedByWindow_ = true;
}

void TskSkinForm::SetSkinData(TskSkinData* data) {
  skinData_ = data;
  // With null data, skinned_ is left unchanged. RebuildFrame then finds skinLoaded_ false and
  // falls back to the default frame.
  if (data) skinned_ = data->SkinnableForm();
  RebuildFrame();
}

void TskSkinForm::SetBorderIcons(const BorderIcons& icons) {
  icons_ = icons;
  // Both lists are updated, so the skinned frame and the default frame each match the new icons,
  // whichever of them is showing.
  ApplyBorderIcons(objects_, icons_, HideCaptionButtons, DisableSystemMenu);
  ApplyBorderIcons(defaultButtons_, icons_, HideCaptionButtons, DisableSystemMenu);
  SendNcPaint();
}

void TskSkinForm::SetShowIcon(bool on) {
  showIcon_ = on;
  SendNcPaint();
}

// --- window procedure ----------------------------------------------------------------

LRESULT CALLBACK TskSkinForm::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TskSkinForm* self = FromWindow(window);
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  return self->Dispatch(message, wParam, lParam);
}

bool TskSkinForm::IsNonClientMessage(UINT m) const {
  // The range from WM_NCMOUSEMOVE to WM_NCMBUTTONDBLCLK covers the nonclient mouse-move,
  // button-down, button-up and double-click messages.
  return m == WM_NCCALCSIZE || m == WM_NCPAINT || m == WM_NCHITTEST || m == WM_NCACTIVATE ||
         (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK);
}

// Routing runs in two passes. The first closes any open skin menu on messages that move, resize,
// activate or click the window. The second sends each message to its handler, and anything
// unlisted goes to the saved procedure.
LRESULT TskSkinForm::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOVE:
    case WM_SIZE:
    case WM_ACTIVATE:
    case WM_KILLFOCUS:
    case WM_CANCELMODE:
    case WM_MOUSEACTIVATE:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_PARENTNOTIFY:
      if (menus_) menus_->CloseMenus();
      break;
    default: break;
  }
  // An unskinned form leaves every nonclient message to Windows. Sizing, timers and the private
  // skin messages still reach the handlers below.
  if (!skinned_ && IsNonClientMessage(message)) return CallSaved(message, wParam, lParam);
  switch (message) {
    case WM_NCCALCSIZE: return OnNcCalcSize(wParam, lParam);
    case WM_NCPAINT: return OnNcPaint(wParam, lParam);
    case WM_ERASEBKGND: return OnEraseBkgnd(wParam);
    case WM_SIZE: return OnSize(wParam, lParam);
    case WM_SIZING: return OnSizing(wParam, lParam);
    case WM_ENTERSIZEMOVE: return OnEnterSizeMove(wParam, lParam);
    case WM_EXITSIZEMOVE: return OnExitSizeMove(wParam, lParam);
    case WM_MOVING: return OnMoving(wParam, lParam);
    case WM_GETMINMAXINFO: return OnGetMinMaxInfo(wParam, lParam);
    case WM_DISPLAYCHANGE: return OnDisplayChange(wParam, lParam);
    case WM_NCHITTEST: return OnNcHitTest(wParam, lParam);
    case WM_SETCURSOR: return OnSetCursor(wParam, lParam);
    case WM_NCMOUSEMOVE: return OnNcMouseMove(wParam, lParam);
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK: return OnNcButtonDown(message, wParam, lParam);
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONUP: return OnNcButtonUp(message, wParam, lParam);
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: return OnButtonUp(message, wParam, lParam);
    case WM_NCACTIVATE: return OnNcActivate(wParam, lParam);
    case WM_ACTIVATE: return OnActivateMessage(wParam, lParam);
    case WM_SETTEXT: return OnSetText(wParam, lParam);
    case WM_SHOWWINDOW: return OnShowWindow(wParam, lParam);
    case WM_TIMER: return OnTimer(wParam, lParam);
    case WM_SYSCOMMAND: return OnSysCommand(wParam, lParam);
    case WM_SYNCPAINT: return OnSyncPaint(wParam, lParam);
    case WM_DESTROY: return OnDestroy(wParam, lParam);
    case WM_NCDESTROY: return OnNcDestroy(wParam, lParam);
    case SkinDataBeforeChange: return OnSkinDataBeforeChange(wParam);
    case SkinDataChange: return OnSkinDataChange(wParam);
    case SkinDataAfterChange: return 0;
    case ResourceStrDataChange: return 0;  // hints are not shown on this frame
    case SkinnableFormChange: return OnSkinnableFormChange(wParam);
    case kSkinMenusClosed: EndMenuState(); return 0;
    case kSkinQueryMessage:
    case kSkinPaintMessage:
    case kSkinPaintMessage2: return OnSkinPaintQuery(message, wParam, lParam);
    default: return CallSaved(message, wParam, lParam);
  }
}

// --- frame: client area, paint, region ---------------------------------------------

bool TskSkinForm::BorderStyleNone() const {
  // A window with none of these four styles has no frame. Every frame handler then defers to
  // Windows and paints nothing.
  return (GetWindowLongPtrW(form_, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME | WS_BORDER | WS_DLGFRAME)) == 0;
}

// AlwaysResize makes the frame resizable even without WS_THICKFRAME.
bool TskSkinForm::Resizable() const { return AlwaysResize || (GetWindowLongPtrW(form_, GWL_STYLE) & WS_THICKFRAME); }

LRESULT TskSkinForm::OnNcCalcSize(WPARAM wParam, LPARAM lParam) {
  if (BorderStyleNone()) return CallSaved(WM_NCCALCSIZE, wParam, lParam);
  // When wParam is TRUE, lParam points to NCCALCSIZE_PARAMS, whose rgrc[0] holds the proposed
  // window rectangle. When it is FALSE, lParam is a single RECT. In both cases the client
  // rectangle is written back into that same RECT.
  RECT* r = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
  const TRect window = FromRECT(*r);
  TRect client;
  if (skinLoaded_) {
    // geometry_ is refreshed from frameSize_ here, so the paint that follows the frame change
    // finds it current.
    ComputeFrameGeometry();
    client = FrameClientArea(skin_, window);
  } else {
    client = DefaultFrameClientArea(window, kDefaultCaptionHeight);
  }
  *r = {client.Left, client.Top, client.Right, client.Bottom};
  // Returning 0 keeps the old client content aligned to the top-left of the new client area.
  return 0;
}

LRESULT TskSkinForm::OnNcPaint(WPARAM, LPARAM) {
  // A hidden window is sent WM_NCPAINT too (by every move during start-up);
  // showing it sends another, so painting before that is wasted work.
  if (!IsWindowVisible(form_)) return 0;
  if (!BorderStyleNone()) PaintFrame(nullptr);
  return 0;
}

// frameSize_ is the whole window, frame included, in pixels.
void TskSkinForm::RefreshFrameSize() {
  RECT r;
  GetWindowRect(form_, &r);
  frameSize_ = {r.right - r.left, r.bottom - r.top};
}

void TskSkinForm::ComputeFrameGeometry() {
  // {0, 0} means the size has never been measured, so it is read from the window before any layout
  // is done.
  if (frameSize_.X == 0 && frameSize_.Y == 0) RefreshFrameSize();
  if (!skinLoaded_) return;
  geometry_ = numbrook::ComputeFrameGeometry(skin_, frameSize_.X, frameSize_.Y);
}

void TskSkinForm::LayoutSkinObjects() {
  // The objects' rectangles are copied out, laid out by the portable code, and copied back. The
  // layout code therefore only ever sees plain boxes.
  std::vector<FrameObjectBox> boxes = ObjectBoxes(objects_);
  numbrook::LayoutSkinObjects(boxes, skin_, geometry_, showIcon_, SmallIconSize());
  TakeObjectRects(objects_, boxes);
}

void TskSkinForm::LayoutDefaultFrame() {
  std::vector<FrameObjectBox> boxes = ObjectBoxes(defaultButtons_);
  // The returned caption area is what HitTestDefaultFrame later treats as the caption.
  defaultCaptionArea_ =
      LayoutDefaultButtons(boxes, frameSize_.X, kDefaultButtonSize, kDefaultCaptionHeight, showIcon_, SmallIconSize());
  TakeObjectRects(defaultButtons_, boxes);
}

// Collects everything the frame objects read while they draw. It must run before any Draw call, so
// that caption text, icon and window state match the current window.
void TskSkinForm::RefreshPaintState() {
  ObjectPaintState& s = paintState_;
  s.skinLoaded = skinLoaded_;
  s.frameActive = active_;
  // Without skin data, effects count as enabled, the inactive effect is gray scale and the
  // resource character set is -1.
  s.effectsEnabled = skinData_ ? skinData_->EnableSkinEffects() : true;
  s.maximized = state_ == SkinWindowState::Maximized;
  s.minimized = state_ == SkinWindowState::Minimized;
  s.rolledUp = rolledUp_;
  s.showIcon = showIcon_;
  s.buttonsOffset = skin_.buttonsOffset;
  s.skinLeftTop = skin_.leftTop;
  s.skinRightTop = skin_.rightTop;
  s.autoRenderingInactiveImage = skinData_ && skinData_->AutoRenderingInActiveImage;
  s.inactiveEffect = skinData_ ? skinData_->InActiveEffect : ieGrayScale;
  s.caption = WindowText(form_);
  s.defaultCaptionFont = DefCaptionFont;
  s.resourceCharSet = skinData_ && skinData_->ResourceStrData() ? skinData_->ResourceStrData()->CharSet : -1;
  s.colors = ResolveSystemColor;
  s.text = &textPainter_;
  textPainter_.rightToLeft = (GetWindowLongPtrW(form_, GWL_EXSTYLE) & WS_EX_RTLREADING) != 0;
  if (showIcon_) {
    const TPoint size = SmallIconSize();
    // The icon is rendered again only when the system small-icon size differs from the size of the
    // cached picture. Otherwise the cached pixels are reused.
    if (smallIcon_.Width != size.X || smallIcon_.Height != size.Y) {
      // The icon is looked up in this order: the window's own small icon, then the class small
      // icon, then the stock application icon.
      HICON icon = reinterpret_cast<HICON>(SendMessageW(form_, WM_GETICON, ICON_SMALL, 0));
      if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrW(form_, GCLP_HICONSM));
      if (!icon) icon = LoadIconW(nullptr, IDI_APPLICATION);
      PixelBuffer face(size.X, size.Y);
      TDibSection dib(face);
      UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
      if (dib && dc) {
        Selected bitmap(dc.Get(), dib.Handle());
        RECT all{0, 0, size.X, size.Y};
        // The 24-bit buffer has no alpha channel. Filling with the button-face colour first gives
        // the icon's transparent pixels that colour.
        FillRect(dc.Get(), &all, GetSysColorBrush(COLOR_BTNFACE));
        DrawIconEx(dc.Get(), 0, 0, icon, size.X, size.Y, 0, nullptr, DI_NORMAL);
        // GdiFlush makes sure GDI has finished drawing into the DIB section before its bits are
        // read.
        GdiFlush();
        std::copy_n(static_cast<const std::uint8_t*>(dib.Bits()), face.Data.size(), face.Data.data());
      }
      // If the DIB or the DC could not be created, the buffer is stored as it was constructed, at
      // the current size, so the next refresh does not try again.
      smallIcon_ = std::move(face);
    }
    s.smallIcon = &smallIcon_;
  } else {
    s.smallIcon = nullptr;
  }
}

void TskSkinForm::PaintFrame(HDC dc) {
  if (!skinLoaded_) {
    PaintDefaultFrame(dc);
    return;
  }
  if (frameSize_.X == 0 && frameSize_.Y == 0) RefreshFrameSize();
  const int w = frameSize_.X, h = frameSize_.Y;
  // A frame smaller than the skin's minimum gets no paint at all.
  if (w < MinFrameWidth() || h < MinFrameHeight()) return;
  ComputeFrameGeometry();
  LayoutSkinObjects();
  RefreshPaintState();
  const FrameLook look{skinData_->AutoRenderingInActiveImage, skinData_->InActiveEffect};
  // The composed bands are kept in lastBands_. RepaintObject patches single objects into them
  // without composing the whole frame again.
  lastBands_ = ComposeFrame(pictures_, skin_, geometry_, objects_, active_, look);
  // A window DC is opened only when the caller gave no DC. A null target then ends the paint.
  WindowDC own(dc ? nullptr : form_);
  HDC target = dc ? dc : own.Get();
  if (!target) return;
  // SavedDC restores the caller's clip region after the client rectangle is excluded below.
  SavedDC saved(target);
  const TRect& cr = geometry_.FrameClientRect;
  // The pad is never painted over, whatever the bands hold.
  if (cr.Top < cr.Bottom) ExcludeClipRect(target, cr.Left, cr.Top, cr.Right, cr.Bottom);
  // The bands are laid out as follows. The top band sits at the origin. The left and right bands
  // start under it, the right one flush with the right edge. The bottom band ends at the bottom
  // edge. For example, with w=300, h=200, t=30, r=6 and b=8, the bands go to (0,0), (0,30),
  // (294,30) and (0,192).
  const int t = skin_.TopBand(), b = skin_.BottomBand(), r = skin_.RightBand();
  BlitPixels(target, 0, 0, lastBands_.top);
  BlitPixels(target, 0, t, lastBands_.left);
  BlitPixels(target, w - r, t, lastBands_.right);
  BlitPixels(target, 0, h - b, lastBands_.bottom);
  ++framePaints_;
}

void TskSkinForm::PaintDefaultFrame(HDC dc) {
  // Nothing is drawn while any skin change is in progress. The objects may be torn down at that
  // moment, and the next rebuild repaints anyway.
  if (!skinned_ || BorderStyleNone() || frameSkinChanging_ || (skinData_ && skinData_->SkinChanging())) return;
  // The six standard buttons are created once, on the first default-frame paint, and get the
  // current border icons.
  if (defaultButtons_.empty()) {
    const std::pair<const char*, TStdCommand> kButtons[] = {
        {"closebutton", cmClose},   {"maxbutton", cmMaximize},    {"minbutton", cmMinimize},
        {"rollupbutton", cmRollUp}, {"sysmenubutton", cmSysMenu}, {"traybutton", cmMinimizeToTray}};
    for (const auto& b : kButtons)
      defaultButtons_.push_back(std::make_unique<TskSkinStdButtonObject>(*this, b.first, b.second, pictures_));
    ApplyBorderIcons(defaultButtons_, icons_, HideCaptionButtons, DisableSystemMenu);
  }
  // The size is always measured afresh here. The default frame has no geometry to fall back on.
  RefreshFrameSize();
  const int w = frameSize_.X, h = frameSize_.Y;
  LayoutDefaultFrame();
  RefreshPaintState();
  const PixelBuffer caption = ComposeDefaultCaption(w, defaultCaptionArea_, defaultButtons_, paintState_,
                                                    active_ ? DefCaptionFont : DefInActiveCaptionFont,
                                                    active_ ? DefCaptionFontColor : DefInActiveCaptionFontColor);
  lastBands_ = ComposeDefaultFrame(w, h, caption, ResolveSystemColor);
  WindowDC own(dc ? nullptr : form_);
  HDC target = dc ? dc : own.Get();
  if (!target) return;
  SavedDC saved(target);
  // The default frame is a 3-pixel border below a caption of kDefaultCaptionHeight. Everything
  // inside that is client area and is clipped away.
  ExcludeClipRect(target, 3, kDefaultCaptionHeight + 3, w - 3, h - 3);
  BlitPixels(target, 0, 0, lastBands_.top);
  BlitPixels(target, 0, kDefaultCaptionHeight + 3, lastBands_.left);
  BlitPixels(target, w - 3, kDefaultCaptionHeight + 3, lastBands_.right);
  BlitPixels(target, 0, h - 3, lastBands_.bottom);
  ++framePaints_;
}

void TskSkinForm::RepaintObject(TskActiveSkinObject& o) {
  // Redraws one object into the cached band behind it and blits only that object's rectangle.
  // Borderless and hidden windows are skipped.
  if (BorderStyleNone() || !IsWindowVisible(form_)) return;
  const TRect r = o.ObjectRect;
  PixelBuffer box(r.Width(), r.Height());
  if (box.Empty()) return;
  // What the last paint put behind the object: buttons cover their box, a
  // caption's text lands on its band as in a full paint.
  const bool bottom = skinLoaded_ && r.Bottom > geometry_.FrameClientRect.Top;
  PixelBuffer& band = bottom ? lastBands_.bottom : lastBands_.top;
  // Bottom-band rows are counted from oy. For example, an object at window y 290, with oy 280,
  // reads and writes band rows 10 and below.
  const int oy = bottom ? geometry_.FrameClientRect.Bottom : 0;
  CopyPixels(band, {r.Left, r.Top - oy, r.Right, r.Bottom - oy}, box, 0, 0);
  RefreshPaintState();
  o.Draw(box, {r.Left, r.Top}, true);
  // The result also goes back into the band, so a later repaint of a neighbouring object, or a
  // partial redraw, starts from the current look.
  CopyPixels(box, {0, 0, box.Width, box.Height}, band, r.Left, r.Top - oy);
  WindowDC dc(form_);
  if (dc.Get()) BlitPixels(dc.Get(), r.Left, r.Top, box);
}

TskSkinForm::RegionKey TskSkinForm::CurrentRegionKey() const {
  // The key records everything the region depends on: size, whether a region applies at all, and
  // whether a mask shapes it. Equal keys mean the region would come out the same.
  RegionKey key;
  key.size = frameSize_;
  key.skinned = skinned_ && !BorderStyleNone();
  key.shaped = skinLoaded_ && !pictures_.mask.Empty();
  return key;
}

bool TskSkinForm::RegionCurrent(TPoint size) const {
  RegionKey key = CurrentRegionKey();
  // Callers can check a size the window does not have yet, for example the size it has just been
  // shown at.
  key.size = size;
  return regionKey_ == key;
}

void TskSkinForm::BuildWindowRegion() {
  // The same shape again would only make Windows recompute and repaint the
  // frame (start-up sends several WM_SIZEs of one size).
  if (RegionCurrent(frameSize_)) return;
  regionKey_ = CurrentRegionKey();
  if (!skinned_ || BorderStyleNone()) {
    // A null region gives back the plain rectangular window.
    SetWindowRgn(form_, nullptr, TRUE);
    maskStrips_ = {};
    hasMask_ = false;
    return;
  }
  ++regionBuilds_;
  const int w = frameSize_.X, h = frameSize_.Y;
  std::vector<TRect> rects;
  if (!skinLoaded_ || pictures_.mask.Empty()) {
    maskStrips_ = {};
    hasMask_ = false;
    // A skinned frame without a mask gets a single rectangle that covers the whole window.
    rects.push_back({0, 0, w, h});
  } else {
    maskStrips_ = BuildMaskStrips(pictures_.mask, skin_, geometry_);
    hasMask_ = true;
    rects = WindowRegionRects(maskStrips_, geometry_);
  }
  // The bounds are always the full window rectangle, whatever shape the rectangles make.
  UniqueRegion region = RegionFromRects(rects, {0, 0, w, h});
  // After a successful SetWindowRgn the system owns the region: it must not
  // be deleted (nor the previous one, which the system frees itself).
  if (region && SetWindowRgn(form_, region.Get(), TRUE)) region.Release();
}

// Measures the window again and brings geometry, object layout and region up to the new size.
// Frames below the skin minimum are left as they are.
void TskSkinForm::UpdateFrame() {
  RefreshFrameSize();
  const int w = frameSize_.X, h = frameSize_.Y;
  if (skinLoaded_ && skinned_) {
    if (w >= MinFrameWidth() && h >= MinFrameHeight()) {
      ComputeFrameGeometry();
      LayoutSkinObjects();
      BuildWindowRegion();
      if (!hasMask_ && pictures_.mask.Empty()) SendNcPaint();
      // A stretched client background depends on the client size. The whole client area is
      // invalidated, and each direct child window is sent kSkinStretchChild.
      if (skinData_->StretchEffect) {
        InvalidateRect(form_, nullptr, TRUE);
        for (HWND child = GetWindow(form_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
          SendMessageW(child, kSkinStretchChild, 0, 0);
      }
    }
  } else if (skinned_) {
    BuildWindowRegion();
    SendNcPaint();
  }
}

void TskSkinForm::RebuildFrame() {
  regionKey_ = {};  // the skin (or its absence) changes the shape at any size
  // The indices are reset because objects_ is about to be rebuilt, and the old indices would name
  // the wrong objects.
  hot_ = previousHot_ = pressed_ = -1;
  skinLoaded_ = skinData_ && !skinData_->Empty();
  if (skinLoaded_ && skinned_) {
    skin_ = FrameSkinFromData(*skinData_);
    pictures_ = FramePicturesFromData(*skinData_);
    objects_ = BuildSkinObjects(*this, *skinData_, pictures_);
    ApplyBorderIcons(objects_, icons_, HideCaptionButtons, DisableSystemMenu);
  } else {
    objects_.clear();
    if (!skinLoaded_) skin_ = FrameSkin{};
    RefreshFrameSize();
    BuildWindowRegion();
  }
  const LONG_PTR style = GetWindowLongPtrW(form_, GWL_STYLE);
  LONG_PTR icons = 0;
  // Skinned forms keep the three caption-button styles cleared, as the constructor does. Unskinned
  // forms get them back from the border icons, so Windows draws its own buttons.
  if (!skinned_) {
    if (!HideCaptionButtons) icons |= WS_SYSMENU;
    if (icons_.minimize) icons |= WS_MINIMIZEBOX;
    if (icons_.maximize) icons |= WS_MAXIMIZEBOX;
  }
  const LONG_PTR next = (style & ~static_cast<LONG_PTR>(WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) | icons;
  if (next != style) SetWindowLongPtrW(form_, GWL_STYLE, next);

  rebuildingFrame_ = true;
  RefreshFrameSize();
  const int w = frameSize_.X, h = frameSize_.Y, minW = MinFrameWidth(), minH = MinFrameHeight();
  const bool minimized = state_ == SkinWindowState::Minimized;
  // Each dimension grows only as far as the minimum requires. For example, 120x80 with a minimum
  // of 160x40 becomes 160x80.
  if (w < minW || h < minH)
    SetWindowSize(std::max(w, minW), std::max(h, minH));
  else  // the client area depends on the skin: Windows asks for it again
    SetWindowPos(form_, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RefreshFrameSize();
  // A rolled-up or minimised window is exactly the minimum frame height tall. A minimised one is
  // also exactly the minimum width.
  if ((rolledUp_ || minimized) && frameSize_.Y != MinFrameHeight()) SetWindowSize(frameSize_.X, MinFrameHeight());
  if (minimized && frameSize_.X != MinFrameWidth()) SetWindowSize(MinFrameWidth(), MinFrameHeight());
  // A frame change that keeps the client size sends no WM_SIZE; the region
  // is built here then, and is not built twice when one came.
  UpdateFrame();
  InvalidateRect(form_, nullptr, TRUE);
  UpdateCaptionActive(true);
  hoverTimer_.Start();
  rebuildingFrame_ = false;
  if (!rolledUp_) {
    RECT c;
    GetClientRect(form_, &c);
    // A nonzero ClientWidth or ClientHeight fixes that client dimension, and the frame grows by
    // the difference. For example, frame width 400, client width 380 and ClientWidth 500 give 400
    // + 500 - 380 = 520.
    if (ClientWidth > 0 || ClientHeight > 0) {
      const int cw = ClientWidth > 0 ? ClientWidth : c.right, ch = ClientHeight > 0 ? ClientHeight : c.bottom;
      SetWindowSize(frameSize_.X + cw - c.right, frameSize_.Y + ch - c.bottom);
    }
  }
}

void TskSkinForm::SetWindowSize(int width, int height) {
  SetWindowPos(form_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TskSkinForm::NudgeWidth() {
  RECT r;
  GetWindowRect(form_, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  // Two size changes make Windows recompute the client area and the frame
  // without changing the final size.
  SetWindowSize(w - 1 < MinFrameWidth() ? w + 1 : w - 1, h);
  SetWindowSize(w, h);
}

LRESULT TskSkinForm::OnEraseBkgnd(WPARAM wParam) {
  PaintClientBackground(reinterpret_cast<HDC>(wParam));
  // Returning nonzero tells Windows the background has been erased.
  return 1;
}

void TskSkinForm::PaintClientBackground(HDC dc) {
  RECT rc;
  GetClientRect(form_, &rc);
  const PixelBuffer* tileSource = nullptr;
  TRect tileRect;
  // The background is chosen in this order. With BGPictureIndex -1, the skin's client rectangle of
  // the main picture is tiled. With an index in range, that whole picture is tiled. Anything else,
  // including an empty source, falls back to the button-face colour.
  if (skinLoaded_ && skinData_->BGPictureIndex == -1 && !skin_.clientRect.IsEmpty()) {
    tileSource = &pictures_.picture;
    tileRect = skin_.clientRect;
  } else if (skinLoaded_ && skinData_->BGPictureIndex >= 0 &&
             skinData_->BGPictureIndex < static_cast<int32_t>(pictures_.activePictures.size())) {
    tileSource = &pictures_.activePictures[static_cast<std::size_t>(skinData_->BGPictureIndex)];
    tileRect = {0, 0, tileSource->Width, tileSource->Height};
  }
  if (!tileSource || tileSource->Empty()) {
    FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
    return;
  }
  // The tile is copied out, so ClientBackgroundTiles only deals with its dimensions. Each
  // rectangle it returns gets the tile stretched into it.
  PixelBuffer tile(tileRect.Width(), tileRect.Height());
  CopyPixels(*tileSource, tileRect, tile, 0, 0);
  for (const TRect& to : ClientBackgroundTiles(tile.Width, tile.Height, rc.right, rc.bottom, skinData_->StretchEffect,
                                               skinData_->StretchType))
    StretchBlitPixels(dc, to, tile);
}

// --- sizes -----------------------------------------------------------------------------

SizeLimitInputs TskSkinForm::LimitInputs() const {
  // Gathers everything the portable size limits depend on. MinFrameWidth and MinFrameHeight gather
  // it again on every call, so they always reflect the current roll-up and minimise state.
  SizeLimitInputs in;
  in.skinLoaded = skinLoaded_;
  in.pictureWidth = skin_.pictureWidth;
  in.pictureHeight = skin_.pictureHeight;
  in.clientRectHeight = skin_.clientRect.Height();
  in.formMinWidth = skinData_ ? skinData_->FormMinWidth : 0;
  in.minWidth = MinWidth;
  in.minHeight = MinHeight;
  in.defaultCaptionHeight = kDefaultCaptionHeight;
  in.rolledUp = rolledUp_;
  in.minimized = state_ == SkinWindowState::Minimized;
  return in;
}

int TskSkinForm::MinFrameWidth() const { return numbrook::MinFrameWidth(LimitInputs()); }
int TskSkinForm::MinFrameHeight() const { return numbrook::MinFrameHeight(LimitInputs()); }

TRect TskSkinForm::WorkArea(bool wholeMonitor) const { return FromRECT(MonitorArea(form_, wholeMonitor)); }

int TskSkinForm::MaxFrameWidth() const {
  // MaximizeOnFullScreen measures against the whole monitor instead of the work area.
  const int w = WorkArea(MaximizeOnFullScreen).Width();
  // A MaxWidth of 0 means no limit other than the area. For example, an area 1920 wide with
  // MaxWidth 800 gives 800.
  return MaxWidth != 0 ? std::min(w, MaxWidth) : w;
}

int TskSkinForm::MaxFrameHeight() const {
  const int h = WorkArea(MaximizeOnFullScreen).Height();
  return MaxHeight != 0 ? std::min(h, MaxHeight) : h;
}

LRESULT TskSkinForm::OnGetMinMaxInfo(WPARAM wParam, LPARAM lParam) {
  auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
  info->ptMinTrackSize = {MinFrameWidth(), MinFrameHeight()};
  info->ptMaxTrackSize = {MaxFrameWidth(), MaxFrameHeight()};
  // The skin's limits are written before the saved procedure runs, so the form's own handler can
  // still change them.
  return CallSaved(WM_GETMINMAXINFO, wParam, lParam);
}

LRESULT TskSkinForm::OnSize(WPARAM wParam, LPARAM lParam) {
  // The form's handler sees the new size before the frame is rebuilt around it.
  const LRESULT result = CallSaved(WM_SIZE, wParam, lParam);
  if (wParam == SIZE_MINIMIZED) return result;  // an iconic window has no frame to build
  RECT r;
  GetWindowRect(form_, &r);
  const TPoint size{r.right - r.left, r.bottom - r.top};
  // During a full-drag loop WM_SIZING did the work, unless the system
  // settled on another size than the one it proposed.
  if (!(inSizeMove_ && fullDrag_ && size == frameSize_)) UpdateFrame();
  // A window blended at partial alpha gets its frame invalidated again after every size change.
  if (alphaBlend_ && alphaBlendValue_ != 255) RedrawWindow(form_, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  return result;
}

LRESULT TskSkinForm::OnSizing(WPARAM wParam, LPARAM lParam) {
  if (!(inSizeMove_ && fullDrag_)) return CallSaved(WM_SIZING, wParam, lParam);
  // Snapping state belongs to moves, so each resize step starts with it cleared.
  magnetic_ = {};
  const LRESULT result = CallSaved(WM_SIZING, wParam, lParam);
  const RECT* r = reinterpret_cast<const RECT*>(lParam);
  RECT now;
  GetWindowRect(form_, &now);
  // The size comes from the proposed rectangle, not from the window, which still has its old size
  // at this point.
  frameSize_ = {r->right - r->left, r->bottom - r->top};
  if (!skinLoaded_) {
    BuildWindowRegion();
  } else if (frameSize_.X >= MinFrameWidth() && frameSize_.Y >= MinFrameHeight() &&
             (frameSize_.X != now.right - now.left || frameSize_.Y != now.bottom - now.top)) {
    // The shape follows the drag before Windows resizes the window.
    ComputeFrameGeometry();
    LayoutSkinObjects();
    BuildWindowRegion();
  }
  return result;
}

LRESULT TskSkinForm::OnEnterSizeMove(WPARAM wParam, LPARAM lParam) {
  GetCursorPos(&sizeMoveCursor_);
  ResetObjectsHover();
  hoverTimer_.Stop();
  hot_ = pressed_ = -1;
  inSizeMove_ = true;
  // Marking no press here is what OnNcButtonDown checks to see whether Windows ran a move or size
  // loop inside its call.
  pressedHitCode_ = -1;  // a loop ran: the button-down that started it ends here
  BOOL full = FALSE;
  SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &full, 0);
  // This is the system's "show window contents while dragging" setting. Without it, OnSizing does
  // nothing extra and OnSize rebuilds once, at the end.
  fullDrag_ = full != FALSE;
  return CallSaved(WM_ENTERSIZEMOVE, wParam, lParam);
}

LRESULT TskSkinForm::OnExitSizeMove(WPARAM wParam, LPARAM lParam) {
  hoverTimer_.Stop();
  hot_ = previousHot_ = pressed_ = -1;
  inSizeMove_ = false;
  const LRESULT result = CallSaved(WM_EXITSIZEMOVE, wParam, lParam);
  // The frame is painted once after the loop, with hover and press cleared.
  if (skinLoaded_) SendNcPaint();
  return result;
}

LRESULT TskSkinForm::OnMoving(WPARAM wParam, LPARAM lParam) {
  if (!Magnetic || state_ == SkinWindowState::Maximized) return CallSaved(WM_MOVING, wParam, lParam);
  RECT* r = reinterpret_cast<RECT*>(lParam);
  POINT cursor;
  GetCursorPos(&cursor);
  // The proposed rectangle is replaced by the snapped one. Returning TRUE tells Windows the
  // rectangle was changed.
  const TRect snapped = MagneticSnap(FromRECT(*r), WorkArea(false), MagneticSize, {cursor.x, cursor.y}, magnetic_);
  *r = {snapped.Left, snapped.Top, snapped.Right, snapped.Bottom};
  return TRUE;
}

LRESULT TskSkinForm::OnDisplayChange(WPARAM wParam, LPARAM lParam) {
  RECT r;
  GetWindowRect(form_, &r);
  // A framed window larger than the new maximum is nudged, which makes Windows size and recompute
  // its frame again.
  if (!BorderStyleNone() && (r.right - r.left > MaxFrameWidth() || r.bottom - r.top > MaxFrameHeight())) NudgeWidth();
  return CallSaved(WM_DISPLAYCHANGE, wParam, lParam);
}

// --- hit testing and the mouse ---------------------------------------------------------

TRect TskSkinForm::OnScreen(const TRect& r) const {
  RECT w;
  GetWindowRect(form_, &w);
  return {w.left + r.Left, w.top + r.Top, w.left + r.Right, w.top + r.Bottom};
}

TPoint TskSkinForm::ToWindow(LPARAM screenPoint) const {
  RECT r;
  GetWindowRect(form_, &r);
  // GET_X_LPARAM and GET_Y_LPARAM sign-extend, so screen points left of or above the primary
  // monitor give correct window coordinates.
  return {GET_X_LPARAM(screenPoint) - r.left, GET_Y_LPARAM(screenPoint) - r.top};
}

FrameState TskSkinForm::HitState() const {
  FrameState s;
  s.rolledUp = rolledUp_;
  // IsIconic also counts a window the system minimised without going through SetSkinWindowState.
  s.minimized = state_ == SkinWindowState::Minimized || IsIconic(form_);
  s.maximized = state_ == SkinWindowState::Maximized;
  s.resizable = Resizable();
  s.inSizeMove = inSizeMove_;
  s.hotObject = hot_;
  return s;
}

int TskSkinForm::HitTest(TPoint p) {
  if (!skinLoaded_) {
    // With no skin, nothing may have laid out the default frame since the last resize, so size and
    // button layout are refreshed before testing.
    RefreshFrameSize();
    if (!defaultButtons_.empty()) LayoutDefaultFrame();
    return HitTestDefaultFrame(p, frameSize_.X, frameSize_.Y, defaultCaptionArea_, kDefaultCaptionHeight, HitState());
  }
  return HitTestFrame(p, skin_, geometry_, skinData_->BorderWidth, ObjectBoxes(objects_),
                      hasMask_ ? &maskStrips_ : nullptr, HitState());
}

LRESULT TskSkinForm::OnNcHitTest(WPARAM, LPARAM lParam) {
  const TPoint p = ToWindow(lParam);
  const int code = HitTest(p);
  // The first hit on an object starts hover tracking. From then on the timer follows the pointer
  // until it leaves the object.
  if (code == kHtObject && !hoverTimer_.Running()) {
    TrackHotObject(p, true);
    hoverTimer_.Start();
  }
  return code;
}

LRESULT TskSkinForm::OnSetCursor(WPARAM wParam, LPARAM lParam) {
  if (!UseFormCursorInNCArea) return CallSaved(WM_SETCURSOR, wParam, lParam);
  // LOWORD(lParam) is the hit-test code, read as signed because some codes are negative. The code
  // is remapped before Windows chooses the cursor from it.
  const int code = FormCursorHitCode(static_cast<short>(LOWORD(lParam)));
  return CallSaved(WM_SETCURSOR, wParam, MAKELPARAM(code, HIWORD(lParam)));
}

TskActiveSkinObject* TskSkinForm::ObjectAt(int index) {
  SkinObjectList& list = ActiveObjects();
  // -1 and any index past the end of the list give null, so callers can pass hot_ or pressed_
  // without checking them.
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)].get();
}

void TskSkinForm::TrackHotObject(TPoint p, bool track) {
  SkinObjectList& list = ActiveObjects();
  // Inactive frames and frames without objects track no hover at all, and hot_ stays as it is.
  if (!active_ || list.empty()) return;
  previousHot_ = hot_;
  int next = -1;
  if (track) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const TskActiveSkinObject& o = *list[i];
      // When rectangles overlap, the first enabled, visible object in list order wins.
      if (o.Enabled && o.Visible && InRect(o.ObjectRect, p)) {
        next = static_cast<int>(i);
        break;
      }
    }
  }
  // While a press is held only the pressed object can be hot, so that a
  // release outside it does not run its command.
  if (pressed_ >= 0 && next != pressed_) next = -1;
  if (next == hot_) return;
  TskActiveSkinObject* before = ObjectAt(hot_);
  hot_ = next;
  // An object that became disabled or hidden while hot gets no MouseLeave.
  if (before && before->Enabled && before->Visible) before->MouseLeave();
  if (TskActiveSkinObject* now = ObjectAt(hot_)) now->MouseEnter();
}

void TskSkinForm::OnHoverTick() {
  // The hover timer polls every 50 ms. Outside the client area objects are hit-tested again.
  // Inside it a hot object is cleared, because tracking with false yields no object.
  if (!active_) return;
  if (inSizeMove_) {
    // A move or size loop stops the timer. It is started again by the next hit on an object or by
    // a rebuild.
    hoverTimer_.Stop();
    return;
  }
  POINT cursor;
  GetCursorPos(&cursor);
  RECT r;
  GetWindowRect(form_, &r);
  const TPoint p{cursor.x - r.left, cursor.y - r.top};
  const TRect client =
      skinLoaded_ ? geometry_.FrameClientRect : TRect{3, kDefaultCaptionHeight + 3, frameSize_.X - 3, frameSize_.Y - 3};
  if (!InRect(client, p))
    TrackHotObject(p, true);
  else if (hot_ >= 0)
    TrackHotObject(p, false);
}

void TskSkinForm::ResetObjectsHover() {
  for (auto& o : ActiveObjects()) o->ResetHover();
  hot_ = -1;
}

void TskSkinForm::Press(TPoint p, int button) {
  TrackHotObject(p, true);
  TskActiveSkinObject* o = ObjectAt(hot_);
  if (!o) return;
  pressed_ = hot_;
  // With the capture, the release comes back as a client WM_LBUTTONUP or WM_RBUTTONUP even when
  // the pointer has left the window. OnButtonUp handles it.
  if (o->Kind() != FrameObjectKind::Caption) SetCapture(form_);
  o->MouseDown(p.X, p.Y, button);
}

void TskSkinForm::Release(TPoint p, int button) {
  TskActiveSkinObject* o = ObjectAt(pressed_);
  if (!o) return;
  // The press is cleared before MouseUp, so anything the object runs from it sees no press held.
  pressed_ = -1;
  if (o->Kind() != FrameObjectKind::Caption && GetCapture() == form_) ReleaseCapture();
  o->MouseUp(p.X, p.Y, button);
}

LRESULT TskSkinForm::OnNcMouseMove(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallSaved(WM_NCMOUSEMOVE, wParam, lParam);
  const TPoint p = ToWindow(lParam);
  // While a press is held, only the pressed object gets moves, wherever the pointer is.
  if (TskActiveSkinObject* o = ObjectAt(pressed_ >= 0 ? pressed_ : hot_)) o->MouseMove(p.X, p.Y);
  return result;
}

LRESULT TskSkinForm::OnNcButtonDown(UINT message, WPARAM wParam, LPARAM lParam) {
  // Recorded before the saved procedure runs. If that call enters a move or size loop,
  // OnEnterSizeMove resets it to -1, and the check below sees that.
  pressedHitCode_ = static_cast<int>(wParam);
  // For the caption and the borders this runs Windows' own move or size loop.
  const LRESULT result = CallSaved(message, wParam, lParam);
  const TPoint p = ToWindow(lParam);
  const bool caption = wParam == HTCAPTION;
  if (message == WM_NCLBUTTONDOWN) {
    if (pressedHitCode_ == -1) return result;  // a move/size loop ran
    Press(p, kLeftButton);
    // A press on the caption is not kept as held, so releasing the button anywhere runs no
    // command.
    if (caption) pressed_ = -1;
  } else if (message == WM_NCLBUTTONDBLCLK) {
    Press(p, kLeftButton);
    // A double click counts as a press and a double click on the object under the pointer, and on
    // the caption it also runs the caption action.
    if (TskActiveSkinObject* o = ObjectAt(hot_)) o->DblClick();
    if (caption) CaptionDoubleClick();
  } else if (message == WM_NCRBUTTONDOWN) {
    Press(p, kRightButton);
    if (caption) {
      pressed_ = -1;
      if (!DisableSystemMenu) {
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // The menu drops at the pointer, given as a zero-size rectangle.
        ShowSystemMenu({at.x, at.y, at.x, at.y});
      }
    }
  } else {
    Press(p, kRightButton);
    if (caption) pressed_ = -1;
  }
  return result;
}

LRESULT TskSkinForm::OnNcButtonUp(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallSaved(message, wParam, lParam);
  Release(ToWindow(lParam), message == WM_NCLBUTTONUP ? kLeftButton : kRightButton);
  return result;
}

LRESULT TskSkinForm::OnButtonUp(UINT message, WPARAM wParam, LPARAM lParam) {
  // With the capture the release of a press on a caption button comes here.
  const LRESULT result = CallSaved(message, wParam, lParam);
  // The release point is not used on this path, so a placeholder point is passed.
  Release({-1, -1}, message == WM_LBUTTONUP ? kLeftButton : kRightButton);
  return result;
}

void TskSkinForm::CaptionDoubleClick() {
  CaptionClickState s;
  s.resizable = Resizable();
  s.minimized = state_ == SkinWindowState::Minimized;
  s.maximized = state_ == SkinWindowState::Maximized;
  s.rolledUp = rolledUp_;
  s.rolledUpWhileMaximized = rolledUpWhileMaximized_;
  // CaptionDoubleClickAction decides between restore, maximise and roll-up from these flags. Any
  // press left over from the double click is cleared afterwards.
  s.canMaximize = icons_.maximize;
  switch (CaptionDoubleClickAction(s)) {
    case CaptionDoubleClick::Restore: SetSkinWindowState(SkinWindowState::Normal); break;
    case CaptionDoubleClick::Maximize: SetSkinWindowState(SkinWindowState::Maximized); break;
    case CaptionDoubleClick::ToggleRollUp: SetRollUp(!rolledUp_); break;
  }
  pressed_ = -1;
}

// --- activation and caption ---------------------------------------------------------------

LRESULT TskSkinForm::OnNcActivate(WPARAM wParam, LPARAM) {
  if (menus_) menus_->CloseMenus();
  // wParam is nonzero when the frame is to be drawn as active.
  active_ = wParam != 0;
  // Answered here and never passed on: Windows would paint its own caption.
  // A caption that changes with the activation paints the frame itself.
  if (!BorderStyleNone()) {
    // UpdateCaptionActive returns true only after a caption object has already asked for a frame
    // paint. Otherwise the frame is painted here, so that it still shows the new state.
    if (!UpdateCaptionActive(true)) SendNcPaint();
  } else {
    UpdateCaptionActive(false);
  }
  return TRUE;
}

LRESULT TskSkinForm::OnActivateMessage(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallSaved(WM_ACTIVATE, wParam, lParam);
  SendNcPaint();
  ResetObjectsHover();
  UpdateCaptionActive(true);
  return result;
}

// Only the first caption object whose state differs is updated. With repaint it starts the
// animation and morph timers where the caption asks for them. Without repaint the morph jumps
// straight to its end value.
bool TskSkinForm::UpdateCaptionActive(bool repaint) {
  bool changed = false;
  for (auto& o : objects_) {
    auto* caption = AsCaption(*o);
    if (!caption || caption->Active == active_) continue;
    caption->Active = active_;
    if (repaint) {
      if (caption->StartAnimation()) animationTimer_.Start();
      SendNcPaint();
      if (caption->MorphInEffect()) morphTimer_.Start();
    } else {
      caption->MorphFactor = active_ ? 1 : 0;
    }
    changed = true;
    break;
  }
  return changed;
}

LRESULT TskSkinForm::OnSetText(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallSaved(WM_SETTEXT, wParam, lParam);
  // The default handling may draw the system caption over ours.
  if (skinned_ && !BorderStyleNone()) SendNcPaint();
  return result;
}

// --- showing, timers, commands ---------------------------------------------------------------

LRESULT TskSkinForm::OnShowWindow(WPARAM wParam, LPARAM lParam) {
  if (wParam) {
    if (firstShow_) {
      // With default positioning, the first show needs no work. Otherwise centring waits for a
      // show in the normal state, and only the first such show moves the window.
      if (PositionInMonitorValue == PositionInMonitor::Default) {
        firstShow_ = false;
      } else if (state_ == SkinWindowState::Normal) {
        firstShow_ = false;
        RECT r;
        GetWindowRect(form_, &r);
        // ScreenCenter centres on the whole monitor. Any other mode centres on the work area.
        const TRect area = WorkArea(PositionInMonitorValue == PositionInMonitor::ScreenCenter);
        const TPoint at = CenteredOn(area, r.right - r.left, r.bottom - r.top);
        SetWindowPos(form_, nullptr, at.X, at.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
    }
    StartFadeIn();
    // The nudge makes Windows recompute a frame built for another size or
    // skin; a frame already built for this one (a first show) needs none.
    RECT r;
    GetWindowRect(form_, &r);
    if (skinned_ && !RegionCurrent({r.right - r.left, r.bottom - r.top})) NudgeWidth();
  } else if (skinned_ && alphaBlend_) {
    // Hiding a blended skinned window drops the layered style.
    SetLayeredStyle(form_, false);
  }
  return CallSaved(WM_SHOWWINDOW, wParam, lParam);
}

void TskSkinForm::StartFadeIn() {
  // The window becomes layered and fully transparent. The first step follows after 1 ms, and
  // FadeTick takes it from there.
  if (!(alphaBlend_ || AlphaBlendAnimation)) return;
  SetLayeredStyle(form_, true);
  SetWindowAlpha(form_, 0);
  fadeAlpha_ = 0;
  fadeTimer_.Start(1);
}

// One step of the fade per tick, from the window's own message loop: the
// window may be closed between two steps, and with it this object, which is
// why nothing here waits or pumps messages itself.
void TskSkinForm::FadeTick() {
  // The fade target is the blend value when blending is on, and fully opaque otherwise.
  const int target = alphaBlend_ ? alphaBlendValue_ : 255;
  if (AlphaBlendAnimation) {
    fadeAlpha_ = NextFadeAlpha(fadeAlpha_, target);
    SetWindowAlpha(form_, static_cast<BYTE>(fadeAlpha_));
    // Below the target, another step is scheduled. Only reaching the target stops the timer.
    if (fadeAlpha_ < target) {
      fadeTimer_.Start(kFadeStepInterval);
      return;
    }
  } else if (target != 255) {
    SetWindowAlpha(form_, static_cast<BYTE>(target));
  }
  fadeTimer_.Stop();
  // At full opacity the layered style is no longer needed and is removed.
  if (target == 255) SetLayeredStyle(form_, false);
}

void TskSkinForm::SetAlphaBlend(bool on, BYTE value) {
  alphaBlend_ = on;
  alphaBlendValue_ = value;
  // Only blending below 255 keeps the window layered. Fully opaque blending is treated as no
  // blending.
  if (on && value != 255) {
    SetLayeredStyle(form_, true);
    SetWindowAlpha(form_, value);
  } else {
    SetLayeredStyle(form_, false);
  }
}

LRESULT TskSkinForm::OnTimer(WPARAM wParam, LPARAM lParam) {
  // Only the four frame timer ids are handled here. Every other timer goes to the form's own
  // handler.
  switch (wParam) {
    case kHoverTimer: OnHoverTick(); return 0;
    case kMorphTimer:
      // The morph and animation timers stop themselves once no object has a step left.
      if (!StepMorphs(ActiveObjects())) morphTimer_.Stop();
      return 0;
    case kAnimationTimer:
      if (!StepAnimations(objects_)) animationTimer_.Stop();
      return 0;
    case kFadeTimer: FadeTick(); return 0;
    default: return CallSaved(WM_TIMER, wParam, lParam);
  }
}

LRESULT TskSkinForm::OnSysCommand(WPARAM wParam, LPARAM lParam) {
  // The low four bits of a system-command value are used by Windows itself, so they are masked off
  // before comparing.
  switch (wParam & 0xFFF0) {
    case SC_KEYMENU:
      // Windows' own system menu never shows; Alt+Space drops ours under
      // every enabled system-menu button, Alt alone opens nothing.
      if (lParam == ' ') {
        for (auto& o : ActiveObjects())
          if (o->Command() == cmSysMenu && o->Enabled && o->Visible) ShowSystemMenu(OnScreen(o->ObjectRect));
      }
      return 0;
    default: return CallSaved(WM_SYSCOMMAND, wParam, lParam);
  }
}

LRESULT TskSkinForm::OnSyncPaint(WPARAM wParam, LPARAM lParam) {
  // While the frame is rolled up, only the frame is repainted.
  if (!rolledUp_) return CallSaved(WM_SYNCPAINT, wParam, lParam);
  SendNcPaint();
  return 0;
}

LRESULT TskSkinForm::OnDestroy(WPARAM wParam, LPARAM lParam) {
  // All four timers are stopped while the window still exists.
  hoverTimer_.Stop();
  morphTimer_.Stop();
  animationTimer_.Stop();
  fadeTimer_.Stop();
  return CallSaved(WM_DESTROY, wParam, lParam);
}

LRESULT TskSkinForm::OnNcDestroy(WPARAM wParam, LPARAM lParam) {
  // The saved procedure runs first. Then the window is unhooked, and the component may delete
  // itself. After that only the local result is used.
  const LRESULT result = CallSaved(WM_NCDESTROY, wParam, lParam);
  SetWindowLongPtrW(form_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(savedProc_));
  RemovePropW(form_, kProp);
  if (ownedByWindow_) delete this;
  return result;
}

void TskSkinForm::ExecuteCommand(TStdCommand command) {
  switch (command) {
    case cmClose:
      // Posted: the close handling may destroy the window, and with it this
      // component, while the button's handler is still running.
      PostMessageW(form_, WM_CLOSE, 0, 0);
      break;
    case cmMaximize:
      // Maximise and minimise each toggle against the current state, going back to normal when
      // already in it.
      SetSkinWindowState(state_ == SkinWindowState::Maximized ? SkinWindowState::Normal : SkinWindowState::Maximized);
      break;
    case cmMinimize:
      SetSkinWindowState(state_ == SkinWindowState::Minimized ? SkinWindowState::Normal : SkinWindowState::Minimized);
      break;
    case cmRollUp: SetRollUp(!rolledUp_); break;
    default: break;  // minimise to tray needs a tray icon; system menu and custom act on press
  }
}

void TskSkinForm::DropSystemMenu(TskActiveSkinObject& o) {
  // MenuOpen is set only when there is a menu host to report the close. EndMenuState clears it
  // when kSkinMenusClosed arrives.
  if (menus_)
    if (auto* b = AsButton(o)) b->MenuOpen = true;
  ShowSystemMenu(OnScreen(o.ObjectRect));
}

void TskSkinForm::ShowSystemMenu(const TRect& screenRect) {
  if (menus_) menus_->ShowSystemMenu(screenRect);
}

void TskSkinForm::EndMenuState() {
  // Only the first button with an open menu is released and repainted.
  for (auto& o : ActiveObjects()) {
    auto* b = AsButton(*o);
    if (!b || !b->MenuOpen) continue;
    b->MenuOpen = false;
    b->Down = false;
    RepaintObject(*b);
    break;
  }
}

// --- roll-up and window state --------------------------------------------------------------------

void TskSkinForm::SetRollUp(bool up) {
  // Roll-up needs the roll-up icon, and a minimised window never rolls.
  if (!icons_.rollUp || state_ == SkinWindowState::Minimized) return;
  // A window rolled up before it was maximised is left as it is here.
  if (rolledUp_ && state_ == SkinWindowState::Maximized && !rolledUpWhileMaximized_) return;
  // Rolling up twice must not take the rolled-up height for the one to restore.
  if (up == rolledUp_) return;
  if (state_ == SkinWindowState::Maximized) rolledUpWhileMaximized_ = up;
  rolledUp_ = up;
  RECT r;
  GetWindowRect(form_, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (up) {
    rollUpRestoreHeight_ = h;
    SetWindowSize(w, MinFrameHeight());
  } else if (ClientHeight != 0) {
    RECT c;
    GetClientRect(form_, &c);
    SetWindowSize(w, h - c.bottom + ClientHeight);
  } else {
    SetWindowSize(w, rollUpRestoreHeight_);
  }
  RefreshPaintState();
  SendNcPaint();
}

// Called for each top-level window of this thread. It records the corners of the other visible,
// skinned, minimised forms that are not the main form, so the new minimised bar can avoid them.
// Returning TRUE continues the enumeration.
BOOL CALLBACK TskSkinForm::CollectMinimized(HWND w, LPARAM p) {
  auto* self = reinterpret_cast<TskSkinForm*>(p);
  TskSkinForm* other = FromWindow(w);
  if (other && other != self && IsWindowVisible(w) && !other->IsMainForm &&
      other->state_ == SkinWindowState::Minimized) {
    RECT r;
    GetWindowRect(w, &r);
    self->minimizedTaken_.push_back({r.left, r.top});
  }
  return TRUE;
}

void TskSkinForm::SetSkinWindowState(SkinWindowState next) {
  // An unskinned form leaves its window state to Windows.
  if (!skinned_) {
    ShowWindow(form_, next == SkinWindowState::Minimized   ? SW_MINIMIZE
                      : next == SkinWindowState::Maximized ? SW_MAXIMIZE
                                                           : SW_RESTORE);
    return;
  }
  WindowStateChange change;
  change.from = state_;
  change.to = next;
  change.mainForm = IsMainForm;
  change.rolledUp = rolledUp_;
  change.wasRolledUpWhenMaximized = wasRolledUpWhenMaximized_;
  change.hasRestoreBounds = !IsRectEmpty(&restoreBounds_);
  // WindowStateStepsFor decides the whole change. A move of None leaves everything, including
  // state_, untouched.
  const WindowStateSteps steps = WindowStateStepsFor(change);
  if (steps.move == WindowStateMove::None) return;
  RECT bounds;
  // The bounds are read before any roll-down, so they are the window as it was when the change
  // began.
  GetWindowRect(form_, &bounds);
  if (steps.rollDownFirst) SetRollUp(false);
  state_ = steps.recorded;
  if (steps.keepRestoreBounds) restoreBounds_ = bounds;
  switch (steps.move) {
    case WindowStateMove::None: break;
    case WindowStateMove::SystemMinimize: ShowWindow(form_, SW_MINIMIZE); break;
    case WindowStateMove::MinimizedBar: {
      std::vector<TPoint> taken;
      EnumThreadWindows(GetCurrentThreadId(), &TskSkinForm::CollectMinimized, reinterpret_cast<LPARAM>(this));
      // The callback appended into minimizedTaken_. Swapping it into a local leaves the member
      // empty for the next search.
      taken.swap(minimizedTaken_);
      const TPoint at = MinimizedBarPlace(WorkArea(false), MinFrameWidth(), MinFrameHeight(), taken);
      SetWindowPos(form_, nullptr, at.X, at.Y, MinFrameWidth(), MinFrameHeight(), SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
    case WindowStateMove::Maximize: {
      wasRolledUpWhenMaximized_ = rolledUp_;
      const TRect monitor = WorkArea(true);
      const TRect area = MaximizeOnFullScreen ? monitor : WorkArea(false);
      const TRect to = MaximizedBounds(area, monitor, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
      SetWindowPos(form_, nullptr, to.Left, to.Top, to.Width(), to.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
    case WindowStateMove::Restore: {
      rolledUpWhileMaximized_ = false;
      if (change.hasRestoreBounds) {
        const RECT& rb = restoreBounds_;
        SetWindowPos(form_, nullptr, rb.left, rb.top, rb.right - rb.left, rb.bottom - rb.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
      }
      hoverTimer_.Start();
      RECT now;
      GetWindowRect(form_, &now);
      // A restore to the same size sends no WM_SIZE, so the nudge forces the frame to be rebuilt.
      if (now.right - now.left == bounds.right - bounds.left && now.bottom - now.top == bounds.bottom - bounds.top)
        NudgeWidth();
      InvalidateRect(form_, nullptr, TRUE);
      restoreBounds_ = {};
      break;
    }
  }
  RefreshPaintState();
  SendNcPaint();
}

// --- skin change notices and private queries ------------------------------------------------------

LRESULT TskSkinForm::OnSkinDataBeforeChange(WPARAM wParam) {
  // The skin-change notices arrive for any skin data. Only the data this form uses is acted on.
  if (reinterpret_cast<TskSkinData*>(wParam) != skinData_) return 0;
  frameSkinChanging_ = true;
  // With skinLoaded_ false, paints during the change go to the default-frame path. That path draws
  // nothing while frameSkinChanging_ is set.
  skinLoaded_ = false;
  hoverTimer_.Stop();
  morphTimer_.Stop();
  animationTimer_.Stop();
  hot_ = previousHot_ = pressed_ = -1;
  objects_.clear();
  return 0;
}

LRESULT TskSkinForm::OnSkinDataChange(WPARAM wParam) {
  // The flag is cleared for every notice, even one about other data, but only this form's data
  // triggers a rebuild.
  frameSkinChanging_ = false;
  if (reinterpret_cast<TskSkinData*>(wParam) == skinData_) RebuildFrame();
  return 0;
}

LRESULT TskSkinForm::OnSkinnableFormChange(WPARAM wParam) {
  auto* data = reinterpret_cast<TskSkinData*>(wParam);
  if (!data || data != skinData_) return 0;
  skinned_ = data->SkinnableForm();
  RebuildFrame();
  // SWP_FRAMECHANGED makes Windows ask for the client area again under the new skinned state, and
  // the redraw covers the frame and every child.
  SetWindowPos(form_, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RedrawWindow(form_, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
  return 0;
}

LRESULT TskSkinForm::OnSkinPaintQuery(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kSkinQueryMessage: return skinned_ ? kSkinQuerySkinned : kSkinQueryNotSkinned;
    case kSkinPaintMessage:
      if (skinned_ && wParam && !BorderStyleNone()) PaintFrame(reinterpret_cast<HDC>(wParam));
      return kSkinPaintDone;
    default:
      // kSkinPaintMessage2 is answered only when lParam carries the expected value, which is
      // echoed back. Any other lParam goes to the form's own handler.
      if (lParam != kSkinPaintMessage2Param) return CallSaved(message, wParam, lParam);
      if (skinned_ && wParam && !BorderStyleNone()) PaintFrame(reinterpret_cast<HDC>(wParam));
      return kSkinPaintMessage2Param;
  }
}

}  // namespace numbrook
