"""Collects what the modules draw, checks each document's form and writes
files only when their content changes (so a re-run leaves the tree alone)."""
import xml.etree.ElementTree as ET
from pathlib import Path

from . import paths

SVG_NS = "{http://www.w3.org/2000/svg}"
FORBIDDEN = {"text", "image", "filter", "foreignObject", "script", "style", "use"}


class Output:
    def __init__(self, check_only: bool = False):
        self.check_only = check_only
        self.written = []      # files whose content changed
        self.documents = {}    # short name -> SVG text, of this run
        self._expected = {}

    def expect(self, symbols) -> None:
        self._expected.update({s.short: s for s in symbols})

    def svg(self, symbol, document: str) -> None:
        if symbol.short in self.documents:
            raise ValueError(f"{symbol.short} drawn twice")
        validate(symbol, document)
        self.documents[symbol.short] = document
        self.file(symbol.path, document.encode("utf-8"))

    def file(self, path: Path, data: bytes) -> None:
        path = Path(path)
        if path.exists() and path.read_bytes() == data:
            return
        self.written.append(path)
        if not self.check_only:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)

    def missing(self):
        return sorted(set(self._expected) - set(self.documents))

    def report(self) -> str:
        changed = ", ".join(str(p.relative_to(paths.REPO)) for p in self.written[:8])
        more = f" and {len(self.written) - 8} more" if len(self.written) > 8 else ""
        return f"{len(self.documents)} drawings; {len(self.written)} files changed{': ' + changed + more if self.written else ''}"


def validate(symbol, document: str) -> None:
    """The form every drawing keeps: root size and view box from the manifest
    (exact decimals), and nothing that depends on the machine drawing it."""
    root = ET.fromstring(document)
    where = symbol.qualified
    if root.tag != SVG_NS + "svg":
        raise ValueError(f"{where}: root is not svg")
    if root.get("width") != symbol.width_text or root.get("height") != symbol.height_text:
        raise ValueError(f"{where}: size {root.get('width')} x {root.get('height')}")
    box = root.get("viewBox", "").split()
    if len(box) != 4 or box[2:] != [symbol.width_text, symbol.height_text]:
        raise ValueError(f"{where}: view box {root.get('viewBox')}")
    if ')svg"' in document:
        raise ValueError(f"{where}: holds the embedding delimiter")
    for element in root.iter():
        tag = element.tag.replace(SVG_NS, "")
        if tag in FORBIDDEN:
            raise ValueError(f"{where}: <{tag}> is not allowed")
        if "filter" in element.attrib:
            raise ValueError(f"{where}: filters are not allowed")
        for key, value in element.attrib.items():
            if key.endswith("href") and not value.startswith("#"):
                raise ValueError(f"{where}: external reference {value}")
