#!/usr/bin/env bash
# Fails when a Windows program imports a DLL that is not part of Windows 10 itself, such as the
# compiler's own runtime (libstdc++, libgcc, winpthread): such a program does not start beside no DLL.
#   system_imports_test.sh OBJDUMP PROGRAM
set -euo pipefail
objdump=$1
program=$2
system_dlls=" advapi32 bcrypt comctl32 comdlg32 dwmapi gdi32 imm32 kernel32 msvcrt ntdll ole32 oleacc oleaut32 shcore \
shell32 shlwapi user32 uxtheme version winmm "

imports=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$imports" ] || { echo "no imports found in $program"; exit 1; }
foreign=()
while read -r dll; do
    name=$(tr '[:upper:]' '[:lower:]' <<<"${dll%.[dD][lL][lL]}")
    [[ "$system_dlls" == *" $name "* ]] || foreign+=("$dll")
done <<<"$imports"
if [ ${#foreign[@]} -gt 0 ]; then
    echo "$program imports DLLs that Windows does not have: ${foreign[*]}"
    exit 1
fi
echo "$program imports only Windows' own DLLs:" $imports
