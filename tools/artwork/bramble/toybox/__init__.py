"""The toys' designs: `kit` holds the building blocks, the other files one
design function per toy, registered with `design`. A design places every
part of its toy (`toy.part(number, x, y)`) and draws it."""
DESIGNS = {}


def design(name: str):
    def register(function):
        if name in DESIGNS:
            raise ValueError(f"toy {name} designed twice")
        DESIGNS[name] = function
        return function
    return register


def load_all():
    from . import blocks, craft, creatures, vehicles  # noqa: F401 (importing registers them)
    return DESIGNS
