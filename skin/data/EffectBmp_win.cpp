#include "skin/data/EffectBmp_win.h"

#include <cstring>

namespace numbrook {

namespace {

// Memory DC that is deleted with its scope, with whatever was selected into
// it put back first (a DC must not be deleted holding our bitmap).
class TMemoryDC {
public:
    explicit TMemoryDC(HDC like) : FDC(CreateCompatibleDC(like)) {}
    ~TMemoryDC() {
        if (FOld) SelectObject(FDC, FOld);
        if (FDC) DeleteDC(FDC);
    }
    TMemoryDC(const TMemoryDC&) = delete;
    TMemoryDC& operator=(const TMemoryDC&) = delete;
    HDC Get() const { return FDC; }
    void Select(HGDIOBJ obj) {
        HGDIOBJ old = SelectObject(FDC, obj);
        if (!FOld) FOld = old;
    }

private:
    HDC FDC;
    HGDIOBJ FOld = nullptr;
};

}  // namespace

BITMAPINFOHEADER TopDown24Header(int width, int height) {
    BITMAPINFOHEADER h{};
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = width;
    h.biHeight = -height;  // top-down rows
    h.biPlanes = 1;
    h.biBitCount = 24;
    h.biCompression = BI_RGB;
    return h;
}

TDibSection::TDibSection(const PixelBuffer& pixels) {
    if (pixels.Empty()) return;
    BITMAPINFO info{};
    info.bmiHeader = TopDown24Header(pixels.Width, pixels.Height);
    FHandle = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &FBits, nullptr, 0);
    if (!FHandle) {
        FBits = nullptr;
        return;
    }
    std::memcpy(FBits, pixels.Data.data(), pixels.Data.size());
}

TDibSection& TDibSection::operator=(TDibSection&& other) noexcept {
    if (this != &other) {
        Reset();
        FHandle = other.FHandle;
        FBits = other.FBits;
        other.FHandle = nullptr;
        other.FBits = nullptr;
    }
    return *this;
}

void TDibSection::Reset() {
    if (FHandle) DeleteObject(FHandle);
    FHandle = nullptr;
    FBits = nullptr;
}

PixelBuffer PixelsFromBitmap(HBITMAP bitmap) {
    BITMAP bm{};
    if (!bitmap || !GetObjectW(bitmap, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight == 0) return PixelBuffer();
    int height = bm.bmHeight < 0 ? -bm.bmHeight : bm.bmHeight;
    PixelBuffer out(bm.bmWidth, height);
    BITMAPINFO info{};
    info.bmiHeader = TopDown24Header(out.Width, out.Height);
    // GetDIBits wants the bitmap not selected into any DC, and a screen DC
    // for the conversion of device-dependent bitmaps.
    HDC screen = GetDC(nullptr);
    int lines = GetDIBits(screen, bitmap, 0, static_cast<UINT>(out.Height), out.Data.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (lines != out.Height) return PixelBuffer();
    return out;
}

TskEffectBmp EffectBmpFromBitmap(HBITMAP bitmap) { return TskEffectBmp(PixelsFromBitmap(bitmap)); }

void DrawAt(HDC dc, int x, int y, const PixelBuffer& pixels) {
    TDibSection dib(pixels);
    if (!dib) return;
    TMemoryDC mem(dc);
    mem.Select(dib.Handle());
    BitBlt(dc, x, y, pixels.Width, pixels.Height, mem.Get(), 0, 0, SRCCOPY);
}

}  // namespace numbrook
