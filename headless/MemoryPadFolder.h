#pragma once
// A pad folder in memory, for the keeper's tests: files are a map, and each
// kind of step can be made to fail.
#include <map>
#include <string>

#include "platform/PadFolder.h"

namespace numbrook {

class MemoryPadFolder : public PadFolder {
 public:
  ReadResult Read(const std::string& name, std::size_t limit, std::string& bytes) override;
  bool Write(const std::string& name, const std::string& bytes) override;
  bool Replace(const std::string& from, const std::string& to, const std::string& backup) override;
  bool Move(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& name) override;
  std::string PathOf(const std::string& name) const override { return "C:\\Kept\\" + name; }

  std::map<std::string, std::string> files;
  // Test controls.
  bool denyRead = false;     // an existing file cannot be read (locked)
  bool denyWrite = false;    // the folder takes no new file (full, read-only)
  bool denyReplace = false;  // the last step fails (pad.txt locked)
  bool denyMove = false;
  int writes = 0;
  // With a write denied, this many bytes of it land anyway (a full disk).
  std::size_t partialWrite = 0;
};

}  // namespace numbrook
