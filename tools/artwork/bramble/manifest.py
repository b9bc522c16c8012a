"""Reads artwork/textures/manifest.tsv, the one table of every artwork symbol."""
from dataclasses import dataclass

from . import paths


@dataclass(frozen=True)
class Symbol:
    qualified: str    # "textures.buttons.CloseUpButton"
    package: str      # "textures.buttons"
    short: str        # "CloseUpButton", unique among all symbols
    width_text: str   # the design size exactly as written ("46.0005")
    height_text: str
    source: str       # the generator module that draws it

    @property
    def width(self) -> float:
        return float(self.width_text)

    @property
    def height(self) -> float:
        return float(self.height_text)

    @property
    def path(self):
        """The drawing's file: the package's folders under artwork/textures."""
        folders = self.package.split(".")[1:]
        return paths.TEXTURES.joinpath(*folders, self.short + ".svg")


def read(path=paths.MANIFEST) -> list[Symbol]:
    symbols = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 4:
            raise ValueError(f"{path}:{number}: expected 4 columns")
        qualified, width, height, source = fields
        package, _, short = qualified.rpartition(".")
        symbols.append(Symbol(qualified, package, short, width, height, source))
    shorts = [s.short for s in symbols]
    if len(set(shorts)) != len(shorts):
        raise ValueError(f"{path}: duplicate short names")
    return symbols


def by_short(symbols) -> dict[str, Symbol]:
    return {s.short: s for s in symbols}
