#pragma once
// Owning wrappers for every Win32 handle the program creates (registry keys,
// kernel objects, files, GDI objects, device contexts, selections, timers): each handle has exactly
// one owner and is freed on every path out.
#include "platform/Windows_win.h"

#include <utility>

namespace numbrook {

template <class Handle, class Traits>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  ~UniqueHandle() { Reset(); }
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != Handle{}; }
  Handle Release() { return std::exchange(handle_, Handle{}); }
  void Reset(Handle handle = Handle{}) {
    if (handle_ != Handle{}) Traits::Close(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_{};
};

struct RegKeyTraits {
  static void Close(HKEY key) { RegCloseKey(key); }
};
struct KernelObjectTraits {
  static void Close(HANDLE object) { CloseHandle(object); }
};
struct GdiObjectTraits {
  static void Close(HGDIOBJ object) { DeleteObject(object); }
};
struct MemoryDCTraits {
  static void Close(HDC dc) { DeleteDC(dc); }
};
struct WindowTraits {
  static void Close(HWND window) { DestroyWindow(window); }
};

using UniqueKey = UniqueHandle<HKEY, RegKeyTraits>;
// A mutex or another kernel object whose "none" is null.
using UniqueKernelObject = UniqueHandle<HANDLE, KernelObjectTraits>;
using UniqueFont = UniqueHandle<HFONT, GdiObjectTraits>;
using UniqueBrush = UniqueHandle<HBRUSH, GdiObjectTraits>;
using UniquePen = UniqueHandle<HPEN, GdiObjectTraits>;
using UniqueBitmap = UniqueHandle<HBITMAP, GdiObjectTraits>;
using UniqueRegion = UniqueHandle<HRGN, GdiObjectTraits>;
// A DC of CreateCompatibleDC; whatever is selected into it must be put back
// first (Selected below does that when it is declared after the DC).
using UniqueMemoryDC = UniqueHandle<HDC, MemoryDCTraits>;
// A window nothing else destroys: one without an owner or a parent.
using UniqueWindow = UniqueHandle<HWND, WindowTraits>;

// A file of CreateFileW, whose "none" is INVALID_HANDLE_VALUE rather than
// null. Close() says whether the close succeeded, which a writer must know.
class UniqueFile {
 public:
  explicit UniqueFile(HANDLE handle) : handle_(handle) {}
  ~UniqueFile() { Close(); }
  UniqueFile(const UniqueFile&) = delete;
  UniqueFile& operator=(const UniqueFile&) = delete;
  explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  bool Close() {
    if (handle_ == INVALID_HANDLE_VALUE) return true;
    const bool closed = CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

// The client-area DC of a window (GetDC), released with its scope; a null
// window gives the DC of the whole screen.
class ClientDC {
 public:
  explicit ClientDC(HWND window = nullptr) : window_(window), dc_(GetDC(window)) {}
  ~ClientDC() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  ClientDC(const ClientDC&) = delete;
  ClientDC& operator=(const ClientDC&) = delete;
  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// The whole-window DC (GetWindowDC), released with its scope.
class WindowDC {
 public:
  // A null window gets no DC (GetWindowDC(nullptr) would be the screen's).
  explicit WindowDC(HWND window) : window_(window), dc_(window ? GetWindowDC(window) : nullptr) {}
  ~WindowDC() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// Restores a DC's clipping and selections on scope exit (SaveDC/RestoreDC).
class SavedDC {
 public:
  explicit SavedDC(HDC dc) : dc_(dc), id_(SaveDC(dc)) {}
  ~SavedDC() {
    if (id_) RestoreDC(dc_, id_);
  }
  SavedDC(const SavedDC&) = delete;
  SavedDC& operator=(const SavedDC&) = delete;

 private:
  HDC dc_;
  int id_;
};

// Selects an object into a DC for the scope and puts the previous one back.
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ object) : dc_(dc), old_(object ? SelectObject(dc, object) : nullptr) {}
  ~Selected() {
    if (old_) SelectObject(dc_, old_);
  }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// A window timer, killed with its owner.
class WindowTimer {
 public:
  WindowTimer(HWND window, UINT_PTR id, UINT interval) : window_(window), id_(id), interval_(interval) {}
  ~WindowTimer() { Stop(); }
  WindowTimer(const WindowTimer&) = delete;
  WindowTimer& operator=(const WindowTimer&) = delete;
  void Start(UINT interval = 0) {
    if (interval) interval_ = interval;
    running_ = SetTimer(window_, id_, interval_, nullptr) != 0;
  }
  void Stop() {
    if (running_) KillTimer(window_, id_);
    running_ = false;
  }
  bool Running() const { return running_; }
  UINT_PTR Id() const { return id_; }

 private:
  HWND window_;
  UINT_PTR id_;
  UINT interval_;
  bool running_ = false;
};

}  // namespace numbrook
