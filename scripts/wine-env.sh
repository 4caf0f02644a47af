# Sourced by the scripts that run the Windows program under Wine.
# Sets up a private, prepared Wine prefix and a display.
#   NUMBROOK_WINEPREFIX  prefix to use (default: ~/.cache/numbrook/wine)
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX="${NUMBROOK_WINEPREFIX:-$HOME/.cache/numbrook/wine}"

numbrook_display() {
  # With no display, start a private Xvfb and say so.
  if [ -z "${DISPLAY:-}" ]; then
    n=99
    while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    NUMBROOK_XVFB_PID=$!
    export DISPLAY=":$n"
    echo "No display: started Xvfb on $DISPLAY (pid $NUMBROOK_XVFB_PID)" >&2
    i=0
    while [ $i -lt 50 ] && ! xdpyinfo >/dev/null 2>&1; do sleep 0.1; i=$((i + 1)); done
  fi
}

# Settings every prepared prefix gets:
# - Wine manages its windows itself, as Windows does. In "managed" mode it
#   leaves maximizing and frames to an X window manager, and under Xvfb there
#   is none: the full-screen mode's maximize would be undone, no frame drawn,
#   and every hidden captioned window would wait ~2 s for an answer.
# - "Courier New" (the pad's font) is missing on Linux; the monospaced
#   WenQuanYi face stands in for it and carries the Chinese glyphs as well.
#   The caption and dialog font links to "MS UI Gothic" and "SimSun" for
#   Chinese characters; WenQuanYi stands in for those too.
numbrook_prefix_settings() {
  reg="$WINEPREFIX/numbrook-settings.reg"
  cat >"$reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Courier New"="WenQuanYi Micro Hei Mono"
"MS UI Gothic"="WenQuanYi Micro Hei"
"SimSun"="WenQuanYi Micro Hei"
REG
  wine reg import "$(winepath -w "$reg" 2>/dev/null)" >/dev/null 2>&1 || true
  rm -f "$reg"
}

numbrook_prefix() {
  # Preparing a prefix takes ~10 s; it is made once and reused.
  if [ ! -f "$WINEPREFIX/.numbrook-ready" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    numbrook_prefix_settings
    wineserver -w
    touch "$WINEPREFIX/.numbrook-ready"
  fi
  wineserver -p 2>/dev/null || true
}
