/*
 * Adds the out-of-line parts of the streams. ReadBuffer and WriteBuffer turn a short transfer into
 * an exception. TFileStream opens its file with stdio. TMemoryStream loads and saves its whole
 * contents through a temporary TFileStream.
 */
#include "skin/data/Streams.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace numbrook {

void TStream::ReadBuffer(void* buffer, std::size_t count) {
  if (Read(buffer, count) != count) throw EReadError();
}

void TStream::WriteBuffer(const void* buffer, std::size_t count) {
  if (Write(buffer, count) != count) throw EWriteError();
}

TFileStream::TFileStream(const std::string& path, TFileMode mode) {
  // fmCreate opens with "wb", which creates the file or truncates it. Every other mode opens for
  // binary reading.
  FFile = std::fopen(path.c_str(), mode == TFileMode::fmCreate ? "wb" : "rb");
  if (!FFile) {
    if (mode == TFileMode::fmCreate) throw EFCreateError(path);
    throw EFOpenError(path);
  }
#ifndef _WIN32
  // The C library opens a folder for reading; its size and reads are junk.
  struct stat st;
  if (mode == TFileMode::fmOpenRead && (fstat(fileno(FFile), &st) != 0 || S_ISDIR(st.st_mode))) {
    std::fclose(FFile);
    throw EFOpenError(path);
  }
#endif
}

void TMemoryStream::LoadFromFile(const std::string& path) {
  TFileStream file(path, TFileMode::fmOpenRead);
  // Size seeks to the end and back, and TFileStream::Seek returns -1 when fseek fails, so a
  // negative size means the file could not be measured.
  std::int64_t size = file.Size();
  if (size < 0) throw EFOpenError(path);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  file.ReadBuffer(bytes.data(), bytes.size());
  // The old contents and position are replaced only after the whole file has been read, so an
  // EReadError leaves the stream as it was.
  FData = std::move(bytes);
  FPos = 0;
}

void TMemoryStream::SaveToFile(const std::string& path) {
  TFileStream file(path, TFileMode::fmCreate);
  file.WriteBuffer(FData.data(), FData.size());
}

}  // namespace numbrook
