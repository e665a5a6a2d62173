# Shared by ./play and ./check: installing packages and building.

# Prints the packages in the named sections of packages.txt.
packages_for() {
    awk -v wanted=" $* " '
        { sub(/#.*/, "") }
        /^\[/ { taking = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        taking { for (i = 1; i <= NF; i++) print $i }' packages.txt
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: please see that you have what packages.txt lists." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(packages_for "$@"); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing these Debian packages: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}" >/dev/null
}
