#pragma once
// Owning wrappers for the GDI and window resources of the skinned frame:
// every region, font, DC and timer has one owner and is freed on every path.
#include <windows.h>

#include <utility>

namespace numbrook {

template <class Handle, void (*Close)(Handle)>
class GdiHandle {
 public:
  GdiHandle() = default;
  explicit GdiHandle(Handle h) : h_(h) {}
  ~GdiHandle() { Reset(); }
  GdiHandle(GdiHandle&& o) noexcept : h_(o.Release()) {}
  GdiHandle& operator=(GdiHandle&& o) noexcept {
    if (this != &o) Reset(o.Release());
    return *this;
  }
  GdiHandle(const GdiHandle&) = delete;
  GdiHandle& operator=(const GdiHandle&) = delete;
  Handle Get() const { return h_; }
  explicit operator bool() const { return h_ != nullptr; }
  Handle Release() { return std::exchange(h_, nullptr); }
  void Reset(Handle h = nullptr) {
    if (h_) Close(h_);
    h_ = h;
  }

 private:
  Handle h_ = nullptr;
};

inline void DeleteRegion(HRGN r) { DeleteObject(r); }
inline void DeleteFontHandle(HFONT f) { DeleteObject(f); }
inline void DeleteMemoryDC(HDC dc) { DeleteDC(dc); }

using UniqueRegion = GdiHandle<HRGN, DeleteRegion>;
using UniqueGdiFont = GdiHandle<HFONT, DeleteFontHandle>;
using UniqueMemoryDC = GdiHandle<HDC, DeleteMemoryDC>;

// The whole-window DC (GetWindowDC), released with its scope.
class WindowDC {
 public:
  // A null window gets no DC (GetWindowDC(nullptr) would be the screen's).
  explicit WindowDC(HWND w) : w_(w), dc_(w ? GetWindowDC(w) : nullptr) {}
  ~WindowDC() {
    if (dc_) ReleaseDC(w_, dc_);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  HDC Get() const { return dc_; }

 private:
  HWND w_;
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
  Selected(HDC dc, HGDIOBJ obj) : dc_(dc), old_(obj ? SelectObject(dc, obj) : nullptr) {}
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
  WindowTimer(HWND w, UINT_PTR id, UINT interval) : w_(w), id_(id), interval_(interval) {}
  ~WindowTimer() { Stop(); }
  WindowTimer(const WindowTimer&) = delete;
  WindowTimer& operator=(const WindowTimer&) = delete;
  void Start(UINT interval = 0) {
    if (interval) interval_ = interval;
    running_ = SetTimer(w_, id_, interval_, nullptr) != 0;
  }
  void Stop() {
    if (running_) KillTimer(w_, id_);
    running_ = false;
  }
  bool Running() const { return running_; }
  UINT_PTR Id() const { return id_; }

 private:
  HWND w_;
  UINT_PTR id_;
  UINT interval_;
  bool running_ = false;
};

}  // namespace numbrook
