"""Drawing modules, one per value of the manifest's last column: the module
bramble.modules.<source> draws every symbol whose source is <source>.

A module defines

    def draw(symbols: list[Symbol], out: Output) -> None

and calls out.svg(symbol, document) once for each of the symbols it is
given; it may also write other files through out.file(path, data) (data that
must agree with the drawings, derived from the same numbers). Shared helpers
live in bramble.svg (the SVG writer), bramble.style (palette and the outline
look) and bramble.lettering (text as outlines). A source without a module yet
is reported and its symbols keep whatever drawing they have."""
import importlib


def load(source: str):
    """The module drawing `source`, or None while there is none."""
    try:
        return importlib.import_module(f"{__name__}.{source}")
    except ModuleNotFoundError as error:
        if error.name != f"{__name__}.{source}":
            raise
        return None
