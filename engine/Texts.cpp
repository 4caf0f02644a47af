// GBK bytes written as escapes so that no compiler's execution character set
// matters; the UTF-8 text stands beside each.
#include "engine/Texts.h"

namespace numbrook::texts {

const char kCloseMark[] = "\xA1\xCB";                                                          // ∷
const char kExpressionInvalid[] = "\xB1\xED\xB4\xEF\xCA\xBD\xB7\xC7\xB7\xA8\xA3\xA1\xA1\xCB";  // 表达式非法！∷
const char kBracketError[] = "\xB1\xED\xB4\xEF\xCA\xBD\xB7\xC7\xB7\xA8\xA3\xA1\xA1\xE0";       // 表达式非法！∴
const char kUnsupported[] =
    "\xB1\xED\xB4\xEF\xCA\xBD\xB7\xC7\xB7\xA8\xBB\xF2\xD5\xDF\xCF\xB5\xCD\xB3\xB2\xBB\xD6\xA7\xB3\xD6"
    "\xA3\xA1\xA1\xCB";                    // 表达式非法或者系统不支持！∷
const char kRejectedOpen[] = "\xA1\xB0";   // “
const char kRejectedClose[] = "\xA1\xB1";  // ”
const char kRejectedSuffix[] =
    "\xC4\xDA\xC8\xDD\xB7\xC7\xB7\xA8\xA3\xAC\xB2\xBB\xD6\xB4\xD0\xD0\xA3\xA1\xA1\xCB";  // 内容非法，不执行！∷

}  // namespace numbrook::texts
