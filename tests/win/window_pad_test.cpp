// The window's pad reads the edit control's own buffer around the caret
// (WinPad::LinesToCaret and the rest of the key path's reads): on random
// pads in a real multi-line edit control with word wrap, the equals key's
// outcome and the command word from those reads must be the ones the whole
// text gives, converted to GBK as a whole.
#include "platform/Windows_win.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "calc/CalcForm.h"
#include "engine/Calculator.h"
#include "platform/Gbk_win.h"
#include "platform/Pad_win.h"

namespace numbrook {
namespace {

// Numbers, operators, "=", the close mark ∷, Chinese text, a character
// beyond the BMP, words, blanks, line breaks and a long line.
const std::vector<std::wstring> kPieces = {
    L"1",          L"23",  L"+",    L"-",         L"*",          L"^",    L"(",      L")",
    L"=",          L"=",   L" ",    L"\r\n",      L"\r\n",       L"\r\n", L"\u2237", L"\u4f60\u597d",
    L"\U0001F600", L"abc", L"help", L"1+2=3\r\n", L"\u2237\r\n",
};

std::wstring RandomPad(std::mt19937& random) {
  std::wstring pad;
  const int pieces = std::uniform_int_distribution<int>(0, 40)(random);
  for (int i = 0; i < pieces; ++i) {
    if (random() % 30 == 0) {
      for (int term = 0; term < 300; ++term) pad += L"1+";  // wraps over several rows
      continue;
    }
    pad += kPieces[random() % kPieces.size()];
  }
  return pad;
}

class WinPadReadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    edit_ = CreateWindowExW(
        0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
        0, 0, 380, 280, form_, nullptr, nullptr, nullptr);
    ASSERT_TRUE(form_ && edit_);
  }
  void TearDown() override { DestroyWindow(form_); }

  HWND form_ = nullptr, edit_ = nullptr;
};

TEST_F(WinPadReadsTest, RandomPadsGiveTheWholeTextsOutcomes) {
  WinPad pad(edit_);
  std::mt19937 random(19);
  for (int round = 0; round < 150; ++round) {
    const std::wstring text = RandomPad(random);
    SetWindowTextW(edit_, text.c_str());
    const std::string whole = WideToGbk(text);
    std::vector<std::size_t> carets = {0, text.size()};
    for (int i = 0; i < 6; ++i) carets.push_back(random() % (text.size() + 1));
    for (std::size_t caret : carets) {
      // The control never puts its caret inside a surrogate pair.
      if (caret > 0 && caret < text.size() && IS_SURROGATE_PAIR(text[caret - 1], text[caret])) --caret;
      SendMessageW(edit_, EM_SETSEL, caret, caret);
      const std::string before = WideToGbk(text.data(), caret);
      SCOPED_TRACE(std::to_string(round) + ": caret " + std::to_string(caret) + " of " + std::to_string(text.size()));

      const CaretLines read = CaptureLines(pad);
      Tokens wholeTokens, readTokens;
      const EqualsOutcome expected = EvaluateBeforeCaret(whole, before.size(), wholeTokens);
      const EqualsOutcome got = EvaluateBeforeCaret(read.text, read.caret, readTokens);
      ASSERT_EQ(got.rejected, expected.rejected);
      ASSERT_EQ(got.result, expected.result);
      ASSERT_EQ(got.lines, expected.lines);
      ASSERT_EQ(CommandWordBeforeCaret(read.text, read.caret), CommandWordBeforeCaret(whole, before.size()));
      ASSERT_EQ(pad.ByteBeforeCaret(), before.empty() ? '\0' : before.back());
      ASSERT_EQ(pad.CaretPos(), before.size());
    }
    ASSERT_EQ(pad.LastLineEmpty(), text.empty() || (text.size() >= 2 && text.substr(text.size() - 2) == L"\r\n"));
    pad.MoveCaretToEnd();
    DWORD start = 0, end = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    ASSERT_EQ(start, text.size());
    ASSERT_EQ(end, text.size());
  }
  // The buffer read in place leaves the control whole: it still takes keys.
  SetWindowTextW(edit_, L"1+2=3\r\n");
  pad.MoveCaretToEnd();
  SendMessageW(edit_, WM_CHAR, L'7', 1);
  wchar_t after[16] = {};
  GetWindowTextW(edit_, after, 16);
  EXPECT_STREQ(after, L"1+2=3\r\n7");
}

}  // namespace
}  // namespace numbrook
