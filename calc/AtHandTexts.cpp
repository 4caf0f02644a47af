// GBK bytes written as escapes; the UTF-8 text stands beside each.
#include "calc/AtHandTexts.h"

namespace numbrook::texts {

const char kHotKeyTitle[] = "\xC9\xE8\xD6\xC3\xC8\xC8\xBC\xFC";                           // 设置热键
const char kHotKeyPrompt[] = "\xB0\xB4\xCF\xC2\xD0\xC2\xB5\xC4\xC8\xC8\xBC\xFC\xA3\xBA";  // 按下新的热键：
const char kHotKeyClear[] = "\xC7\xE5\xB3\xFD";                                           // 清除
const char kHotKeyOk[] = "\xC8\xB7\xB6\xA8";                                              // 确定
const char kHotKeyCancel[] = "\xC8\xA1\xCF\xFB";                                          // 取消
const char kHotKeyTaken[] =
    "\xD5\xE2\xB8\xF6\xC8\xC8\xBC\xFC\xB2\xBB\xC4\xDC\xCA\xB9\xD3\xC3\xA3\xA8\xBF\xC9\xC4\xDC\xD2\xD1\xB1\xBB\xC6\xE4\xCB\xFB\xB3\xCC\xD0\xF2\xD5\xBC\xD3\xC3\xA3\xA9\xA3\xAC\xC7\xEB\xC1\xED\xD1\xA1\xD2\xBB\xB8\xF6\xA3\xBA";  // 这个热键不能使用（可能已被其他程序占用），请另选一个：

}  // namespace numbrook::texts
