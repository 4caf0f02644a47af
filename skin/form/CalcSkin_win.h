#pragma once
// The calculator window's skin: the stored skin (the "Mosphere" entry of the
// TCALCFORM form data), the skin data made from it, the skinned frame with
// the window's options and the frame's menus. They live as long as the
// window.
#include "platform/Windows_win.h"

#include <cstdint>
#include <vector>

namespace numbrook {

class TskSkinForm;

// Attaches the skin of the program's TCALCFORM resource. Without the
// resource, or with damaged skin data, the window gets the built-in frame.
TskSkinForm* AttachCalcFormSkin(HWND form);
// The same with the form data's "CompressedData" bytes given (empty: no skin).
TskSkinForm* AttachCalcFormSkin(HWND form, const std::vector<std::uint8_t>& compressedData);

// The "CompressedData" of the TCALCFORM resource of `module`; empty when there is none.
std::vector<std::uint8_t> CalcFormCompressedData(HMODULE module);

}  // namespace numbrook
