#pragma once
// The calculator's own texts, as GBK bytes.

namespace numbrook::texts {

extern const char kCloseMark[];          // ∷
extern const char kExpressionInvalid[];  // 表达式非法！∷
extern const char kBracketError[];       // 表达式非法！∴
extern const char kUnsupported[];        // 表达式非法或者系统不支持！∷
extern const char kRejectedOpen[];       // “
extern const char kRejectedClose[];      // ”
extern const char kRejectedSuffix[];     // 内容非法，不执行！∷

}  // namespace numbrook::texts
