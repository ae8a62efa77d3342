# Shared by ./play and ./check, which source it from the project's root.

# install_packages NAME...: installs those of the Debian packages that are missing.
install_packages() {
    local missing=() package as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Installs everything that the build needs.
install_dependencies() {
    local packages
    mapfile -t packages < <(grep -v '^#' tools/packages.txt)
    command -v npm >/dev/null || packages+=(npm)
    install_packages "${packages[@]}"

    if [[ ! node_modules/.package-lock.json -nt package-lock.json ]]; then
        echo "Fetching the drawings"
        npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
    fi
}
