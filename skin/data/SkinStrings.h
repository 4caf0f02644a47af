/* String ids of the built-in texts of skinned windows (SkinStrings.rc).
   Plain #defines only: the resource compiler reads this file too. */
#ifndef NUMBROOK_SKIN_STRINGS_H
#define NUMBROOK_SKIN_STRINGS_H

#define IDS_SK_CLOSEBUTTON_HINT     65248
#define IDS_SK_TRAYBUTTON_HINT      65249
#define IDS_SK_ROLLUPBUTTON_HINT    65250
#define IDS_SK_MENUBUTTON_HINT      65251
#define IDS_SK_MI_MINCAPTION        65272
#define IDS_SK_MI_MAXCAPTION        65273
#define IDS_SK_MI_CLOSECAPTION      65274
#define IDS_SK_MI_RESTORECAPTION    65275
#define IDS_SK_MI_MINTOTRAYCAPTION  65276
#define IDS_SK_MI_ROLLUPCAPTION     65277
#define IDS_SK_MINBUTTON_HINT       65278
#define IDS_SK_MAXBUTTON_HINT       65279

#endif
