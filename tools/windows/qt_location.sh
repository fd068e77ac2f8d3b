# Sourced by the Windows build scripts: where the Qt for Windows is cached.
# Its version is that of the host tools (moc, rcc, uic) of Debian's Qt, which
# a cross build must match. KESTAVON_WINDOWS_QT_CACHE moves the cache.
windows_qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"
windows_qt_cache="${KESTAVON_WINDOWS_QT_CACHE:-$HOME/.cache/kestavon-windows-qt}"
windows_qt_prefix="$windows_qt_cache/$windows_qt_version"
windows_qt_finished="$windows_qt_prefix/kestavon-qt-finished"
# GoogleTest for Windows, which core_tests_under_wine.sh builds, beside it.
windows_gtest_prefix="$windows_qt_cache/googletest-$(dpkg-query -W -f='${Version}' libgtest-dev 2>/dev/null || true)"
