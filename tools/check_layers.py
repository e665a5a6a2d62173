"""Fails when a source file includes a layer that it must not know."""

import re
import sys
from pathlib import Path

# Lowest first. A folder may include those of its own layer and of the layers before it.
LAYERS = [
    {"engine"},
    {"foundation"},
    {"data"},
    {"services"},
    {"world", "characters"},
    {"widgets"},
    {"equipment"},
    {"frontend"},
    {"battle"},
    {"app"},
    {"host"},
]
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def allowed_for(folder):
    """The server stands alone, and only a host may start it."""
    known = {"server"} if folder in ("server", "host") else set()
    if folder == "server":
        return known
    for layer in LAYERS:
        known |= layer
        if folder in layer:
            return known
    sys.exit(f"src/{folder} is not one of the layers in {Path(__file__).name}")


def breaches(sources):
    for file in sorted([*sources.rglob("*.h"), *sources.rglob("*.cpp")]):
        folder = file.relative_to(sources).parts[0]
        allowed = allowed_for(folder)
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), start=1):
            included = INCLUDE.match(line)
            if included and (included[1].split("/")[0] not in allowed or ".." in included[1]):
                yield f'{file.relative_to(sources.parent)}:{number}: {folder} must not include "{included[1]}"'


if __name__ == "__main__":
    sys.exit("\n".join(breaches(Path(__file__).resolve().parent.parent / "src")) or None)
