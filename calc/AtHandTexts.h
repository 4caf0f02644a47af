#pragma once
// Texts of the global hotkey's dialog and its error box, as GBK bytes. The
// box's text is followed by the key's text.

namespace numbrook::texts {

extern const char kHotKeyTitle[];   // 设置热键
extern const char kHotKeyPrompt[];  // 按下新的热键：
extern const char kHotKeyClear[];   // 清除
extern const char kHotKeyOk[];      // 确定
extern const char kHotKeyCancel[];  // 取消
extern const char kHotKeyTaken[];   // 这个热键不能使用（可能已被其他程序占用），请另选一个：

}  // namespace numbrook::texts
