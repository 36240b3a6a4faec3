; The uninstaller of tavscr.scr, made by a pass of its own: an uninstaller written by its installer carries the
; installer's version keys, this one its own. The pass's installer, OUTFILE, only serves to make it; the build's
; makensis copies it to UNINSTALLER, and tavscr.nsi installs that. makensis gets what package.nsh names too.
!define PURPOSE "Uninstall"
!include "${__FILEDIR__}/package.nsh"

OutFile "${OUTFILE}"
!uninstfinalize 'cp "%1" "${UNINSTALLER}"' = 0

!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(settings_kept)"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro languages

LangString settings_kept ${LANG_ENGLISH} \
    "Your settings, tavscr.ini, are kept: beside the screen saver when you saved them there, else in %APPDATA%\tavscr."
LangString settings_kept ${LANG_JAPANESE} \
    "設定のファイル tavscr.ini は消えません (スクリーン セーバーのフォルダー、または %APPDATA%\tavscr にあります)。"

Section
    WriteUninstaller "$INSTDIR\uninstall.exe"
SectionEnd

Section Uninstall
    ; The saver stays selected only if the user has since chosen another; otherwise "(None)", as in
    ; Windows' settings, which also switch the saver off.
    ReadRegStr $0 HKCU "${DESKTOP_KEY}" SCRNSAVE.EXE
    !insertmacro saver_path $1
    ${If} $0 == $1
    ${OrIf} $0 == "$INSTDIR\tavscr.scr"
        DeleteRegValue HKCU "${DESKTOP_KEY}" SCRNSAVE.EXE
        System::Call "user32::SystemParametersInfoW(i ${SPI_SETSCREENSAVEACTIVE}, i 0, p 0, i ${SPIF_UPDATE_AND_SEND})"
    ${EndIf}

    Delete "$INSTDIR\tavscr.scr"
    Delete "$INSTDIR\tavscr.hlp"
    Delete "$INSTDIR\tavscr-en.hlp"
    Delete "$INSTDIR\uninstall.exe"
    ; Not /r: a tavscr.ini saved here, or anything else the user put here, keeps the folder.
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
