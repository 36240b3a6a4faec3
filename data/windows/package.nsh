; What the installer and its uninstaller share: their settings, names, version keys, languages and the saver's path.
; makensis gets VERSION, FILE_VERSION (four numbers), PUBLISHER and ICON from the build; the script that includes
; this defines PURPOSE, the end of its program's FileDescription.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh

; Version keys take no language strings, only defines: they are written as the script has them.
!define PRODUCT "タボリン"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\tavscr"
!define DESKTOP_KEY "Control Panel\Desktop"
!define SPI_SETSCREENSAVEACTIVE 17
!define SPIF_UPDATE_AND_SEND 3

Name "$(product_name)"
InstallDir "$LOCALAPPDATA\Programs\tavscr"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" InstallLocation
ShowInstDetails show
ShowUninstDetails show
BrandingText "tavscr ${VERSION}"

VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=0 ProductName "${PRODUCT}"
VIAddVersionKey /LANG=0 ProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 FileVersion "${VERSION}"
VIAddVersionKey /LANG=0 FileDescription "${PRODUCT} ${VERSION} ${PURPOSE}"
VIAddVersionKey /LANG=0 CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=0 LegalCopyright "© ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

; After the pages. English first: the installer speaks it where Windows' language is neither.
!macro languages
    !insertmacro MUI_LANGUAGE English
    !insertmacro MUI_LANGUAGE Japanese
    LangString product_name ${LANG_ENGLISH} "Taborin"
    LangString product_name ${LANG_JAPANESE} "${PRODUCT}"
!macroend

; Windows' own settings name the selected saver by its short path, which its launcher runs unquoted.
; A file that is gone has none: then its long path.
!macro saver_path variable
    GetFullPathName /SHORT ${variable} "$INSTDIR\tavscr.scr"
    ${If} ${variable} == ""
        StrCpy ${variable} "$INSTDIR\tavscr.scr"
    ${EndIf}
!macroend
