// The skinned frame on the real calculator window, in this process: the
// window wears our own skin (loaded from skins/numbrook into the frame's skin
// data, as a skin change), and the tests read back what Windows holds: the
// window region, the hit-test answers, sizes, and the frame's pixels painted
// into a memory DC.
#include "platform/Windows_win.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/CalcWindow_win.h"
#include "calc/Settings.h"
#include "headless/MemoryHost.h"
#include "headless/MemorySettingsStore.h"
#include "skin/data/SkinData.h"
#include "skin/data/StoredSkin.h"
#include "skin/form/SkinForm_win.h"

namespace numbrook {
namespace {

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

LPARAM Screen(HWND w, int x, int y) {
  RECT r;
  GetWindowRect(w, &r);
  return MAKELPARAM(r.left + x, r.top + y);
}

SIZE WindowSize(HWND w) {
  RECT r;
  GetWindowRect(w, &r);
  return {r.right - r.left, r.bottom - r.top};
}

// The frame's pixels as the window would show them: painted through the
// frame's paint message into a DIB of the window's size.
struct FramePixels {
  int w = 0, h = 0;
  std::vector<unsigned char> bits;  // top-down, 4 bytes per pixel (B, G, R, 0)
  COLORREF At(int x, int y) const {
    const unsigned char* p = &bits[(static_cast<size_t>(y) * w + x) * 4];
    return RGB(p[2], p[1], p[0]);
  }
  int Count(COLORREF c, RECT area) const {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) n += At(x, y) == c;
    return n;
  }
};

// Paints the frame as the window would show it, into a 32-bit DIB the size of the whole window, by
// sending the frame's paint message with the memory DC as WPARAM. It returns a copy of the pixels,
// so the bitmap and DC can be freed before returning.
FramePixels PaintFrame(HWND form) {
  FramePixels out;
  const SIZE s = WindowSize(form);
  out.w = s.cx;
  out.h = s.cy;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = s.cx;
  // A negative height makes the DIB top-down, so row 0 is the window's top row, as At expects.
  info.bmiHeader.biHeight = -s.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, dib);
  // The frame's paint message must answer exactly 12851; the test checks only that value.
  EXPECT_EQ(SendMessageW(form, kSkinPaintMessage, reinterpret_cast<WPARAM>(dc), 0), 12851);
  // GDI may batch drawing, so flush before copying the bits or the copy could miss the last
  // strokes.
  GdiFlush();
  // At 32 bits per pixel no row needs padding, so the buffer is exactly 4 × w × h bytes; at 575 ×
  // 437 that is 1,005,100 bytes.
  out.bits.assign(static_cast<unsigned char*>(bits), static_cast<unsigned char*>(bits) + 4 * s.cx * s.cy);
  // The old bitmap goes back into the DC before the DIB is deleted, since GDI does not delete a
  // bitmap still selected into a DC.
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(dib);
  return out;
}

class SkinnedFrameTest : public ::testing::Test {
 protected:
  // The settings, taskbar and dialog services are in-memory objects held by the fixture, so the
  // tests can read what the window wrote. The skin is loaded before Start, so the window first
  // appears already skinned.
  void SetUp() override {
    CalcWindowOptions options;
    options.services.settings = &registry_;
    options.services.taskbar = &taskbar_;
    options.services.dialogs = &dialogs_;
    options.quitOnClose = false;
    window_ = std::make_unique<CalcWindow>(GetModuleHandleW(nullptr), options);
    frame_ = TskSkinForm::FromWindow(Form());
    ASSERT_NE(frame_, nullptr) << "the calculator window has no skinned frame";
    ASSERT_NE(frame_->SkinData(), nullptr);
    // The test program carries no TCALCFORM: the skin comes as a skin change.
    TskCompressedStoredSkin stored;
    // The path is built from NUMBROOK_SOURCE_DIR, so the tests read the skin straight from the
    // source tree.
    ASSERT_TRUE(stored.LoadFromIniFile(NUMBROOK_SOURCE_DIR "/skins/numbrook/skin.ini"));
    frame_->SkinData()->LoadFromCompressedStoredSkin(stored);
    ASSERT_TRUE(frame_->SkinLoaded());
    // Showing, bringing the window to the front and pumping let activation and the first sizing
    // run before any test reads state. An ASSERT failing in SetUp ends that test before its body
    // runs.
    window_->Start(SW_SHOWNORMAL);
    SetForegroundWindow(Form());
    Pump();
    ASSERT_TRUE(LoadMask());
  }

  // The window is released first; the pump then drains whatever messages that left queued, so they
  // don't reach the next test.
  void TearDown() override {
    window_.reset();
    Pump();
  }

  bool LoadMask() {
    TBitmap m;
    m.LoadFromFile(NUMBROOK_SOURCE_DIR "/skins/numbrook/mask.bmp");
    mask_ = m.ToPixelBuffer();
    return !mask_.Empty();
  }
  // A mask pixel counts as inside the window when its first three bytes are all zero; any other
  // value means outside.
  bool MaskInside(int x, int y) const {
    const std::uint8_t* p = mask_.At(x, y);
    return (p[0] | p[1] | p[2]) == 0;
  }

  HWND Form() const { return window_->FormHandle(); }
  int HitTest(int x, int y) { return static_cast<int>(SendMessageW(Form(), WM_NCHITTEST, 0, Screen(Form(), x, y))); }
  // Position and z-order stay as they are, and the pump lets the work a size change queues finish
  // before the caller measures anything.
  void Resize(int w, int h) {
    SetWindowPos(Form(), nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
  }

  MemorySettingsStore registry_;
  MemoryTaskbar taskbar_;
  MemoryDialogs dialogs_;
  std::unique_ptr<CalcWindow> window_;
  TskSkinForm* frame_ = nullptr;
  PixelBuffer mask_;
};

// An 8 x 8 block at each corner of the window maps one to one onto the
// same corner of the mask picture at every window size.
TEST_F(SkinnedFrameTest, RegionCornersFollowTheMask) {
  // The sizes run from the 185 × 37 minimum that MinimumSizeHolds expects up to 1000 wide, so the
  // corner blocks are tested both close together and far apart.
  const SIZE sizes[] = {{575, 437}, {185, 37}, {186, 120}, {800, 600}, {1000, 300}};
  for (SIZE s : sizes) {
    Resize(s.cx, s.cy);
    const SIZE now = WindowSize(Form());
    ASSERT_EQ(now.cx, s.cx);
    ASSERT_EQ(now.cy, s.cy);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(Form(), region), ERROR) << s.cx << "x" << s.cy << ": the window has no region";
    // With a zero size, GetRegionData returns the byte count the region needs; the second call
    // must fill exactly that many.
    const DWORD bytes = GetRegionData(region, 0, nullptr);
    std::vector<unsigned char> data(bytes);
    ASSERT_EQ(GetRegionData(region, bytes, reinterpret_cast<RGNDATA*>(data.data())), bytes);
    const auto* header = reinterpret_cast<const RGNDATAHEADER*>(data.data());
    // The region's bounding box must end at the window's full width and height, so no edge of the
    // window is cut off.
    EXPECT_EQ(header->rcBound.right, s.cx);
    EXPECT_EQ(header->rcBound.bottom, s.cy);
    std::string mismatches;
    for (int corner = 0; corner < 4; ++corner) {
      // The corner number's two bits choose the side: 0 is top-left, 1 top-right, 2 bottom-left, 3
      // bottom-right.
      const bool right = corner & 1, bottom = corner & 2;
      for (int dy = 0; dy < 8; ++dy)
        for (int dx = 0; dx < 8; ++dx) {
          // Example at 800 × 600, bottom-right corner, dx = dy = 0: window point (792, 592) is
          // compared with mask point (Width − 8, Height − 8).
          const int wx = right ? s.cx - 8 + dx : dx, wy = bottom ? s.cy - 8 + dy : dy;
          const int mx = right ? mask_.Width - 8 + dx : dx, my = bottom ? mask_.Height - 8 + dy : dy;
          // Every mismatch is collected rather than stopping at the first, so a failure lists each
          // point that differs.
          if ((PtInRegion(region, wx, wy) != FALSE) != MaskInside(mx, my))
            mismatches += " (" + std::to_string(wx) + "," + std::to_string(wy) + ")";
        }
    }
    EXPECT_EQ(mismatches, "") << s.cx << "x" << s.cy << ": window points whose region membership differs from the mask";
    EXPECT_TRUE(PtInRegion(region, s.cx / 2, s.cy / 2)) << s.cx << "x" << s.cy;
    DeleteObject(region);
  }
}

TEST_F(SkinnedFrameTest, HitTestAnswers) {
  Resize(575, 437);
  const int w = 575, h = 437;
  struct Case {
    const char* what;
    int x, y, code;
  } cases[] = {
      {"left border", 1, 200, HTLEFT},
      {"right border", w - 2, 200, HTRIGHT},
      {"top border", 300, 1, HTTOP},
      {"bottom border", 300, h - 2, HTBOTTOM},
      {"top-left corner", 3, 3, HTTOPLEFT},
      {"top-right corner", w - 3, 3, HTTOPRIGHT},
      {"bottom-left corner", 2, h - 2, HTBOTTOMLEFT},
      {"bottom-right corner", w - 2, h - 2, HTBOTTOMRIGHT},
      {"caption", 300, 14, HTCAPTION},
      {"close button", w - 15, 14, 19},
      {"minimize button", w - 36, 14, 19},
      {"roll-up button", w - 57, 14, 19},
      {"system-menu button", 11, 14, 19},
      {"client area", 300, 200, HTCLIENT},
  };
  // Every caption button answers the same code, 19, and that code differs from both the border
  // codes and HTCAPTION.
  for (const Case& c : cases) EXPECT_EQ(HitTest(c.x, c.y), c.code) << c.what << " at " << c.x << "," << c.y;
}

TEST_F(SkinnedFrameTest, CaptionDoubleClickRollsUpAndBack) {
  Resize(600, 450);
  const LPARAM caption = Screen(Form(), 300, 14);
  SendMessageW(Form(), WM_NCLBUTTONDBLCLK, HTCAPTION, caption);
  Pump();
  EXPECT_TRUE(frame_->RolledUp());
  // Rolling up shrinks the window to the frame's minimum height, which for this skin is 37.
  EXPECT_EQ(WindowSize(Form()).cy, frame_->MinFrameHeight());
  EXPECT_EQ(WindowSize(Form()).cy, 37);
  // y = 36 is the bottom row of the 37-pixel rolled-up window. It answers 19 rather than HTBOTTOM,
  // so the rolled-up window cannot be resized from its bottom edge.
  EXPECT_EQ(HitTest(300, 36), 19) << "a rolled-up window offers no border";
  SendMessageW(Form(), WM_NCLBUTTONDBLCLK, HTCAPTION, Screen(Form(), 300, 14));
  Pump();
  EXPECT_FALSE(frame_->RolledUp());
  // The second double-click restores both dimensions the window had before it rolled up.
  EXPECT_EQ(WindowSize(Form()).cy, 450);
  EXPECT_EQ(WindowSize(Form()).cx, 600);
}

TEST_F(SkinnedFrameTest, MinimumSizeHolds) {
  // A request for 40 × 10 is raised to the 185 × 37 minimum.
  Resize(40, 10);
  EXPECT_EQ(WindowSize(Form()).cx, 185);
  EXPECT_EQ(WindowSize(Form()).cy, 37);
  MINMAXINFO info{};
  SendMessageW(Form(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMinTrackSize.x, 185);
  EXPECT_EQ(info.ptMinTrackSize.y, 37);
  RECT client;
  Resize(575, 437);
  GetClientRect(Form(), &client);
  // The frame takes 8 pixels of width and 37 of height: 575 × 437 leaves a 567 × 400 client area.
  EXPECT_EQ(client.right, 575 - 8);
  EXPECT_EQ(client.bottom, 437 - 37);
}

TEST_F(SkinnedFrameTest, CloseButtonClosesAndSavesTheSettings) {
  Resize(575, 437);
  const int x = 575 - 15, y = 14;
  // LOWORD and HIWORD are cast to short so negative screen coordinates, as on a monitor left of or
  // above the main one, keep their sign.
  SetCursorPos(static_cast<short>(LOWORD(Screen(Form(), x, y))), static_cast<short>(HIWORD(Screen(Form(), x, y))));
  ASSERT_EQ(HitTest(x, y), 19);
  Sleep(120);  // the hover timer follows the cursor onto the button
  Pump();
  EXPECT_GE(frame_->HotObject(), 0) << "the close button did not become hot";
  SendMessageW(Form(), WM_NCLBUTTONDOWN, 19, Screen(Form(), x, y));
  EXPECT_EQ(GetCapture(), Form()) << "the pressed button holds the mouse";
  // While the window holds capture, the release comes as a client WM_LBUTTONUP, so it is sent in
  // client coordinates.
  SendMessageW(Form(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  Pump();
  EXPECT_TRUE(window_->Closed());
  // The close writes the settings into the in-memory store under kSettingsKey; FrmWidth must hold
  // the 575-pixel width as a 32-bit integer.
  auto& values = registry_.keys[kSettingsKey];
  ASSERT_TRUE(values.count("FrmWidth")) << "the settings were not written";
  EXPECT_EQ(std::get<std::int32_t>(values["FrmWidth"]), 575);
}

TEST_F(SkinnedFrameTest, ReleaseOutsideThePressedButtonDoesNothing) {
  Resize(575, 437);
  const int x = 575 - 15, y = 14;
  SetCursorPos(static_cast<short>(LOWORD(Screen(Form(), x, y))), static_cast<short>(HIWORD(Screen(Form(), x, y))));
  HitTest(x, y);
  Sleep(120);
  Pump();
  SendMessageW(Form(), WM_NCLBUTTONDOWN, 19, Screen(Form(), x, y));
  EXPECT_EQ(GetCapture(), Form());
  // The cursor leaves the pressed button before the release, so the later button-up falls outside
  // it.
  SetCursorPos(static_cast<short>(LOWORD(Screen(Form(), 300, 200))),
               static_cast<short>(HIWORD(Screen(Form(), 300, 200))));
  Sleep(120);  // two hover ticks see the cursor leave
  Pump();
  SendMessageW(Form(), WM_LBUTTONUP, 0, MAKELPARAM(300, 200));
  Pump();
  EXPECT_FALSE(window_->Closed());
}

// Our skin: the caption text is light (15196637) on an active window and grey
// (9340287) on an inactive one; the close button takes its inactive picture.
TEST_F(SkinnedFrameTest, ActiveAndInactiveCaptionsDiffer) {
  Resize(575, 437);
  const COLORREF activeText = 15196637, inactiveText = 9340287;
  // The caption band runs from x = 18 to 66 pixels short of the right edge, which leaves out the
  // caption buttons.
  const RECT caption{18, 5, 575 - 66, 27};
  SendMessageW(Form(), WM_NCACTIVATE, TRUE, 0);
  const FramePixels active = PaintFrame(Form());
  SendMessageW(Form(), WM_NCACTIVATE, FALSE, 0);
  EXPECT_FALSE(frame_->IsFrameActive());
  const FramePixels inactive = PaintFrame(Form());
  // Activation is restored so the test does not leave the window drawn inactive.
  SendMessageW(Form(), WM_NCACTIVATE, TRUE, 0);
  EXPECT_GT(active.Count(activeText, caption), 0);
  EXPECT_EQ(active.Count(inactiveText, caption), 0);
  EXPECT_GT(inactive.Count(inactiveText, caption), 0);
  EXPECT_EQ(inactive.Count(activeText, caption), 0);
  const RECT close{575 - 24, 5, 575 - 5, 24};
  int differing = 0;
  for (int y = close.top; y < close.bottom; ++y)
    for (int x = close.left; x < close.right; ++x) differing += active.At(x, y) != inactive.At(x, y);
  EXPECT_GT(differing, 0) << "the close button looks the same active and inactive";
}

TEST_F(SkinnedFrameTest, PaintsNeverRebuildTheRegion) {
  Resize(640, 480);
  // These are counter snapshots: the loop below must add paints without adding region builds.
  const int builds = frame_->RegionBuilds();
  const int paints = frame_->FramePaints();
  for (int i = 0; i < 20; ++i) {
    SendMessageW(Form(), WM_NCPAINT, 1, 0);
    RedrawWindow(Form(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    SendMessageW(Form(), WM_NCACTIVATE, i % 2, 0);
  }
  Pump();
  EXPECT_EQ(frame_->RegionBuilds(), builds);
  // Each of the 20 rounds must paint the frame at least once.
  EXPECT_GE(frame_->FramePaints(), paints + 20);
  Resize(700, 480);
  EXPECT_GT(frame_->RegionBuilds(), builds) << "a size change must rebuild the region";
}

// The fade-in takes one step per timer tick from the program's own message
// loop, so the window can be closed half-way: the close runs its normal path
// and the fade ends with the window (no step touches the freed frame).
TEST_F(SkinnedFrameTest, ClosingInTheMiddleOfTheFadeIn) {
  frame_->AlphaBlendAnimation = true;
  const HWND form = Form();
  // Hiding and then showing again starts the fade-in under the animation flag just set.
  ShowWindow(form, SW_HIDE);
  ShowWindow(form, SW_SHOW);
  BYTE alpha = 0;
  DWORD flags = 0;
  // This polls at most 200 times, 5 ms apart (about a second), until a fade step has set a nonzero
  // alpha.
  for (int tries = 0; tries < 200 && alpha == 0; ++tries) {
    Sleep(5);
    Pump();
    GetLayeredWindowAttributes(form, nullptr, &alpha, &flags);
  }
  const LONG_PTR exStyle = GetWindowLongPtrW(form, GWL_EXSTYLE);
  ASSERT_NE(exStyle & WS_EX_LAYERED, 0) << "the whole fade ran inside one message; extended style " << std::hex
                                        << exStyle;
  EXPECT_GT(alpha, 0);
  EXPECT_LT(alpha, 255) << "expected a step of the fade, got alpha " << int{alpha};
  // Posting rather than sending puts the close in the queue behind the fade's pending ticks, as a
  // real close would be.
  PostMessageW(form, WM_CLOSE, 0, 0);
  // About 100 ms of pumping lets the close and any leftover fade ticks run.
  for (int i = 0; i < 20; ++i) {
    Sleep(5);
    Pump();
  }
  EXPECT_TRUE(window_->Closed());
  EXPECT_FALSE(IsWindow(form)) << "the window outlived its close";
  EXPECT_TRUE(registry_.keys[kSettingsKey].count("FrmWidth")) << "the close did not write the settings";
}

TEST_F(SkinnedFrameTest, PrivateQueriesAnswer) {
  EXPECT_EQ(SendMessageW(Form(), kSkinQueryMessage, 0, 0), 12853);
  // The second private paint message echoes its LPARAM back as its answer.
  EXPECT_EQ(SendMessageW(Form(), kSkinPaintMessage2, 0, kSkinPaintMessage2Param), kSkinPaintMessage2Param);
}

}  // namespace
}  // namespace numbrook
