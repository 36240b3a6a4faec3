; The per-user installer of tavscr.scr: no administrator rights, selects the saver, uninstalls cleanly.
; makensis gets VERSION, FILE_VERSION (four numbers), PUBLISHER, STAGE (the files), ICON and OUTFILE from the build.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\tavscr"
!define DESKTOP_KEY "Control Panel\Desktop"
!define SPI_SETSCREENSAVEACTIVE 17
!define SPIF_UPDATE_AND_SEND 3

Name "$(product_name)"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\tavscr"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" InstallLocation
ShowInstDetails show
ShowUninstDetails show
BrandingText "tavscr ${VERSION}"

VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=0 ProductName "タボリン"
VIAddVersionKey /LANG=0 ProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 FileVersion "${VERSION}"
VIAddVersionKey /LANG=0 FileDescription "$(product_name) ${VERSION} Setup"
VIAddVersionKey /LANG=0 CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=0 LegalCopyright "© ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(settings_kept)"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; English first: the installer speaks it where Windows' language is neither.
!insertmacro MUI_LANGUAGE English
!insertmacro MUI_LANGUAGE Japanese

LangString product_name ${LANG_ENGLISH} "Taborin"
LangString product_name ${LANG_JAPANESE} "タボリン"
LangString settings_kept ${LANG_ENGLISH} \
    "Your settings, tavscr.ini, are kept: beside the screen saver when you saved them there, else in %APPDATA%\tavscr."
LangString settings_kept ${LANG_JAPANESE} \
    "設定のファイル tavscr.ini は消えません (スクリーン セーバーのフォルダー、または %APPDATA%\tavscr にあります)。"

; Windows' own settings name the selected saver by its short path, which its launcher runs unquoted.
; A file that is gone has none: then its long path.
!macro saver_path variable
    GetFullPathName /SHORT ${variable} "$INSTDIR\tavscr.scr"
    ${If} ${variable} == ""
        StrCpy ${variable} "$INSTDIR\tavscr.scr"
    ${EndIf}
!macroend

Section
    SetOutPath "$INSTDIR"
    File "${STAGE}\tavscr.scr"
    File "${STAGE}\tavscr.hlp"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    !insertmacro saver_path $0
    WriteRegStr HKCU "${DESKTOP_KEY}" SCRNSAVE.EXE "$0"
    ; As Windows' settings do on choosing a saver: a saver chosen after "(None)" runs.
    System::Call "user32::SystemParametersInfoW(i ${SPI_SETSCREENSAVEACTIVE}, i 1, p 0, i ${SPIF_UPDATE_AND_SEND})"

    WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayName "タボリン"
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
    Delete "$INSTDIR\uninstall.exe"
    ; Not /r: a tavscr.ini saved here, or anything else the user put here, keeps the folder.
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
