; The installer: the program (and its guide) in Program Files\Numbrook, one
; Start-menu shortcut and one uninstall entry; nothing else. The settings key
; and the saved pad are the program's own: the uninstaller leaves them unless
; the user ticks their box.
;
; Built by scripts/package:
;   makensis /INPUTCHARSET UTF8 -DVERSION=1.1.0.95 -DEXE=... -DGUIDE=... -DICON=... -DOUTFILE=... numbrook.nsi
Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel admin
; A file that cannot be replaced (a calculator that would not close) fails
; the install instead of being skipped.
AllowSkipFiles off

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include WinMessages.nsh

!ifndef VERSION | EXE | GUIDE | ICON | OUTFILE
  !error "define VERSION, EXE, GUIDE, ICON and OUTFILE"
!endif

!define PRODUCT "柚石文本计算器"
!define PUBLISHER "柚石软件工作室"
!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Numbrook"
!define SETTINGS_KEY "Software\Numbrook"
; A 32-bit program without a requested execution level writes HKLM through
; registry virtualization: its settings may stand in the user's VirtualStore,
; under WOW6432Node on 64-bit Windows.
!define VIRTUAL_KEY "Software\Classes\VirtualStore\MACHINE\Software\Numbrook"
!define VIRTUAL_KEY_WOW "Software\Classes\VirtualStore\MACHINE\Software\WOW6432Node\Numbrook"
!define GUIDE_NAME "guide.zh-CN.txt"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
; The 32-bit Program Files, as for every 32-bit program; a copy installed
; before is replaced where it stands.
InstallDir "$PROGRAMFILES\Numbrook"
InstallDirRegKey HKLM "${UNINST_KEY}" "UninstallString"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_NOAUTOCLOSE
!define MUI_UNFINISHPAGE_NOAUTOCLOSE
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES

!define MUI_PAGE_HEADER_TEXT "卸载 ${PRODUCT}"
!define MUI_PAGE_HEADER_SUBTEXT "选择要删除的内容。"
!define MUI_COMPONENTSPAGE_TEXT_TOP "程序、开始菜单快捷方式和卸载信息总会删除。你的设置和保存的计算内容默认保留，以便日后重新安装时继续使用；勾选下面一项可将它们一并删除。"
!define MUI_COMPONENTSPAGE_TEXT_COMPLIST "要删除的内容："
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "SimpChinese"

LangString CalcStillOpen ${LANG_SIMPCHINESE} "${PRODUCT}仍在运行，无法继续。$\r$\n请先关闭它（你的内容会在关闭时保存），然后点“重试”。"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "${PRODUCT} 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "${PUBLISHER}"

; Every running calculator gets the close a user would give it (WM_CLOSE):
; it saves what it keeps and ends. Only then are its files replaced or
; removed. One that does not end is never killed: the user is asked to close
; it, and a silent run stops with an error instead.
!macro CLOSE_CALCULATORS un
Function ${un}CloseCalculators
  Push $0
  Push $1
  Push $2
  next:
    FindWindow $0 "TCalcForm"
    ${If} $0 = 0
      Goto done
    ${EndIf}
    System::Call "user32::GetWindowThreadProcessId(p r0, *i .r1)"
    ; SYNCHRONIZE: enough to wait for the process to end.
    System::Call "kernel32::OpenProcess(i 0x00100000, i 0, i r1) p.r2"
    DetailPrint "正在关闭正在运行的${PRODUCT}……"
    SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
    ${If} $2 P<> 0
      System::Call "kernel32::WaitForSingleObject(p r2, i 15000) i.r1"
      System::Call "kernel32::CloseHandle(p r2)"
    ${Else}
      Sleep 2000
      IsWindow $0 0 next
      StrCpy $1 1
    ${EndIf}
    ${If} $1 = 0
      Goto next
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(CalcStillOpen)" /SD IDCANCEL IDRETRY next
    SetErrorLevel 2
    Abort
  done:
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro CLOSE_CALCULATORS ""
!insertmacro CLOSE_CALCULATORS "un."

Section "-Program"
  SetRegView 32
  Call CloseCalculators

  ; A copy installed in another folder before goes: one program, one entry.
  ReadRegStr $0 HKLM "${UNINST_KEY}" "UninstallString"
  ${If} $0 != ""
    StrCpy $0 $0 "" 1
    StrCpy $0 $0 -1
    ${GetParent} $0 $0
    ${If} $0 != ""
    ${AndIf} $0 != $INSTDIR
    ${AndIf} ${FileExists} "$0\numbrook.exe"
      Delete "$0\numbrook.exe"
      Delete "$0\${GUIDE_NAME}"
      Delete "$0\uninstall.exe"
      RMDir "$0"
    ${EndIf}
  ${EndIf}

  SetOutPath "$INSTDIR"
  File "/oname=numbrook.exe" "${EXE}"
  File "/oname=${GUIDE_NAME}" "${GUIDE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  SetShellVarContext all
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\numbrook.exe"

  WriteRegStr HKLM "${UNINST_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINST_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINST_KEY}" "DisplayIcon" "$\"$INSTDIR\numbrook.exe$\""
  WriteRegStr HKLM "${UNINST_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\""
  WriteRegStr HKLM "${UNINST_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" /S"
  WriteRegDWORD HKLM "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINST_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINST_KEY}" "EstimatedSize" $0
SectionEnd

Section "un.程序、开始菜单快捷方式和卸载信息"
  SectionIn RO
  SetRegView 32
  Call un.CloseCalculators
  Delete "$INSTDIR\numbrook.exe"
  Delete "$INSTDIR\${GUIDE_NAME}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey HKLM "${UNINST_KEY}"
SectionEnd

; Not selected: kept unless the user ticks it; a silent run keeps them.
Section /o "un.我的设置和保存的计算内容"
  SetRegView 32
  DeleteRegKey HKLM "${SETTINGS_KEY}"
  DeleteRegKey HKCU "${VIRTUAL_KEY}"
  DeleteRegKey HKCU "${VIRTUAL_KEY_WOW}"
  SetShellVarContext current
  ${If} $LOCALAPPDATA != ""
    RMDir /r "$LOCALAPPDATA\Numbrook"
  ${EndIf}
  ; A portable copy's settings and pad beside the program.
  Delete "$INSTDIR\Numbrook.ini"
  Delete "$INSTDIR\pad.txt"
  Delete "$INSTDIR\pad.bak"
  Delete "$INSTDIR\pad.tmp"
  RMDir "$INSTDIR"
SectionEnd
