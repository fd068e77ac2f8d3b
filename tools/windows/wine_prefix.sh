# Sourced by the scripts that run Windows programs under Wine.
#
#   use_wine_prefix DIR    makes DIR the Wine prefix (the Windows folders and
#                          registry Wine runs in), setting it up when new
#
# A prefix of its own keeps the programs off the user's ~/.wine; setting up a
# new one takes a while, so it is made once, before anything runs in it. No
# Mono or Gecko: none of the programs needs them.
use_wine_prefix() {
  export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  if [ ! -d "$WINEPREFIX" ]; then
    local started=$SECONDS
    wineboot --init >/dev/null 2>&1
    wineserver --wait
    echo "Made the Wine prefix in $((SECONDS - started)) s"
  fi
}
