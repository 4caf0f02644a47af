#pragma once
#include <string>

#include "platform/VersionInfo.h"

namespace numbrook {

// The FileVersion of string table "080403A8" in the file at `path` (GBK), or "".
std::string GetVersionText(const std::wstring& path);
// The same for the program's own file.
std::string GetVersionText();

class WinVersionInfo : public VersionInfo {
 public:
  std::string GetVersionText() const override { return numbrook::GetVersionText(); }
};

}  // namespace numbrook
