#!/usr/bin/env bash
# Rewrites a release archive that CPack made (.tar.gz or .zip) so that the
# same folder always gives the same bytes, whoever packs it, wherever and
# whenever: the same entries in name order, owned by root, with the modes
# 755 (folders and the program) and 644 (the other files), every time the
# commit's (SOURCE_DATE_EPOCH), and no packing time in the gzip header.
# CPack takes the order in which the file system lists a folder and the
# packer's own user as the owner; both vary from machine to machine.
#
#   SOURCE_DATE_EPOCH=... tools/normalise_archive.sh ARCHIVE
set -euo pipefail
archive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
: "${SOURCE_DATE_EPOCH:?set SOURCE_DATE_EPOCH to the commit time (git log -1 --format=%ct)}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
case $archive in
  *.tar.gz) tar -xzf "$archive" -C "$work" ;;
  *.zip) unzip -q "$archive" -d "$work" ;;
  *) echo "not a .tar.gz or .zip: $archive" >&2; exit 2 ;;
esac

# The modes: executable files keep one executable mode, the rest one plain.
find "$work" -mindepth 1 -type d -exec chmod 755 {} +
find "$work" -type f -perm /u+x -exec chmod 755 {} +
find "$work" -type f ! -perm /u+x -exec chmod 644 {} +
find "$work" -mindepth 1 -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

rm -f "$archive"
cd "$work"
case $archive in
  *.tar.gz)
    tar --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$SOURCE_DATE_EPOCH" \
      --format=gnu -cf - -- * | gzip -9 -n >"$archive"
    ;;
  *.zip)
    # -X: no extra fields (owner, access times); zip keeps local times, so UTC.
    find . -mindepth 1 | LC_ALL=C sort | sed 's|^\./||' | TZ=UTC zip -q -X -9 -@ "$archive"
    ;;
esac
