# Shared by scripts/run and scripts/test: the Debian packages the project needs and the build.
# Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# To build and run the program: the toolchain, Qt's widgets, xcb, libjpeg, and the fonts that
# stand in for the ones the windows were drawn with.
run_packages=(cmake ninja-build g++ pkg-config qt6-base-dev libxcb1-dev libjpeg62-turbo-dev
    nlohmann-json3-dev fonts-liberation2)
# To test it as well: GoogleTest, a virtual X server for the real-window tests, clang with
# its sanitizer and fuzzer runtimes, git to fetch the libjpeg-turbo that the fuzzer builds
# where its archive is not at hand, and a session bus with AT-SPI for the screen reader's view.
# The desktop checks need the desktop-file and AppStream validators and the X property tools;
# the package check needs CPack's helpers: dpkg-shlibdeps (dpkg-dev), which finds the
# package's dependencies, and file; and Debian's own checker, lintian. The formatting is
# checked with clang-format. The window-manager tests run openbox, drive it with xdotool and
# look with python3-xlib; the Wayland tests run weston, with xwayland, and Qt's Wayland plugin.
# xclip reads the clipboard back as another program pastes it.
test_packages=("${run_packages[@]}" libgtest-dev xvfb xauth clang libclang-rt-14-dev git
    dbus at-spi2-core python3-pyatspi desktop-file-utils appstream x11-utils dpkg-dev file
    lintian clang-format openbox xdotool python3-xlib weston xwayland qt6-wayland xclip)

# To build the Windows program and test it: MinGW-w64 with posix threads, nlohmann-json's
# headers, GoogleTest's sources, and git to fetch libjpeg-turbo where its archive is not at hand;
# Wine (wine64 runs the programs, wine gives its commands); pefile to read the executable's
# resources; a virtual X server with a window manager and the tools that find and drive the
# program's windows, and xclip to read what it copied as X hands it on; a face with Latin
# letters and no Cyrillic (DejaVu's mathematical one) for the windows on a system whose
# "MS Sans Serif" has no Cyrillic.
windows_packages=(cmake ninja-build git g++-mingw-w64-x86-64-posix nlohmann-json3-dev googletest
    wine64 wine python3-pefile xvfb xauth openbox xdotool wmctrl xclip fonts-dejavu-extra)

# To build the browser program and its tests: Debian's emscripten, node and node-acorn, which
# emcc's optimiser needs (the web preset sets NODE_PATH to Debian's node modules, where a node not
# of Debian's own does not look), GoogleTest's sources, nlohmann-json's headers, and git to fetch
# libjpeg-turbo where its archive is not at hand. The portable tests run under node; the page's
# in headless Chromium, driven through Selenium, with the stand-in faces of the windows, and the
# single file in Firefox ESR too, driven by npm's puppeteer-core (ensure_npm_packages).
web_packages=(cmake ninja-build emscripten nodejs node-acorn googletest nlohmann-json3-dev git
    chromium chromium-driver python3-selenium fonts-liberation2 firefox-esr)

# Installs those of the named Debian packages that are missing; touches nothing when all are there.
ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            as_root=(sudo)
        else
            echo "Missing Debian packages: ${missing[*]}" >&2
            echo "Install them as root (apt-get install ${missing[*]}) and run this again." >&2
            exit 1
        fi
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >&2 &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -q --no-install-recommends "${missing[@]}" >&2 || {
        echo "Could not install: ${missing[*]}" >&2
        exit 1
    }
}

# Installs the npm packages of tests/web/package.json, at the versions of its lock file, into
# build-web/npm/node_modules; touches nothing when those are there. Debian's node comes without
# npm, which is a package of its own there; other builds of node bring it.
ensure_npm_packages() {
    local folder=$root/build-web/npm
    if [ -f "$folder/node_modules/.package-lock.json" ] &&
        cmp -s "$root/tests/web/package-lock.json" "$folder/package-lock.json"; then
        return 0
    fi
    command -v npm >/dev/null 2>&1 || ensure_packages npm
    mkdir -p "$folder"
    cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$folder"
    echo "Installing the npm packages of tests/web/package.json" >&2
    (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error >&2) || {
        echo "Could not install the npm packages of tests/web/package.json" >&2
        exit 1
    }
}

# Configures afresh where there is no build yet or the presets have changed since the last
# configuring (CMake notices changes to its own files, not to the presets), then builds
# incrementally.
build_preset() {
    local preset=$1 dir=$2
    local used=$root/$dir/CMakePresets.used.json
    if [ ! -f "$root/$dir/build.ninja" ] || ! cmp -s "$root/CMakePresets.json" "$used"; then
        (cd "$root" && cmake --preset "$preset" --fresh >/dev/null) || exit 1
        cp "$root/CMakePresets.json" "$used"
    fi
    (cd "$root" && cmake --build --preset "$preset") || exit 1
}
