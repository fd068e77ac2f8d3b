# Sourced by the scripts that run Windows programs under Wine.
#
#   use_wine_prefix DIR    makes DIR the Wine prefix (the Windows folders and
#                          registry Wine runs in), setting it up when new
#   require_polish_locale  makes sure the system has the locale pl_PL.UTF-8,
#                          making it when run as root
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

# Wine takes the Windows code page and language from the locale's language
# and country, and names files on Linux in the locale's character set: a
# locale the system lacks leaves it with ASCII names, and a campaign named
# "München" then cannot be stored.
require_polish_locale() {
  locale -a | grep -qx 'pl_PL.utf8' && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "The Polish locale pl_PL.UTF-8 is missing; as root run: localedef -i pl_PL -f UTF-8 pl_PL.UTF-8" >&2
    return 1
  fi
  localedef -i pl_PL -f UTF-8 pl_PL.UTF-8
}
