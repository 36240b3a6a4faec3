; The per-user installer of tavscr.scr: no administrator rights, selects the saver, uninstalls cleanly.
; makensis gets STAGE (the files), UNINSTALLER (made by uninstaller.nsi) and OUTFILE from the build, and what
; package.nsh names.
!define PURPOSE "Setup"
!include "${__FILEDIR__}/package.nsh"
!include FileFunc.nsh

OutFile "${OUTFILE}"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro languages

Section
    SetOutPath "$INSTDIR"
    File "${STAGE}\tavscr.scr"
    File "${STAGE}\tavscr.hlp"
    File "${STAGE}\tavscr-en.hlp"
    File "/oname=uninstall.exe" "${UNINSTALLER}"

    !insertmacro saver_path $0
    WriteRegStr HKCU "${DESKTOP_KEY}" SCRNSAVE.EXE "$0"
    ; As Windows' settings do on choosing a saver: a saver chosen after "(None)" runs.
    System::Call "user32::SystemParametersInfoW(i ${SPI_SETSCREENSAVEACTIVE}, i 1, p 0, i ${SPIF_UPDATE_AND_SEND})"

    WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayName "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" Publisher "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\tavscr.scr,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" NoModify 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" NoRepair 1
    ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" EstimatedSize $1
SectionEnd
