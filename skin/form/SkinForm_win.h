#pragma once
// TskSkinForm: replaces a form's system frame by a skin's frame. It
// subclasses the form's window, computes the client area, paints the frame,
// caption and caption buttons, gives the window its shape, answers hit tests
// and moves, sizes, rolls up, minimises and maximises the window itself.
#include "platform/Windows_win.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/Handles_win.h"
#include "platform/WindowMessages.h"
#include "skin/form/ActiveObjects.h"
#include "skin/form/FrameCompose.h"
#include "skin/form/HitTest.h"
#include "skin/form/TextPainter_win.h"
#include "skin/form/WindowPlacement.h"

namespace numbrook {

class TskSkinData;

class TskSkinForm : public ActiveObjectHost {
 public:
  // Attaches to the form, with the skin and buttons already chosen so that
  // the frame is built once: from here on its frame is the component's.
  TskSkinForm(HWND form, TskSkinData* data, const BorderIcons& icons);
  ~TskSkinForm() override;
  TskSkinForm(const TskSkinForm&) = delete;
  TskSkinForm& operator=(const TskSkinForm&) = delete;

  // The component attached to a window, or null.
  static TskSkinForm* FromWindow(HWND form);
  HWND Form() const { return form_; }

  // --- options (the calculator sets its own in CalcSkin_win.cpp) ---
  TskSkinData* SkinData() const { return skinData_; }
  void SetSkinData(TskSkinData* data);
  const BorderIcons& Icons() const { return icons_; }
  void SetBorderIcons(const BorderIcons& icons);
  void SetShowIcon(bool on);
  bool ShowIcon() const { return showIcon_; }
  void SetAlphaBlend(bool on, BYTE value);

  bool HideCaptionButtons = false;
  bool DisableSystemMenu = false;
  bool UseDefaultSysMenu = true;
  bool AlwaysResize = false;
  bool UseFormCursorInNCArea = false;
  bool MaximizeOnFullScreen = false;
  bool Magnetic = false;
  int MagneticSize = 5;
  bool AlphaBlendAnimation = false;
  int MinWidth = 0, MinHeight = 0, MaxWidth = 0, MaxHeight = 0;
  int ClientWidth = 0, ClientHeight = 0;
  PositionInMonitor PositionInMonitorValue = PositionInMonitor::Default;
  CaptionFont DefCaptionFont{"Arial", 14, {true, false, false, false}, 1};
  TColor DefCaptionFontColor = skSystemColor(COLOR_BTNTEXT);
  CaptionFont DefInActiveCaptionFont{"Arial", 14, {true, false, false, false}, 1};
  TColor DefInActiveCaptionFontColor = skSystemColor(COLOR_BTNSHADOW);
  // The application's main form minimises the whole application.
  bool IsMainForm = true;

  // What the frame asks of the menus attached to it; without them no menu
  // opens.
  class Menus {
   public:
    virtual ~Menus() = default;
    // Opens the system menu at a screen rectangle (a point is a rectangle of
    // no size).
    virtual void ShowSystemMenu(const TRect& screenRect) = 0;
    // Closes any popup of the menus that is open.
    virtual void CloseMenus() = 0;
  };
  // The frame owns the menus from here on and frees them before the rest of
  // itself.
  void AttachMenus(std::unique_ptr<Menus> menus) { menus_ = std::move(menus); }

  // --- state and operations ---
  bool SkinLoaded() const { return skinLoaded_; }
  SkinWindowState WindowState() const { return state_; }
  bool RolledUp() const { return rolledUp_; }
  bool IsFrameActive() const { return active_; }
  void SetRollUp(bool up);
  void SetSkinWindowState(SkinWindowState state);
  void ShowSystemMenu(const TRect& screenRect);
  // Returns whether the caption changed (and, with repaint, was painted).
  bool UpdateCaptionActive(bool repaint);
  void RebuildFrame();
  void UpdateFrame();
  void NudgeWidth();
  // Paints the frame into dc, or into the window's own DC when dc is null.
  void PaintFrame(HDC dc);
  int MinFrameWidth() const;
  int MinFrameHeight() const;
  int MaxFrameWidth() const;
  int MaxFrameHeight() const;
  int HitTest(TPoint windowPoint);

  // Read by tests.
  const SkinObjectList& Objects() const { return objects_; }
  int RegionBuilds() const { return regionBuilds_; }
  int FramePaints() const { return framePaints_; }
  int HotObject() const { return hot_; }

  // Something the form owns besides the component, freed after it when the
  // window goes (the stored skin and skin data of the window).
  struct Companion {
    virtual ~Companion() = default;
  };
  // The component deletes itself (and then the companion) when the window
  // is destroyed.
  void OwnedByWindow(std::unique_ptr<Companion> companion);

  // ActiveObjectHost
  const ObjectPaintState& PaintState() const override { return paintState_; }
  void RepaintObject(TskActiveSkinObject& object) override;
  void StartMorphTimer() override { morphTimer_.Start(); }
  void StartAnimationTimer() override { animationTimer_.Start(); }
  void ExecuteCommand(TStdCommand command) override;
  void DropSystemMenu(TskActiveSkinObject& object) override;
  void CloseForm() override { PostMessageW(form_, WM_CLOSE, 0, 0); }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT CallSaved(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(savedProc_, form_, message, wParam, lParam);
  }
  bool IsNonClientMessage(UINT message) const;

  LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcPaint(WPARAM wParam, LPARAM lParam);
  LRESULT OnEraseBkgnd(WPARAM wParam);
  LRESULT OnSize(WPARAM wParam, LPARAM lParam);
  LRESULT OnSizing(WPARAM wParam, LPARAM lParam);
  LRESULT OnEnterSizeMove(WPARAM wParam, LPARAM lParam);
  LRESULT OnExitSizeMove(WPARAM wParam, LPARAM lParam);
  LRESULT OnMoving(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetMinMaxInfo(WPARAM wParam, LPARAM lParam);
  LRESULT OnDisplayChange(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcMouseMove(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcButtonDown(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnNcButtonUp(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnButtonUp(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnNcActivate(WPARAM wParam, LPARAM lParam);
  LRESULT OnActivateMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
  LRESULT OnShowWindow(WPARAM wParam, LPARAM lParam);
  LRESULT OnTimer(WPARAM wParam, LPARAM lParam);
  LRESULT OnSysCommand(WPARAM wParam, LPARAM lParam);
  LRESULT OnSyncPaint(WPARAM wParam, LPARAM lParam);
  LRESULT OnDestroy(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcDestroy(WPARAM wParam, LPARAM lParam);
  LRESULT OnSkinDataBeforeChange(WPARAM wParam);
  LRESULT OnSkinDataChange(WPARAM wParam);
  LRESULT OnSkinnableFormChange(WPARAM wParam);
  LRESULT OnSkinPaintQuery(UINT message, WPARAM wParam, LPARAM lParam);

  // Frame work
  void ComputeFrameGeometry();
  void LayoutSkinObjects();
  // The built-in frame's buttons and caption area for the current width.
  void LayoutDefaultFrame();
  void BuildWindowRegion();
  // Whether the window region was built for a frame of this size as it is now.
  bool RegionCurrent(TPoint size) const;
  void PaintDefaultFrame(HDC dc);
  void PaintClientBackground(HDC dc);
  void RefreshPaintState();
  void RefreshFrameSize();
  void SendNcPaint() { SendMessageW(form_, WM_NCPAINT, 1, 0); }
  void SetWindowSize(int width, int height);
  bool BorderStyleNone() const;
  bool Resizable() const;
  FrameState HitState() const;
  SizeLimitInputs LimitInputs() const;
  TRect WorkArea(bool wholeMonitor) const;

  // Behaviour
  void TrackHotObject(TPoint p, bool track);
  void ResetObjectsHover();
  void Press(TPoint p, int button);
  void Release(TPoint p, int button);
  void CaptionDoubleClick();
  void OnHoverTick();
  void StartFadeIn();
  void FadeTick();
  void EndMenuState();
  TPoint ToWindow(LPARAM screenPoint) const;
  // A rectangle in window coordinates on the screen.
  TRect OnScreen(const TRect& windowRect) const;
  SkinObjectList& ActiveObjects() { return skinLoaded_ ? objects_ : defaultButtons_; }
  TskActiveSkinObject* ObjectAt(int index);
  static BOOL CALLBACK CollectMinimized(HWND window, LPARAM self);

  std::unique_ptr<Companion> companion_;
  HWND form_;
  WNDPROC savedProc_ = nullptr;
  bool ownedByWindow_ = false;

  TskSkinData* skinData_ = nullptr;
  BorderIcons icons_;
  bool showIcon_ = false;
  bool alphaBlend_ = false;
  BYTE alphaBlendValue_ = 200;

  bool skinned_ = true;
  bool skinLoaded_ = false;
  bool rebuildingFrame_ = false;
  bool frameSkinChanging_ = false;
  FrameSkin skin_;
  FramePictures pictures_;
  FrameGeometry geometry_;
  FrameStrips maskStrips_;
  bool hasMask_ = false;
  // What the window region was last built for; a width of -1 forces a build.
  struct RegionKey {
    TPoint size{-1, -1};
    bool shaped = false, skinned = false;
    bool operator==(const RegionKey& o) const { return size == o.size && shaped == o.shaped && skinned == o.skinned; }
  };
  RegionKey CurrentRegionKey() const;
  RegionKey regionKey_;
  TPoint frameSize_;
  SkinObjectList objects_;
  SkinObjectList defaultButtons_;
  TRect defaultCaptionArea_;
  FrameStrips lastBands_;  // the last painted bands, behind single-object repaints
  ObjectPaintState paintState_;
  GdiTextPainter textPainter_;
  PixelBuffer smallIcon_;

  SkinWindowState state_ = SkinWindowState::Normal;
  bool rolledUp_ = false, rolledUpWhileMaximized_ = false, wasRolledUpWhenMaximized_ = false;
  int rollUpRestoreHeight_ = 0;
  RECT restoreBounds_{};
  bool firstShow_ = true;
  bool active_ = false;
  int hot_ = -1, previousHot_ = -1, pressed_ = -1;
  bool inSizeMove_ = false, fullDrag_ = false;
  POINT sizeMoveCursor_{};
  MagneticState magnetic_;
  int pressedHitCode_ = 0;
  std::vector<TPoint> minimizedTaken_;

  WindowTimer hoverTimer_, morphTimer_, animationTimer_, fadeTimer_;
  int fadeAlpha_ = 0;  // the fade-in's last alpha
  int regionBuilds_ = 0, framePaints_ = 0;
  // Last: destroyed first, while the frame they work on is whole.
  std::unique_ptr<Menus> menus_;
};

}  // namespace numbrook
