/*
 * Turns a list of rectangles into one system region. It lays out an RGNDATA block as a header
 * followed by a RECT array, passes it to ExtCreateRegion, and returns the handle as an owning
 * UniqueRegion.
 */
#include "skin/form/Region_win.h"

#include <cstring>

namespace numbrook {

UniqueRegion RegionFromRects(const std::vector<TRect>& rects, const TRect& bounds) {
  // RGNDATA: a 32-byte header followed by the rectangles, sized to fit them all.
  std::vector<unsigned char> block(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
  RGNDATAHEADER header{};
  header.dwSize = sizeof(RGNDATAHEADER);
  header.iType = RDH_RECTANGLES;
  header.nCount = static_cast<DWORD>(rects.size());
  // Zero is allowed here and leaves the size of the rectangle data implied by nCount.
  header.nRgnSize = 0;
  header.rcBound = {bounds.Left, bounds.Top, bounds.Right, bounds.Bottom};
  std::memcpy(block.data(), &header, sizeof header);
  RECT* out = reinterpret_cast<RECT*>(block.data() + sizeof(RGNDATAHEADER));
  for (std::size_t i = 0; i < rects.size(); ++i)
    out[i] = {rects[i].Left, rects[i].Top, rects[i].Right, rects[i].Bottom};
  // The size passed is the whole block, header plus every rectangle, so ExtCreateRegion reads all
  // nCount entries.
  return UniqueRegion(
      ExtCreateRegion(nullptr, static_cast<DWORD>(block.size()), reinterpret_cast<const RGNDATA*>(block.data())));
}

}  // namespace numbrook
