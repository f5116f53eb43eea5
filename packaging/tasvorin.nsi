; The Windows installer, built by scripts/windows.sh with makensis. It installs
; for the current user only, so it needs no administrator rights.
;   makensis -DVERSION=1.0.0 -DSOURCE_DIR=<folder> -DUNINSTALL_FILES=<list.nsh>
;            -DICON=<tasvorin.ico> -DOUTFILE=<setup.exe> tasvorin.nsi

; The program is 64-bit, and so is its installer, which thus needs no 32-bit
; support on the machine.
Target amd64-unicode
!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tasvorin"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"

Name "Tasvorin"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Tasvorin"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Tasvorin"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Tasvorin ${VERSION} Setup"
VIAddVersionKey "CompanyName" "Tasvorin"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 The Tasvorin developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The folder carries LICENSE.txt; a silent install (/S) shows no page.
!insertmacro MUI_PAGE_LICENSE "${SOURCE_DIR}/LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\tasvorin.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Tasvorin"
    SectionIn RO
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File /r "${SOURCE_DIR}/*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Tasvorin.lnk" "$INSTDIR\tasvorin.exe"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tasvorin"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tasvorin"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tasvorin.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Off unless chosen, so a silent install leaves it out too. The tray
; menu of tasvorin --resident turns the same entry on and off.
Section /o "Start with Windows" StartWithWindows
    WriteRegStr HKCU "${RUN_KEY}" "Tasvorin" '"$INSTDIR\tasvorin.exe" --resident'
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${StartWithWindows} \
        "Start Tasvorin in the notification area at sign-in: select a MsgBox or InputBox call in any program and press Ctrl+Shift+M to edit it in place."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; The user's preferences (Software\Tasvorin) stay, as Windows programs' do.
Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Tasvorin.lnk"
!include "${UNINSTALL_FILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegValue HKCU "${RUN_KEY}" "Tasvorin"
SectionEnd
