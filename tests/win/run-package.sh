#!/bin/sh
# The two files users get, made by scripts/package and tried under Wine:
# the portable zip (its contents; the exe inside starts), the manifest of the
# program (gdiScaling, the supported systems, no requested execution level),
# and the installer in a fresh prefix of its own: a silent install puts the
# program, the shortcut and the uninstall entry in place and writes nothing
# else, the installed program starts, a second install closes a running
# calculator the normal way (its settings are written) and replaces the copy,
# a silent uninstall removes the program and leaves the settings and the saved
# pad, and one with its box ticked removes those too. Prints the sizes of both
# files and the install and uninstall times. A screenshot of the ticked box
# goes to <build>/artefacts/.
#   usage: tests/win/run-package.sh <build/win dir>
set -u
. "$(dirname "$0")/lib.sh"

nbw_need_exe
brand="柚石文本计算器"

ms_since() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }

# --- the program's manifest and version
nbw_log "-- the manifest of $nbw_exe"
manifest=$(python3 "$nbw_root/package/exe_resource.py" manifest "$nbw_exe")
has() { printf '%s' "$manifest" | grep -q -F "$1"; }
# Windows refuses to start a program whose manifest is not well-formed; Wine
# does not mind, so the program's start under Wine proves nothing here.
nbw_check_true "manifest: well-formed XML" sh -c \
  'printf "%s" "$1" | python3 -c "import sys, xml.dom.minidom; xml.dom.minidom.parseString(sys.stdin.buffer.read())"' \
  - "$manifest"
nbw_check_true "manifest: gdiScaling true, in the Windows 10 1703 settings namespace" \
  has '<gdiScaling xmlns="http://schemas.microsoft.com/SMI/2017/WindowsSettings">true</gdiScaling>'
for os in 35138b9a-5d96-4fbd-8e2d-a2440225f93a:7 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38:8 \
          1f676c76-80e1-4239-95bb-83d0f6d0da78:8.1 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a:10/11; do
  nbw_check_true "manifest: supportedOS Windows ${os#*:}" has "<supportedOS Id=\"{${os%%:*}}\"/>"
done
# A requested level would turn off the registry virtualization the settings
# rely on; a DPI awareness would have the pixel-art skin drawn unscaled.
for absent in requestedExecutionLevel trustInfo dpiAware dpiAwareness; do
  nbw_check_true "manifest: no $absent" eval "! has $absent"
done
version=$(python3 "$nbw_root/package/exe_resource.py" version "$nbw_exe")

# --- the two files
nbw_log "-- scripts/package"
dist="$nbw_work/dist"
if ! NUMBROOK_WIN_BUILD="$nbw_build" NUMBROOK_DIST="$dist" "$nbw_root/scripts/package" \
    >"$nbw_work/package.log" 2>&1; then
  nbw_fail "scripts/package:"
  tail -30 "$nbw_work/package.log"
  nbw_summary
  exit 1
fi
zipfile="$dist/numbrook-$version-win32.zip"
setup="$dist/numbrook-$version-setup.exe"
nbw_check "the files carry the program's version $version" \
  "$(cd "$dist" && ls | tr '\n' ' ')" "numbrook-$version-setup.exe numbrook-$version-win32.zip "
[ -f "$zipfile" ] && [ -f "$setup" ] || { nbw_summary; exit 1; }
nbw_log "  $(stat -c %s "$zipfile") bytes $(basename "$zipfile")"
nbw_log "  $(stat -c %s "$setup") bytes $(basename "$setup")"

nbw_log "-- the portable zip"
nbw_check "zip holds the program, the guide and Numbrook.ini" \
  "$(unzip -Z1 "$zipfile" | sort | tr '\n' ' ')" "Numbrook.ini guide.zh-CN.txt numbrook.exe "
portable="$nbw_work/portable"
mkdir -p "$portable"
unzip -q "$zipfile" -d "$portable"
nbw_check_true "the zip's exe is the program built" cmp -s "$portable/numbrook.exe" "$nbw_exe"
nbw_check "Numbrook.ini holds no setting (UTF-16LE mark only)" \
  "$(od -An -tx1 "$portable/Numbrook.ini" | tr -d ' ')" "fffe"
guide="$portable/guide.zh-CN.txt"
nbw_check "guide: UTF-8 with a byte-order mark" "$(head -c 3 "$guide" | od -An -tx1 | tr -d ' ')" "efbbbf"
nbw_check_true "guide: valid UTF-8" iconv -f UTF-8 -t UTF-8 "$guide" -o /dev/null
nbw_check "guide: every line ends in CR LF" "$(tr -d '\r' <"$guide" | wc -l)" "$(grep -c "$(printf '\r')\$" "$guide")"
nbw_check_true "guide: title and commands present" \
  sh -c "grep -q '$brand 使用说明' '$guide' && grep -q 'BackColor、BkColor' '$guide'"
nbw_check "guide: no Markdown fences, comments or code marks left" \
  "$(grep -c -e '```' -e '<!--' -e '`' "$guide")" 0

numbrook_display
nbw_locale en
nbw_prefix zip
nbw_exe="$portable/numbrook.exe"
if nbw_start; then
  nbw_check "the zip's exe starts and shows its version" "$(nbw_probe caption)" "$brand $version"
  nbw_probe close >/dev/null
  nbw_check_true "the zip's exe ends on close" nbw_wait_exit 20
else
  nbw_fail "the zip's exe did not start"
fi

# --- the installer, in a full prefix of its own (the light test prefixes share
# the cached drive C:, which an install would change for every later test)
nbw_locale zh
nbw_prefix cache-ready
wineserver -k 2>/dev/null
p="$nbw_work/prefix-installs"
cp -a "$nbw_cache/wine-$nbw_loc" "$p"
export WINEPREFIX="$p"
nbw_prefixes="$nbw_prefixes $p"
wineserver -p
drive="$p/drive_c"
inst="$drive/Program Files/Numbrook"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/$brand.lnk"
uninst_key='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\Numbrook'
nbw_exe='C:\Program Files\Numbrook\numbrook.exe'
mkdir -p "$nbw_build/artefacts"
pad_dir="$drive/users/$(wine cmd /c 'echo %USERNAME%' 2>/dev/null | tr -d '\r')/AppData/Local/Numbrook"

# KEY as 'name=value' lines, as regedit exports them.
reg_values() {
  rm -f "$nbw_work/key.reg"
  wine regedit /E "Z:$(printf '%s' "$nbw_work/key.reg" | tr / '\\')" "$1" >/dev/null 2>&1 || true
  [ -f "$nbw_work/key.reg" ] || return 0
  iconv -f UTF-16 -t UTF-8 "$nbw_work/key.reg" | tr -d '\r' | grep '^"' | sed 's/^"\([^"]*\)"=/\1=/'
}
# The keys of both hives and the files of drive C:, for "writes nothing else";
# not the display driver's keys, which Wine makes anew with every server, nor
# its volatile system-parameter keys, which a running program's system calls
# make and which go with the server.
snapshot() {
  for hive in HKEY_LOCAL_MACHINE HKEY_CURRENT_USER; do
    rm -f "$nbw_work/hive.reg"
    wine regedit /E "Z:$(printf '%s' "$nbw_work/hive.reg" | tr / '\\')" "$hive" >/dev/null 2>&1
    iconv -f UTF-16 -t UTF-8 "$nbw_work/hive.reg" | tr -d '\r' | grep '^\['
  done | grep -v -F -e '\Control\Video\' -e '\Software\Wine\Temporary System Parameters' |
    sort >"$nbw_work/$1.keys"
  (cd "$drive" && find . ! -path './windows/temp*' ! -path './users/*/Temp*' | sort) >"$nbw_work/$1.files"
}
added() { comm -13 "$nbw_work/$1.$3" "$nbw_work/$2.$3" | tr '\n' ' '; }
removed() { comm -23 "$nbw_work/$1.$3" "$nbw_work/$2.$3" | tr '\n' ' '; }

setup_win=$(winepath -w "$setup")
install() {
  start=$(date +%s%N)
  wine "$setup_win" /S
  status=$?
  install_ms=$(ms_since "$start")
  nbw_check "$1: the installer ends with 0" "$status" 0
}
# The uninstaller copies itself to the temp folder and runs from there, so
# the first process ends at once: a server that ends with its last process
# tells when the work is done. Meanwhile a probe waiting for a window that
# never comes keeps Wine's session up, so the time taken (until the program
# and the shortcut are gone) is the uninstaller's, not Wine's start-up.
uninstall() {
  wineserver -k 2>/dev/null
  wineserver -p0
  nbw_probe find 60000 >/dev/null 2>&1 &
  keeper=$!
  wine cmd /c exit
  start=$(date +%s%N)
  wine 'C:\Program Files\Numbrook\uninstall.exe' /S "$@"
  status=$?
  i=0
  while { [ -e "$inst" ] || [ -e "$shortcut" ]; } && [ $i -lt 600 ]; do
    sleep 0.05
    i=$((i + 1))
  done
  uninstall_ms=$(ms_since "$start")
  kill "$keeper" 2>/dev/null
  wait "$keeper" 2>/dev/null
  timeout 60 wineserver -w
  wineserver -p
  nbw_check "the uninstaller ends with 0" "$status" 0
}
installed_files=$(printf '%s\n' "./Program Files/Numbrook" "./Program Files/Numbrook/guide.zh-CN.txt" \
  "./Program Files/Numbrook/numbrook.exe" "./Program Files/Numbrook/uninstall.exe" \
  "./ProgramData/Microsoft/Windows/Start Menu/Programs/$brand.lnk" | sort | tr '\n' ' ')

nbw_log "-- silent install in a fresh prefix"
snapshot before
install "first install"
snapshot installed
nbw_check "install adds the program, its guide, the uninstaller and the shortcut, no other file" \
  "$(added before installed files)" "$installed_files"
nbw_check "install adds the uninstall entry, no other key" \
  "$(added before installed keys)" "[$uninst_key] "
nbw_check "install removes nothing" "$(removed before installed keys)$(removed before installed files)" ""
# The link names its target in UTF-16 (Unicode) or in the ANSI code page.
nbw_check_true "the shortcut starts the installed program" sh -c \
  "{ cat \"\$1\"; iconv -c -f UTF-16LE -t UTF-8 \"\$1\" 2>/dev/null; } | grep -a -q -F 'C:\\Program Files\\Numbrook\\numbrook.exe'" \
  - "$shortcut"
nbw_check_true "the installed program is the program built" cmp -s "$inst/numbrook.exe" "$nbw_build/app/numbrook.exe"
entry=$(reg_values "$uninst_key")
size=$(printf '%s\n' "$entry" | sed -n 's/^EstimatedSize=dword://p')
nbw_check "uninstall entry" "$(printf '%s\n' "$entry" | grep -v '^EstimatedSize=' | tr '\n' ' ')" \
  "$(printf '%s ' \
    'DisplayIcon="\"C:\\Program Files\\Numbrook\\numbrook.exe\""' \
    "DisplayName=\"$brand\"" \
    "DisplayVersion=\"$version\"" \
    'NoModify=dword:00000001' 'NoRepair=dword:00000001' \
    'Publisher="柚石软件工作室"' \
    'QuietUninstallString="\"C:\\Program Files\\Numbrook\\uninstall.exe\" /S"' \
    'UninstallString="\"C:\\Program Files\\Numbrook\\uninstall.exe\""')"
installed_kb=$(du -sk --apparent-size "$inst" | cut -f1)
nbw_check_true "EstimatedSize $((0x${size:-0})) KB, the folder holds $installed_kb KB" \
  [ "$((0x${size:-0}))" -ge $((installed_kb - 8)) -a "$((0x${size:-0}))" -le $((installed_kb + 8)) ]
first_install_ms=$install_ms
nbw_log "  install took $install_ms ms"

nbw_log "-- the installed program"
if nbw_start; then
  nbw_check "the installed program starts and shows its version" "$(nbw_probe caption)" "$brand $version"
  # A place of its own, to see that the next install lets it save it.
  nbw_probe move 300 200 600 450
else
  nbw_fail "the installed program did not start"
fi

nbw_log "-- install again, over the running calculator"
install "install over the running calculator"
nbw_log "  install over the running calculator took $install_ms ms"
nbw_check_true "the running calculator was closed" nbw_wait_exit 10
nbw_settings_text=$(nbw_settings)
nbw_check "it closed the normal way: its place was saved" \
  "$(nbw_setting FrmLeft) $(nbw_setting FrmTop)" "$(nbw_dword 300) $(nbw_dword 200)"
snapshot reinstalled
nbw_check "the second install leaves the same files" "$(added installed reinstalled files)$(removed installed reinstalled files)" ""
nbw_check "one uninstall entry, as before" "$(reg_values "$uninst_key" | tr '\n' ' ')" "$(printf '%s\n' "$entry" | tr '\n' ' ')"
if nbw_start; then
  nbw_check "the program starts after the second install" "$(nbw_probe caption)" "$brand $version"
  nbw_probe close >/dev/null
  nbw_wait_exit 20 || nbw_fail "the program did not end on close"
else
  nbw_fail "the program did not start after the second install"
fi

nbw_log "-- silent uninstall"
# The saved pad, as the calculator keeps it.
mkdir -p "$pad_dir"
printf '1+2=3\r\n' >"$pad_dir/pad.txt"
snapshot before-uninstall
uninstall
snapshot uninstalled
nbw_check "uninstall removes the program, its folder and the shortcut" \
  "$(removed before-uninstall uninstalled files)" "$installed_files"
nbw_check "uninstall removes the uninstall entry and no other key" \
  "$(removed before-uninstall uninstalled keys)" "[$uninst_key] "
nbw_settings_text=$(nbw_settings)
nbw_check "the settings stay" "$(nbw_setting FrmLeft)" "$(nbw_dword 300)"
nbw_check "the saved pad stays" "$(cat "$pad_dir/pad.txt" 2>/dev/null)" "$(printf '1+2=3\r\n')"
first_uninstall_ms=$uninstall_ms
nbw_log "  uninstall took $uninstall_ms ms"

nbw_log "-- install once more, uninstall with the box for the user's data ticked"
install "install after an uninstall"
nbw_check_true "the program is back" test -f "$inst/numbrook.exe"
virtual='HKEY_CURRENT_USER\Software\Classes\VirtualStore\MACHINE\Software\Numbrook'
wine reg add "$virtual" /v FrmLeft /t REG_DWORD /d 10 /f >/dev/null 2>&1
nbw_check "fixture: a virtualized copy of the settings" "$(reg_values "$virtual")" "FrmLeft=dword:0000000a"
wine 'C:\Program Files\Numbrook\uninstall.exe' >/dev/null 2>&1
if nbw_wait_dialog; then
  # The list of what to remove has the focus, on the program's line: down to
  # the user's data, tick it, uninstall; then close the last page.
  nbw_key Down space
  sleep 0.3
  import -window root "$nbw_build/artefacts/package-uninstall-ticked.png" 2>/dev/null
  nbw_key Return
  i=0
  while [ -e "$inst" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
  sleep 0.5
  nbw_key Return
  i=0
  while [ "$(nbw_probe visible '#32770')" = 1 ] && [ $i -lt 20 ]; do sleep 0.5; i=$((i + 1)); done
  nbw_check_true "the uninstall removes the program" test ! -e "$inst"
  nbw_check "it removes the settings, their virtualized copy and the saved pad" \
    "$(reg_values 'HKEY_LOCAL_MACHINE\Software\Numbrook' | wc -l) $(reg_values "$virtual" | wc -l) $(ls -A "$pad_dir" 2>/dev/null | wc -l)" \
    "0 0 0"
  nbw_check_true "the user's other local data stays" test -d "$(dirname "$pad_dir")"
else
  nbw_fail "the uninstaller's window did not show"
fi

nbw_log "-- install, then install into another folder: the copy moves"
install "install once more"
# Wine starts winemenubuilder for the new shortcut, in the shortcut's working
# folder (the install folder), and while it runs that folder cannot be
# removed: Windows has no such process. Wait for it, at most 10 s.
i=0
while pgrep -f 'winemenubuilder' >/dev/null 2>&1 && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
wine "$setup_win" /S '/D=C:\Numbrook-moved'
nbw_check "the installer into another folder ends with 0" "$?" 0
nbw_check "the program moved: none left in the old folder, one in the new" \
  "$([ -e "$inst" ] && echo "old ($(ls -A "$inst" | tr '\n' ' '))") $(cmp -s "$drive/Numbrook-moved/numbrook.exe" "$nbw_build/app/numbrook.exe" && echo new)" \
  " new"
nbw_check "the uninstall entry names the new folder" \
  "$(reg_values "$uninst_key" | grep '^UninstallString=')" \
  'UninstallString="\"C:\\Numbrook-moved\\uninstall.exe\""'

nbw_log "sizes: zip $(stat -c %s "$zipfile") bytes, installer $(stat -c %s "$setup") bytes;" \
  "under Wine: install $first_install_ms ms, uninstall $first_uninstall_ms ms"
nbw_summary
