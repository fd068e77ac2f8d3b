#!/bin/sh
# Renders application_icon.svg into the images the program carries:
#   application_icon_16.png, _32.png, _48.png  the windows' icon
#   application_icon_16.xpm, _32.xpm, _48.xpm  the same images as C++ source,
#                                              compiled into the program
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

# Writes an image as XPM, the C++ source the program compiles in and Qt
# reads without an image decoder library: every colour exactly as the PNG
# holds it (convert's own XPM writer reduces the colours), a clear pixel as
# None, the array named after the image.
write_xpm() {  # png size
    convert "$1" -depth 8 rgba:- | od -An -v -tu1 -w4 | awk -v size="$2" -v name="application_icon_$2" '
        BEGIN { count = 0; chars = ".#abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+@$%&*=-;:>,<1/()[]{}!~^|" }
        {
            if ($4 == 0) key = "None"
            else if ($4 == 255) key = sprintf("#%02X%02X%02X", $1, $2, $3)
            else { print "write_xpm: a pixel is neither clear nor opaque" > "/dev/stderr"; failed = 1; exit 1 }
            if (!(key in index_of)) { index_of[key] = count; colour[count++] = key }
            pixel[n++] = index_of[key]
        }
        END {
            if (failed) exit 1
            k = length(chars)
            width = count <= k ? 1 : 2
            for (i = 0; i < count; ++i)
                code[i] = width == 1 ? substr(chars, i + 1, 1) : substr(chars, int(i / k) + 1, 1) substr(chars, i % k + 1, 1)
            printf "/* XPM */\nstatic const char* const %s[] = {\n", name
            printf "\"%d %d %d %d\",\n", size, size, count, width
            for (i = 0; i < count; ++i) printf "\"%s c %s\",\n", code[i], colour[i]
            for (y = 0; y < size; ++y) {
                line = ""
                for (x = 0; x < size; ++x) line = line code[pixel[y * size + x]]
                printf "\"%s\"%s\n", line, y < size - 1 ? "," : ""
            }
            print "};"
        }'
}

ico_args=""
for size in $sizes; do
    rsvg-convert -w "$size" -h "$size" "$here/application_icon.svg" -o "$work/smooth_$size.png"
    # An icon image below 32 bits per pixel has no alpha channel, only a
    # mask that shows a pixel or not, so every pixel is made fully opaque or
    # fully clear. The Qt resource gets the very same image.
    convert "$work/smooth_$size.png" -channel A -threshold 50% +channel \
        -strip -define png:exclude-chunks=date,time "PNG32:$here/application_icon_$size.png"
    write_xpm "$here/application_icon_$size.png" "$size" >"$here/application_icon_$size.xpm"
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
