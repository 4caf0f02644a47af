// The real calculator window in this process: keys are posted to the pad's
// edit control as the keyboard delivers them (WM_KEYDOWN, WM_CHAR, WM_KEYUP)
// and reach the handlers through the message loop; the results are read back
// from the control itself. The registry, taskbar and dialogs are in-memory
// stand-ins, so the tests touch nothing outside the process; the real ones
// are exercised by the end-to-end tests.
#include "platform/Windows_win.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/CalcWindow_win.h"
#include "calc/Settings.h"
#include "headless/MemoryHost.h"
#include "platform/Gbk_win.h"
#include "headless/MemorySettingsStore.h"

namespace numbrook {
namespace {

std::string Narrow(const std::wstring& text) { return WideToUtf8(text); }

// Shows CR LF visibly in failure messages.
std::string Shown(const std::wstring& text) {
  std::string out;
  for (char c : Narrow(text)) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ASSERT_NE(msg.message, static_cast<UINT>(WM_QUIT));
    // No TranslateMessage: the tests post the WM_CHAR themselves, as it
    // arrives from the keyboard.
    DispatchMessageW(&msg);
  }
}

class CalcWindowTest : public ::testing::Test {
 protected:
  void Open(const VersionInfo* version = nullptr) {
    CalcWindowOptions options;
    options.services.settings = &registry_;
    options.services.taskbar = &taskbar_;
    options.services.dialogs = &dialogs_;
    options.services.version = version;
    options.quitOnClose = false;
    window_ = std::make_unique<CalcWindow>(GetModuleHandleW(nullptr), options);
    window_->Start(SW_SHOWNORMAL);
    Pump();
  }

  HWND Pad() const { return window_->PadHandle(); }
  HWND Form() const { return window_->FormHandle(); }

  void Post(UINT msg, WPARAM w) {
    UINT scan = MapVirtualKeyW(msg == WM_CHAR ? 0 : static_cast<UINT>(w), MAPVK_VK_TO_VSC);
    LPARAM l = 1 | (scan << 16);
    if (msg == WM_KEYUP) l |= (1u << 30) | (1u << 31);
    PostMessageW(Pad(), msg, w, l);
  }

  void Key(UINT vk) {
    Post(WM_KEYDOWN, vk);
    Post(WM_KEYUP, vk);
    Pump();
  }

  // One key stroke per character; "\n" is Enter. Shifted characters come as
  // the keyboard sends them: Shift is released before the key ("+": down 16,
  // down 187, char 43, up 16, up 187). Characters without a key (Chinese)
  // arrive as WM_CHAR alone, as from an input method.
  void Type(const std::wstring& keys) {
    for (wchar_t c : keys) {
      if (c == L'\n') {
        Post(WM_KEYDOWN, VK_RETURN);
        Post(WM_CHAR, L'\r');
        Post(WM_KEYUP, VK_RETURN);
      } else if (SHORT scan = VkKeyScanW(c); scan != -1 && c < 0x80) {
        UINT vk = LOBYTE(scan);
        bool shift = HIBYTE(scan) & 1;
        if (shift) Post(WM_KEYDOWN, VK_SHIFT);
        Post(WM_KEYDOWN, vk);
        Post(WM_CHAR, c);
        if (shift) Post(WM_KEYUP, VK_SHIFT);
        Post(WM_KEYUP, vk);
      } else {
        Post(WM_CHAR, c);
      }
      Pump();
    }
  }

  std::wstring PadText() const {
    int n = GetWindowTextLengthW(Pad());
    std::wstring text(n + 1, L'\0');
    n = GetWindowTextW(Pad(), text.data(), n + 1);
    text.resize(n);
    return text;
  }

  void SetPadText(const std::wstring& text) {
    SetWindowTextW(Pad(), text.c_str());
    SendMessageW(Pad(), EM_SETSEL, text.size(), text.size());
  }

  DWORD Caret() const {
    DWORD start = 0, end = 0;
    SendMessageW(Pad(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, end) << "a selection where a caret was expected";
    return end;
  }

  std::wstring Caption() const {
    wchar_t text[256] = {};
    GetWindowTextW(Form(), text, 256);
    return text;
  }

  MemorySettingsStore registry_;
  MemoryTaskbar taskbar_;
  MemoryDialogs dialogs_;
  std::unique_ptr<CalcWindow> window_;
};

struct TypedCase {
  const wchar_t* keys;
  const wchar_t* pad;
};

// Each row types into an empty pad; the whole pad is compared.
const TypedCase kTypedCases[] = {
    {L"1+2=", L"1+2=3\r\n"},
    {L"(1+2)x=", L"(1+2)x=3\r\n“x”内容非法，不执行！∷\r\n"},
    {L"1+\n2=", L"1+\r\n2=3\r\n"},
    {L"1/0=", L"1/0\r\n表达式非法！∷=\r\n"},
    {L"(1+2=", L"(1+2\r\n表达式非法！∴=\r\n"},
    // 80-bit arithmetic on the window's own thread.
    {L"2^0.5=", L"2^0.5=1.4142135623731\r\n"},
    // Chinese text travels through code page 936 whatever the system's ANSI
    // code page is.
    {L"你好(1+2)=", L"你好(1+2)=3\r\n“你好”内容非法，不执行！∷\r\n"},
    {L"help me\n", L"help me\r\n’help me’不是内部或外部命令,请键入 help 命令查看系统帮助信息\r\n"},
    {L"1+2\nclear\n", L""},
};

TEST_F(CalcWindowTest, TypedKeysGiveThePadText) {
  Open();
  for (const TypedCase& c : kTypedCases) {
    SetPadText(L"");
    Type(c.keys);
    std::wstring text = PadText();
    EXPECT_EQ(Shown(text), Shown(c.pad)) << "keys: " << Shown(c.keys);
    EXPECT_EQ(Caret(), text.size()) << "keys: " << Shown(c.keys);
  }
}

TEST_F(CalcWindowTest, CaretMovedWithArrowKeysSplitsTheExpression) {
  Open();
  Type(L"1+2*3");
  Key(VK_LEFT);
  Key(VK_LEFT);
  Type(L"=");
  EXPECT_EQ(Shown(PadText()), Shown(L"1+2=7*3\r\n"));
}

TEST_F(CalcWindowTest, HelpLandsAtTheEndWithTheCloseMark) {
  Open();
  Type(L"help\n");
  std::wstring text = PadText();
  std::wstring rule(48, L'=');
  EXPECT_EQ(text.rfind(L"help\r\n" + rule + L"\r\n1、使用方法:\r\n", 0), 0u) << Shown(text);
  std::wstring tail = rule + L"∷\r\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(Shown(text.substr(text.size() - tail.size())), Shown(tail));
  EXPECT_EQ(Caret(), text.size());
  // An expression typed below is captured from behind the close mark.
  Type(L"1+2=");
  EXPECT_EQ(Shown(PadText()), Shown(text + L"1+2=3\r\n"));
}

// Full-screen mode rebuilds the window; the caret must survive both ways, and
// the command line above stays as typed.
TEST_F(CalcWindowTest, CaretKeptAcrossFullScreenAndRevert) {
  Open();
  RECT normal;
  GetWindowRect(Form(), &normal);
  Type(L"\nafter");
  Key(VK_UP);
  Type(L"fullscreen\n");
  const std::wstring afterFull = L"fullscreen\r\n\r\nafter";
  EXPECT_EQ(Shown(PadText()), Shown(afterFull));
  EXPECT_EQ(Caret(), 12u);
  LONG style = GetWindowLongW(Form(), GWL_STYLE);
  EXPECT_FALSE(style & WS_THICKFRAME) << std::hex << style;
  EXPECT_TRUE(IsZoomed(Form()));
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(Form(), MONITOR_DEFAULTTONEAREST), &monitor);
  RECT full;
  GetWindowRect(Form(), &full);
  EXPECT_TRUE(full.left <= monitor.rcWork.left && full.top <= monitor.rcWork.top &&
              full.right >= monitor.rcWork.right && full.bottom >= monitor.rcWork.bottom)
      << "full-screen window at " << full.left << "," << full.top << "-" << full.right << "," << full.bottom
      << ", work area " << monitor.rcWork.right << "x" << monitor.rcWork.bottom;
  EXPECT_EQ(GetFocus(), Pad());
  EXPECT_FALSE(taskbar_.visible);

  Type(L"revert\n");
  EXPECT_EQ(Shown(PadText()), Shown(L"fullscreen\r\nrevert\r\n\r\nafter"));
  EXPECT_EQ(Caret(), 20u);
  style = GetWindowLongW(Form(), GWL_STYLE);
  EXPECT_TRUE(style & WS_THICKFRAME) << std::hex << style;
  EXPECT_FALSE(IsZoomed(Form()));
  EXPECT_TRUE(taskbar_.visible);
  RECT restored;
  GetWindowRect(Form(), &restored);
  EXPECT_EQ(restored.left, normal.left);
  EXPECT_EQ(restored.top, normal.top);
  EXPECT_EQ(restored.right, normal.right);
  EXPECT_EQ(restored.bottom, normal.bottom);
}

TEST_F(CalcWindowTest, CaptionCarriesTheVersion) {
  FixedVersionInfo version;
  Open(&version);
  EXPECT_EQ(Narrow(Caption()), Narrow(L"柚石文本计算器 1.1.0.95"));
}

// This test program has no version resource: the design caption stays, with
// its trailing space.
TEST_F(CalcWindowTest, CaptionWithoutVersionResource) {
  Open();
  EXPECT_EQ(Narrow(Caption()), Narrow(L"柚石文本计算器 "));
}

TEST_F(CalcWindowTest, MegabytePadStillTakesKeysAndEvaluatesAtItsEnd) {
  Open();
  std::wstring line = L"12345678901234567890=\r\n";  // an "=" line: captures start below it
  std::wstring big;
  while (big.size() < (1u << 20)) big += line;
  SetPadText(big);
  Type(L"1+2=");
  std::wstring text = PadText();
  ASSERT_EQ(text.size(), big.size() + 7) << "the pad refused keys beyond " << big.size();
  EXPECT_EQ(Shown(text.substr(big.size())), Shown(L"1+2=3\r\n"));
}

TEST_F(CalcWindowTest, CloseWritesTheSettings) {
  Open();
  RECT r;
  GetWindowRect(Form(), &r);
  PostMessageW(Form(), WM_CLOSE, 0, 0);
  Pump();
  EXPECT_TRUE(window_->Closed());
  ASSERT_EQ(registry_.keys.count(kSettingsKey), 1u);
  const auto& values = registry_.keys[kSettingsKey];
  auto integer = [&](const char* name) {
    auto it = values.find(name);
    return it != values.end() && std::holds_alternative<std::int32_t>(it->second) ? std::get<std::int32_t>(it->second)
                                                                                  : -99999;
  };
  auto text = [&](const char* name) {
    auto it = values.find(name);
    return it != values.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second)
                                                                                 : std::string("(missing)");
  };
  EXPECT_EQ(integer("FrmLeft"), r.left);
  EXPECT_EQ(integer("FrmTop"), r.top);
  EXPECT_EQ(integer("FrmWidth"), r.right - r.left);
  EXPECT_EQ(integer("FrmHeight"), r.bottom - r.top);
  EXPECT_EQ(text("FontName"), "Courier New");
  EXPECT_EQ(integer("FontSize"), 12);
  EXPECT_EQ(integer("FontColor"), 0x00FFFFFF);
  EXPECT_EQ(text("FontStyle"), "-aaaaaa-aaaaaaaa-aaaaaaaaaaa-aaaaaaaaaaa-");
  EXPECT_EQ(integer("BackColor"), 0);
  EXPECT_TRUE(taskbar_.visible);
  EXPECT_EQ(dialogs_.boxes.size(), 0u);
}

LOGFONTW PadLogFont(HWND pad) {
  LOGFONTW lf = {};
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(pad, WM_GETFONT, 0, 0));
  if (font) GetObjectW(font, sizeof lf, &lf);
  return lf;
}

// Stored values are applied to the real window and font; ill-typed or
// oversized ones end the reading silently and never crash.
TEST_F(CalcWindowTest, StoredSettingsAtShow) {
  auto& values = registry_.keys[kSettingsKey];
  values["FontName"] = std::string("Arial");
  values["FontSize"] = std::int32_t{20};
  values["BackColor"] = std::int32_t{0x00102030};
  values["FrmLeft"] = std::int32_t{100};
  values["FrmTop"] = std::int32_t{50};
  values["FrmHeight"] = std::int32_t{300};
  values["FrmWidth"] = std::int32_t{400};
  Open();
  LOGFONTW lf = PadLogFont(Pad());
  EXPECT_EQ(Narrow(lf.lfFaceName), "Arial");
  EXPECT_EQ(lf.lfHeight, -27);  // 20 points at 96 pixels per inch
  RECT r;
  GetWindowRect(Form(), &r);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.top, 50);
  EXPECT_EQ(r.right - r.left, 400);
  EXPECT_EQ(r.bottom - r.top, 300);
}

TEST_F(CalcWindowTest, IllTypedAndOversizedSettingsAtShow) {
  auto& values = registry_.keys[kSettingsKey];
  std::string longName(1000, 'N');
  values["FontName"] = longName;
  values["FontSize"] = std::string("20");  // not REG_DWORD: the block ends here
  values["BackColor"] = std::int32_t{0x00102030};
  values["FrmTop"] = MemorySettingsStore::OtherType{};
  Open();
  LOGFONTW lf = PadLogFont(Pad());
  EXPECT_EQ(Narrow(lf.lfFaceName), longName.substr(0, 31));
  EXPECT_EQ(lf.lfHeight, -16);
  RECT r;
  GetWindowRect(Form(), &r);
  EXPECT_EQ(r.left, 222);
  EXPECT_EQ(r.top, 177);
  EXPECT_EQ(dialogs_.boxes.size(), 0u);
  Type(L"1+2=");
  EXPECT_EQ(Shown(PadText()), Shown(L"1+2=3\r\n"));
}

}  // namespace
}  // namespace numbrook
