#!/bin/sh
# Renders application_icon.svg into the images the program carries:
#   application_icon_16.png, _32.png, _48.png  the windows' icon (Qt resource)
#   application_icon.ico                       the executable's icon on Windows,
#                                              16, 32 and 48 pixels at 4, 8 and
#                                              24 bits per pixel, nine images
# The results are committed, so a build needs none of these tools. Run it
# again after editing the SVG. Needs rsvg-convert (Debian package
# librsvg2-bin), convert (imagemagick) and icotool (icoutils).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
sizes="16 32 48"

for tool in rsvg-convert:librsvg2-bin convert:imagemagick icotool:icoutils; do
    if ! command -v "${tool%%:*}" >/dev/null 2>&1; then
        echo "render_application_icon.sh: ${tool%%:*} is missing; install the package ${tool#*:}" >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ico_args=""
for size in $sizes; do
    rsvg-convert -w "$size" -h "$size" "$here/application_icon.svg" -o "$work/smooth_$size.png"
    # An icon image below 32 bits per pixel has no alpha channel, only a
    # mask that shows a pixel or not, so every pixel is made fully opaque or
    # fully clear. The Qt resource gets the very same image.
    convert "$work/smooth_$size.png" -channel A -threshold 50% +channel \
        -strip -define png:exclude-chunks=date,time "PNG32:$here/application_icon_$size.png"
    # icotool silently picks a deeper format when an image has more colours
    # than the requested depth holds, so the colours are reduced first.
    convert "$here/application_icon_$size.png" +dither -colors 16 "PNG32:$work/4bpp_$size.png"
    convert "$here/application_icon_$size.png" +dither -colors 256 "PNG32:$work/8bpp_$size.png"
    ico_args="$ico_args -b 4 $work/4bpp_$size.png -b 8 $work/8bpp_$size.png -b 24 $here/application_icon_$size.png"
done

# shellcheck disable=SC2086 # ico_args is a list of words on purpose
icotool -c -o "$here/application_icon.ico" $ico_args

expected=""
index=1
for size in $sizes; do
    for depth in 4 8 24; do
        expected="$expected$index ${size}x$size $depth
"
        index=$((index + 1))
    done
done
actual=$(icotool -l "$here/application_icon.ico" |
    sed -n 's/.*--index=\([0-9]*\) --width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=\([0-9]*\).*/\1 \2x\3 \4/p')
if [ "$actual
" != "$expected" ]; then
    echo "render_application_icon.sh: application_icon.ico does not hold the nine images:" >&2
    icotool -l "$here/application_icon.ico" >&2
    exit 1
fi
icotool -l "$here/application_icon.ico"
