#pragma once
// The folder the pad is kept in, as the keeper sees it: whole files by name,
// replaced in one step. The Windows folder writes through to the disk; the
// in-memory one lets tests make any step fail.
#include <cstddef>
#include <string>

namespace numbrook {

enum class ReadResult { Ok, Missing, TooLarge, Failed };

class PadFolder {
 public:
  virtual ~PadFolder() = default;

  // The whole file, when it holds at most `limit` bytes.
  virtual ReadResult Read(const std::string& name, std::size_t limit, std::string& bytes) = 0;
  // Creates the folder when needed, writes `bytes` as the whole file and
  // flushes it to the disk. False on any failure (what was written may stay).
  virtual bool Write(const std::string& name, const std::string& bytes) = 0;
  // Puts `from` in the place of `to` in one step; the file `to` held before
  // becomes `backup` (when there was one). False leaves `to` as it was.
  virtual bool Replace(const std::string& from, const std::string& to, const std::string& backup) = 0;
  // Renames; fails when `to` exists.
  virtual bool Move(const std::string& from, const std::string& to) = 0;
  // True when the file is gone (or was never there).
  virtual bool Remove(const std::string& name) = 0;
  // The file's full path as the user would look for it (GBK).
  virtual std::string PathOf(const std::string& name) const = 0;
};

}  // namespace numbrook
