# Shared by ./run, ./test and CI. Leaves the shell in the project's folder.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=${JOBS:-$(nproc)}

# Installs those of the given Debian packages that are missing. A package counts as there when an installed one
# provides it, as a Node.js build that brings its own npm does: installing Debian's npm would remove that Node.js.
install_packages() {
    local present missing=() sudo=()
    present=$(dpkg-query -W -f '${db:Status-Status} ${Package}, ${Provides}\n' 2>/dev/null |
        sed -n 's/^installed //p' | tr ',' '\n' | sed 's/ *(.*//; s/^ *//; s/:.*//' | sort -u)
    for package in "$@"; do
        grep -qxF "$package" <<<"$present" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Installs what the project needs and configures a preset: configure <preset>
configure() {
    local packages
    mapfile -t packages < <(grep -vE '^(#|$)' scripts/packages.txt)
    install_packages "${packages[@]}"
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1" >&2
}

# Configures a preset and builds it: build <preset> [<target>...]
build() {
    configure "$1"
    ninja -C "build/$1" -j "$jobs" "${@:2}" >&2
}
