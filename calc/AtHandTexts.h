#pragma once
// Texts of the global hotkey's dialog and its error boxes, as GBK bytes. The
// two boxes are followed by the key's text.

namespace numbrook::texts {

extern const char kHotKeyTitle[];   // 设置热键
extern const char kHotKeyPrompt[];  // 按下要用的组合键（含 Ctrl、Alt 或 Win）：
extern const char kHotKeyClear[];   // 清除
extern const char kHotKeyOk[];      // 确定
extern const char kHotKeyCancel[];  // 取消
extern const char kHotKeyTaken[];   // 这个热键无法注册，可能已被其他程序占用，请另选一个：
extern const char kHotKeyUnusable[];  // 这个组合键不能用作热键，请另选一个（含 Ctrl、Alt 或 Win）。

}  // namespace numbrook::texts
