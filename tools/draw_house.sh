#!/usr/bin/env bash
# Draws "the house" that docs/source.md shows: the program's folders
# (campaign/, platform/, ui/) as rooms and the quoted includes of their
# files as arrows, each from the file that includes to the file it names.
#
#   tools/draw_house.sh [OUT_DIR] [FORMAT]
#
# house.FORMAT is the house as a whole: each room with what it holds (the
# words of its row in docs/source.md, up to the first colon), and one arrow
# from room to room with the number of includes it stands for.
# house_<room>.FORMAT is one room: its files, a header and the .cpp files
# that implement it as one box named by their stem, the includes among them
# as thin grey arrows, and in bold those of the other rooms' headers.
#
# OUT_DIR is docs/ and FORMAT svg unless given; any output format of dot
# will do (png to look at the pictures). The same sources give the same
# bytes. An include that names none of the rooms' files (a generated header
# such as kestavon_version.h, a Qt or system header) is left out, and so
# are the tests and the benchmarks, which no room includes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/require_packages.sh" graphviz

out="${1:-$root/docs}"
format="${2:-svg}"
mkdir -p "$out"
export LC_ALL=C
cd "$root"

# The rooms, in the order a header is looked for when it is not beside the
# file that includes it: each room is on the include path.
rooms=(campaign platform ui)
declare -A fill=([campaign]='#e3eefa' [platform]='#e6f4e1' [ui]='#fbeedd')
declare -A ink=([campaign]='#2b5d93' [platform]='#3d7a2f' [ui]='#a35a12')

mapfile -t files < <(find "${rooms[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

# Each file's box, named ROOM/STEM; the .cpp files join their headers below.
declare -A box
for file in "${files[@]}"; do
  box[$file]=${file%.*}
done

# The room file that a quoted include NAME in FILE finds, or nothing.
resolve() {
  local file=$1 name=$2 found room
  found=$(realpath -m --relative-to=. "$(dirname "$file")/$name")
  for room in "${rooms[@]}"; do
    if [ -v "box[$found]" ]; then
      break
    fi
    found=$(realpath -m --relative-to=. "$room/$name")
  done
  if [ -v "box[$found]" ]; then
    echo "$found"
  fi
}

# The includes, a line "FROM TO" for each.
includes=()
for file in "${files[@]}"; do
  while IFS= read -r name; do
    target=$(resolve "$file" "$name")
    if [ -n "$target" ]; then
      includes+=("$file $target")
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done

# A .cpp joins the header it implements: the one of its own stem, or else
# one that it includes and whose stem, with an underscore, begins its own
# (atomic_file_posix.cpp implements atomic_file.h); the longest such stem
# when there are several.
for file in "${files[@]}"; do
  stem=${file%.cpp}
  if [[ $file != *.cpp || -f $stem.h ]]; then
    continue
  fi
  implemented=
  for line in "${includes[@]}"; do
    header=${line#* }
    header_stem=${header%.h}
    if [[ ${line%% *} == "$file" && $header == *.h && $stem == "${header_stem}_"* &&
          ${#header_stem} -gt ${#implemented} ]]; then
      implemented=$header_stem
    fi
  done
  if [ -n "$implemented" ]; then
    box[$file]=$implemented
  fi
done

# The arrows between boxes, a line "FROM TO" for each pair, once.
mapfile -t arrows < <(for line in "${includes[@]}"; do
                        from=${box[${line%% *}]} to=${box[${line#* }]}
                        if [ "$from" != "$to" ]; then
                          echo "$from $to"
                        fi
                      done | sort -u)
mapfile -t boxes < <(printf '%s\n' "${box[@]}" | sort -u)

# What each room holds: the words of its row in docs/source.md up to the
# first colon, or else up to the first full stop, written for a label of
# dot's HTML-like kind.
declare -A words
for room in "${rooms[@]}"; do
  if ! row=$(grep -m1 "^| \`$room/\` |" docs/source.md); then
    echo "docs/source.md has no row for $room/" >&2
    exit 1
  fi
  row=${row#*\` | }
  row=${row%%:*}
  words[$room]=$(sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g' <<<"${row%%.*}")
done

# The second names of the LINEs "FROM TO" that go from room A to room B.
targets() {
  local a=$1 b=$2 line
  shift 2
  for line in "$@"; do
    if [[ $line == "$a/"*" $b/"* ]]; then
      echo "${line#* }"
    fi
  done
}

graph_head() {
  echo 'digraph house {'
  echo '  graph [fontname="Helvetica", fontsize=11];'
  echo '  node [fontname="Helvetica", fontsize=10, shape=box, style="rounded,filled", fillcolor=white, margin="0.08,0.03", height=0.24];'
  echo '  edge [fontname="Helvetica", fontsize=10, arrowsize=0.6];'
}

# The house as a whole: a box for each room and an arrow for each room that
# includes another's headers.
house() {
  local room file from to count own noun label headers
  graph_head
  echo '  graph [ranksep=0.9, nodesep=0.8];'
  for room in "${rooms[@]}"; do
    count=0
    for file in "${files[@]}"; do
      if [[ $file == "$room/"* ]]; then
        count=$((count + 1))
      fi
    done
    own=$(targets "$room" "$room" "${includes[@]}" | wc -l)
    echo "  \"$room\" [margin=\"0.25,0.12\", fillcolor=\"${fill[$room]}\", color=\"${ink[$room]}\", penwidth=1.5, URL=\"house_$room.$format\","
    echo "    label=<<font point-size=\"16\"><b>$room/</b></font><br/><font point-size=\"11\">${words[$room]}</font><br/><font point-size=\"9\" color=\"#555555\">$count files, $own includes among them</font>>];"
  done
  for from in "${rooms[@]}"; do
    for to in "${rooms[@]}"; do
      mapfile -t headers < <(targets "$from" "$to" "${includes[@]}")
      count=${#headers[@]}
      if [[ $from == "$to" || $count -eq 0 ]]; then
        continue
      fi
      noun=includes
      if [ "$count" -eq 1 ]; then
        noun=include
      fi
      mapfile -t headers < <(printf '%s\n' "${headers[@]}" | sort -u)
      if [ ${#headers[@]} -eq 1 ]; then
        label="$count $noun,\\nof ${headers[0]#*/}"
      else
        label="$count $noun,\\nof ${#headers[@]} headers"
      fi
      echo "  \"$from\" -> \"$to\" [color=\"${ink[$to]}\", penwidth=2.5, arrowsize=1, label=\" $label \"];"
    done
  done
  echo '}'
}

# One room: its boxes and their arrows, and the other rooms' headers that
# it includes, each room's in a frame of its own on the right.
room_plan() {
  local room=$1 other name names from to line
  graph_head
  echo '  graph [rankdir=LR, ranksep=0.5, nodesep=0.1, newrank=true];'
  echo "  subgraph \"cluster_$room\" {"
  echo "    label=<<font point-size=\"16\"><b>$room/</b></font><br/>${words[$room]}>;"
  echo "    style=filled; fillcolor=\"${fill[$room]}\"; color=\"${ink[$room]}\";"
  for name in "${boxes[@]}"; do
    if [[ $name == "$room/"* ]]; then
      echo "    \"$name\" [label=\"${name#*/}\"];"
    fi
  done
  echo '  }'
  for other in "${rooms[@]}"; do
    mapfile -t names < <(targets "$room" "$other" "${arrows[@]}" | sort -u)
    if [[ $other == "$room" || ${#names[@]} -eq 0 ]]; then
      continue
    fi
    echo "  subgraph \"cluster_$other\" {"
    echo "    label=<<b>$other/</b>>; fontsize=14; rank=max;"
    echo "    style=filled; fillcolor=\"${fill[$other]}\"; color=\"${ink[$other]}\";"
    for name in "${names[@]}"; do
      echo "    \"$name\" [label=\"${name#*/}\"];"
    done
    echo '  }'
  done
  for line in "${arrows[@]}"; do
    read -r from to <<<"$line"
    if [[ $from != "$room/"* ]]; then
      continue
    elif [[ $to == "$room/"* ]]; then
      echo "  \"$from\" -> \"$to\" [color=gray55, penwidth=0.6];"
    else
      echo "  \"$from\" -> \"$to\" [color=\"${ink[${to%%/*}]}\", penwidth=1.8];"
    fi
  done
  echo '}'
}

house | dot "-T$format" -o "$out/house.$format"
for room in "${rooms[@]}"; do
  room_plan "$room" | dot "-T$format" -o "$out/house_$room.$format"
done
