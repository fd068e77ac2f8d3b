#!/usr/bin/env bash
# Checks the Windows program file: it is a windowed program that imports
# nothing but Windows' own DLLs and API sets (Qt and the compiler's runtime
# are linked in), and it carries the icon's 9 images and the version
# information 3.0.0.0 / "3.00" in U.S. English.
#
#   tools/windows/check_executable.sh build-windows/kestavon.exe
set -euo pipefail
exe=$1
[ -f "$exe" ] || { echo "There is no program file at $exe." >&2; exit 1; }
failures=0
fail() { echo "  FAILED: $*" >&2; failures=$((failures + 1)); }

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -Eq '^Subsystem[[:space:]]+0+2[[:space:]]' <<<"$headers" || fail "not a windowed (GUI) program"
imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | sort -fu)
echo "Imports: $(tr '\n' ' ' <<<"$imports")"
foreign=$(grep -Eiv '^(api-ms-win-[a-z0-9-]+|advapi32|authz|comdlg32|crypt32|d3d9|d3d11|dwmapi|dxgi|gdi32|imm32|kernel32|mpr|msvcrt|netapi32|ole32|oleaut32|setupapi|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32)\.dll$' <<<"$imports" || true)
[ -z "$foreign" ] || fail "imports DLLs a player would not have: $(tr '\n' ' ' <<<"$foreign")"

resources=$(wrestool -l "$exe")
icons=$(grep -c -- '--type=3 ' <<<"$resources" || true)
echo "Icon images: $icons"
[ "$icons" -eq 9 ] || fail "the icon has $icons images instead of 9 (16, 32 and 48 pixels at 4, 8 and 24 bits)"
grep -q -- '--type=16 .*--language=1033 ' <<<"$resources" || fail "no version information in U.S. English (language 1033)"

version=$(wrestool -x --raw --type=16 "$exe" | od -An -tx1 -v | tr -d ' \n')
# VS_FIXEDFILEINFO: signature, structure version, then the file version's
# high and low words as little-endian double words: 3.0 and 0.0.
grep -q 'bd04effe0000010000000300000000000000030000000000' <<<"$version" \
  || fail "the file and product version are not 3.0.0.0"
texts=$(wrestool -x --raw --type=16 "$exe" | strings -el)
for key in FileVersion ProductVersion; do
  grep -A1 -x "$key" <<<"$texts" | tail -n 1 | grep -qx '3.00' || fail "$key is not \"3.00\""
done
echo "Version text: \"$(grep -A1 -x FileVersion <<<"$texts" | tail -n 1)\""

if [ "$failures" -gt 0 ]; then
  echo "$exe failed $failures check(s)." >&2
  exit 1
fi
echo "$exe stands alone and carries its icon and version information."
