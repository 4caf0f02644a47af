/*
 * Keeps files as a name-to-bytes map that each folder step reads or changes; the deny switches
 * make single steps fail for the keeper's tests.
 */
#include "headless/MemoryPadFolder.h"

namespace numbrook {

ReadResult MemoryPadFolder::Read(const std::string& name, std::size_t limit, std::string& bytes) {
  const auto it = files.find(name);
  // A missing file reports Missing even under denyRead; a file of exactly limit bytes still reads.
  if (it == files.end()) return ReadResult::Missing;
  if (denyRead) return ReadResult::Failed;
  if (it->second.size() > limit) return ReadResult::TooLarge;
  bytes = it->second;
  return ReadResult::Ok;
}

bool MemoryPadFolder::Write(const std::string& name, const std::string& bytes) {
  ++writes;
  if (denyWrite) {
    // Denied writes still count in writes; a nonzero partialWrite leaves only that many leading
    // bytes behind.
    if (partialWrite) files[name] = bytes.substr(0, partialWrite);
    return false;
  }
  files[name] = bytes;
  return true;
}

bool MemoryPadFolder::Replace(const std::string& from, const std::string& to, const std::string& backup) {
  const auto source = files.find(from);
  if (denyReplace || source == files.end()) return false;
  const auto old = files.find(to);
  // Any earlier backup is overwritten; with no old target, backup stays untouched.
  if (old != files.end()) files[backup] = old->second;
  files[to] = source->second;
  files.erase(from);
  return true;
}

bool MemoryPadFolder::Move(const std::string& from, const std::string& to) {
  const auto source = files.find(from);
  if (denyMove || source == files.end() || files.count(to)) return false;
  files[to] = source->second;
  files.erase(source);
  return true;
}

bool MemoryPadFolder::Remove(const std::string& name) {
  files.erase(name);
  return true;
}

}  // namespace numbrook
