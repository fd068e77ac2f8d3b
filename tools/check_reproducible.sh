#!/usr/bin/env bash
# Builds the release archives of the current commit twice, in two fresh
# clones at different paths, one after the other, and compares them byte for
# byte. When they differ, diffoscope says which file inside differs and where.
#
#   tools/check_reproducible.sh [linux] [windows]
#
# The platforms are those of tools/release.sh (without any: the Linux
# tarball, and the Windows zip when the Qt for Windows is built). Only what
# is committed is built.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/require_packages.sh" git diffoscope-minimal

commit=$(git -C "$root" rev-parse HEAD)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clones=("$work/first/kestavon" "$work/second/another/path/kestavon-$commit")
outputs=()
for clone in "${clones[@]}"; do
  git clone --quiet --no-local --no-checkout "$root" "$clone"
  git -C "$clone" checkout --quiet --detach "$commit"
  output="$clone-archives"
  echo "Building the release of $commit in $clone"
  "$clone/tools/release.sh" "$output" "$@" >/dev/null
  outputs+=("$output")
done

differing=0
for file in "${outputs[0]}"/*; do
  name=$(basename "$file")
  if [ ! -f "${outputs[1]}/$name" ]; then
    echo "The second build made no $name." >&2
    differing=$((differing + 1))
  elif cmp -s "$file" "${outputs[1]}/$name"; then
    echo "Identical: $name"
  else
    echo "DIFFERENT: $name; what differs inside:" >&2
    diffoscope --text - --max-report-size 200000 "$file" "${outputs[1]}/$name" >&2 || true
    differing=$((differing + 1))
  fi
done
cat "${outputs[0]}/SHA256SUMS"
if [ "$differing" -gt 0 ]; then
  echo "$differing file(s) differ between the two builds." >&2
  exit 1
fi
echo "Both builds gave byte-identical archives."
