#pragma once
#include <string>

namespace numbrook {

// The FileVersion text of the program's own file, or "".
class VersionInfo {
 public:
  virtual ~VersionInfo() = default;
  virtual std::string GetVersionText() const = 0;
};

}  // namespace numbrook
