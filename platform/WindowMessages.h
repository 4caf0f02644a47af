#pragma once
// The program's private window messages, all of them, with who sends each
// and who answers. Numbers from WM_USER (1024) up pass between the skin
// data, the skinned frame and its menus; the large ones (45490 and up) are
// queries other programs send to any skinned window, by number, so those
// numbers and answers are fixed.
#include <cstdint>

namespace numbrook {

constexpr std::uint32_t skFirstUserMessage = 1024;  // WM_USER

// Skin-change notices. Sent by TskSkinData (through its notifier) to its own
// form first, then to every other skinned form of the thread, synchronously;
// wParam = the sending TskSkinData, lParam = skSkinDataMessageParam.
// Answered by TskSkinForm.
constexpr std::int32_t skSkinDataMessageParam = 1000;
// The skin is about to change: stop using its pictures and objects.
constexpr std::uint32_t SkinDataBeforeChange = skFirstUserMessage + 201;  // 1225
// The skin changed: rebuild the frame from it.
constexpr std::uint32_t SkinDataChange = skFirstUserMessage + 202;  // 1226
// The change is over (every form has rebuilt); the frame has nothing left to do.
constexpr std::uint32_t SkinDataAfterChange = skFirstUserMessage + 203;  // 1227
// The skin's interface texts changed; the frame shows no hints, so it only returns 0.
constexpr std::uint32_t ResourceStrDataChange = skFirstUserMessage + 250;  // 1274
// SkinnableForm was switched: the frame puts the system frame back or takes it over.
constexpr std::uint32_t SkinnableFormChange = skFirstUserMessage + 270;  // 1294

// The skinned menus closed. Sent by the menu engine (TskSkinMenu and
// TskSkinFormMenus) to the form and to the control that opened the menu;
// answered by TskSkinForm, which releases the caption button that dropped it.
constexpr std::uint32_t kSkinMenusClosed = 1228;
// A menu command ran. Sent by TskSkinMenu to the control that opened the
// menu, after the command; answered by that control (none in this program).
constexpr std::uint32_t kSkinMenuCommandDone = 1229;
// The frame was stretched to a new size. Sent by TskSkinForm to each child
// window when the skin stretches its client background; answered by skinned
// controls (none in this program; other windows ignore it).
constexpr std::uint32_t kSkinStretchChild = 1284;

// Frees the menu levels closed while one of their own messages ran. Posted
// by TskSkinMenu to its own message-only window, answered there.
constexpr std::uint32_t kSkinMenuFreeClosedLevels = 0x8000 + 0x4E;  // WM_APP + 0x4E

// Queries other programs send to a skinned window; answered by TskSkinForm.
// "Is this window skinned?": kSkinQueryNotSkinned while the form wears the
// system frame, else kSkinQuerySkinned.
constexpr std::uint32_t kSkinQueryMessage = 45490;
constexpr std::intptr_t kSkinQueryNotSkinned = 12852;
constexpr std::intptr_t kSkinQuerySkinned = 12853;
// "Paint your frame into this DC" (wParam = the HDC; nothing is painted for
// a null DC, a window without a frame or an unskinned one): answers kSkinPaintDone.
constexpr std::uint32_t kSkinPaintMessage = 45513;
constexpr std::intptr_t kSkinPaintDone = 12851;
// The same request in a second form: only with lParam kSkinPaintMessage2Param,
// which is also the answer; with any other lParam the form's own procedure
// answers.
constexpr std::uint32_t kSkinPaintMessage2 = 48203;
constexpr std::intptr_t kSkinPaintMessage2Param = 16802;

}  // namespace numbrook
