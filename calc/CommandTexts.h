#pragma once
// The texts the commands, help and about write into the pad, as GBK bytes.
#include <array>
#include <cstddef>

namespace numbrook::texts {

constexpr std::size_t kHelpLineCount = 40;
constexpr std::size_t kAboutLineCount = 9;

extern const std::array<const char*, kHelpLineCount> kHelpLines;
extern const std::array<const char*, kAboutLineCount> kAboutLines;
extern const std::array<const char*, 7> kWeekDayNames;  // [0] is Sunday

extern const char kDateTimeLabel[];    // 当前日期时间：
extern const char kDateLabel[];        // 当前日期：
extern const char kWeekLabel[];        // 今天是：
extern const char kTimeLabel[];        // 当前时间：
extern const char kYearUnit[];         // 年
extern const char kMonthUnit[];        // 月
extern const char kDayUnit[];          // 日 and one space
extern const char kCloseEnding[];      // one space and ∷
extern const char kCommandQuote[];     // ’
extern const char kNotCommand[];       // 不是内部或外部命令,请键入 help 命令查看系统帮助信息
extern const char kRegisterCaption[];  // 注册软件
extern const char kRegisterFailed[];   // 遇到问题，注册失败！

}  // namespace numbrook::texts
