#pragma once
// Texts of the kept pad and the portable settings, as GBK bytes. Each is
// followed by the full path of the file or folder it is about.

namespace numbrook::texts {

extern const char kPadTooLarge[];    // 保存的文本超过16MB，没有载入，已移到：
extern const char kPadUnreadable[];  // 保存的文本无法读取，没有载入，已移到：
extern const char kPadNotMoved[];  // 保存的文本无法读取，也无法移走，本次运行不再保存文本：
extern const char kPadSaveFailed[];  // 文本保存失败，原来保存的文本没有改动，稍后再试：
extern const char kPortableReadOnly[];  // 便携模式的文件夹不能写入，本次运行的设置保存在注册表中：

}  // namespace numbrook::texts
