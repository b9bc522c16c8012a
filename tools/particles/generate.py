#!/usr/bin/python3
"""Writes the game's eighteen particle descriptions, in the particle-editor
XML form that platform/particles/ParticleConfig reads, into
game/factories/particles/ (the build embeds them into the program).
Deterministic: a re-run rewrites nothing.

    tools/particles/generate.py            write what changed
    tools/particles/generate.py --check    exit 1 if anything would change

Conventions of the descriptions (those of the game's particle engine):
lengths in design pixels at 240 DPI (the game scales the four sizes to the
screen), times in seconds, angles in degrees with 0 to the right and 90
downwards, gravity's y pointing down. A burst is emitted for 0.2 s by the
game, so it gives 0.2 x maxParticles / particleLifeSpan particles.
"""
import argparse
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "game" / "factories" / "particles"

ADD = (770, 1)      # additive: sparks and glows
NORMAL = (770, 771)  # alpha over: solid bits, smoke, snow

BURST_SECONDS = 0.2


def burst_capacity(count, lifespan):
    """maxParticles that gives `count` births over the game's 0.2 s burst."""
    return round(count * lifespan / BURST_SECONDS)


def rgba(r, g, b, a=1.0):
    return (r, g, b, a)


def effect(texture, count, life, life_var, speed, speed_var, angle, angle_var, size, size_var, end_size,
           end_size_var, color, color_var, end_color, end_color_var, blend, gravity=(0, 0), radial=0.0,
           radial_var=0.0, tangential=0.0, tangential_var=0.0, spread=(0, 0), spin=(0, 0, 0, 0),
           duration=BURST_SECONDS, capacity=None, radial_emitter=None):
    return {
        "texture": texture,
        "emitterType": 0 if radial_emitter is None else 1,
        "maxParticles": capacity if capacity is not None else burst_capacity(count, life),
        "particleLifeSpan": life, "particleLifespanVariance": life_var,
        "duration": duration,
        "sourcePositionVariance": spread,
        "speed": speed, "speedVariance": speed_var,
        "angle": angle, "angleVariance": angle_var,
        "gravity": gravity,
        "radialAcceleration": radial, "radialAccelVariance": radial_var,
        "tangentialAcceleration": tangential, "tangentialAccelVariance": tangential_var,
        "radial": radial_emitter or (0, 0, 0, 0, 0, 0),
        "startParticleSize": size, "startParticleSizeVariance": size_var,
        "finishParticleSize": end_size, "FinishParticleSizeVariance": end_size_var,
        "rotation": spin,
        "startColor": color, "startColorVariance": color_var,
        "finishColor": end_color, "finishColorVariance": end_color_var,
        "blend": blend,
    }


def paper_burst(r, g, b):
    """A paper box bursting open: a ring of its colour that slows and fades."""
    return effect("blob", count=25, life=0.5, life_var=0.15, speed=190, speed_var=70, angle=0, angle_var=180,
                  size=24, size_var=8, end_size=4, end_size_var=2, color=rgba(r, g, b),
                  color_var=rgba(0.08, 0.08, 0.08, 0), end_color=rgba(r * 0.8, g * 0.8, b * 0.8, 0),
                  end_color_var=rgba(0, 0, 0, 0), blend=ADD, gravity=(0, 250), radial=-120)


def candy_sparkle(color, end_color, color_var=(0.05, 0.2, 0.15, 0), blend=ADD):
    """A collected sweet: a twinkle of its colours, drifting a little up."""
    return effect("blob", count=20, life=0.6, life_var=0.2, speed=120, speed_var=60, angle=0, angle_var=180,
                  size=16, size_var=6, end_size=3, end_size_var=2, color=rgba(*color), color_var=color_var,
                  end_color=end_color, end_color_var=rgba(0, 0, 0, 0), blend=blend, gravity=(0, -40),
                  radial=-80)


DESCRIPTIONS = {
    "pickRed": paper_burst(1.0, 0.25, 0.2),
    "pickGreen": paper_burst(0.35, 0.9, 0.3),
    "pickYellow": paper_burst(1.0, 0.88, 0.25),
    # Splinters thrown up off the crate and falling back.
    "pickWood": effect("blob", count=12, life=0.6, life_var=0.2, speed=220, speed_var=80, angle=-90, angle_var=60,
                       size=16, size_var=5, end_size=9, end_size_var=3, color=rgba(0.85, 0.6, 0.32),
                       color_var=rgba(0.1, 0.08, 0.05, 0), end_color=rgba(0.6, 0.4, 0.2, 0),
                       end_color_var=rgba(0, 0, 0, 0), blend=NORMAL, gravity=(0, 900),
                       spin=(0, 180, 0, 360)),
    # Quick white-hot sparks that cool to grey.
    "pickMetal": effect("blob", count=20, life=0.3, life_var=0.1, speed=380, speed_var=120, angle=0,
                        angle_var=180, size=10, size_var=4, end_size=2, end_size_var=1,
                        color=rgba(0.95, 0.95, 1.0), color_var=rgba(0.05, 0.05, 0, 0),
                        end_color=rgba(0.6, 0.62, 0.7, 0), end_color_var=rgba(0, 0, 0, 0), blend=ADD,
                        gravity=(0, 600)),
    # An even purple ring: one speed, every direction.
    "pickEnergy": effect("blob", count=30, life=0.45, life_var=0.05, speed=260, speed_var=20, angle=0,
                         angle_var=180, size=18, size_var=6, end_size=6, end_size_var=3,
                         color=rgba(0.75, 0.35, 1.0), color_var=rgba(0.1, 0.1, 0, 0),
                         end_color=rgba(0.45, 0.1, 0.9, 0), end_color_var=rgba(0, 0, 0, 0), blend=ADD,
                         radial=-200),
    "pickLollipop": candy_sparkle((1.0, 0.55, 0.8, 1), rgba(1, 1, 1, 0)),
    "pickCandyHorn": candy_sparkle((1.0, 0.6, 0.15, 1), rgba(1, 1, 1, 0)),
    "pickCandyBoy": candy_sparkle((0.9, 0.5, 0.28, 1), rgba(1.0, 0.25, 0.15, 0), color_var=(0.1, 0.1, 0.05, 0),
                                  blend=NORMAL),
    # Gold dust rising from a collected toy part.
    "pickGiftPart": effect("blob", count=25, life=0.9, life_var=0.3, speed=60, speed_var=40, angle=-90,
                           angle_var=60, size=18, size_var=8, end_size=4, end_size_var=2,
                           color=rgba(1.0, 0.85, 0.3), color_var=rgba(0, 0.1, 0.2, 0),
                           end_color=rgba(1.0, 0.7, 0.1, 0), end_color_var=rgba(0, 0, 0, 0), blend=ADD,
                           gravity=(0, -120), spread=(20, 10)),
    # A small pop of every colour at the candy counter.
    "pickCandyJar": effect("blob", count=15, life=0.4, life_var=0.1, speed=90, speed_var=40, angle=0,
                           angle_var=180, size=12, size_var=5, end_size=3, end_size_var=1,
                           color=rgba(0.7, 0.7, 0.7), color_var=rgba(0.3, 0.3, 0.3, 0),
                           end_color=rgba(1, 1, 1, 0), end_color_var=rgba(0.3, 0.3, 0.3, 0), blend=ADD),
    # Celebrations: gold fountain; a green swirl turning gold.
    "bestScore": effect("blob", count=0, life=1.2, life_var=0.4, speed=220, speed_var=90, angle=-90, angle_var=90,
                        size=22, size_var=8, end_size=6, end_size_var=3, color=rgba(1.0, 0.82, 0.25),
                        color_var=rgba(0, 0.1, 0.15, 0), end_color=rgba(1.0, 0.5, 0.1, 0),
                        end_color_var=rgba(0, 0, 0, 0), blend=ADD, gravity=(0, 300), duration=-1,
                        capacity=150),
    "levelUnlock": effect("blob", count=0, life=1.0, life_var=0.3, speed=0, speed_var=0, angle=0, angle_var=180,
                          size=18, size_var=6, end_size=5, end_size_var=2, color=rgba(0.4, 0.95, 0.3),
                          color_var=rgba(0.3, 0.1, 0.1, 0), end_color=rgba(1.0, 0.85, 0.2, 0),
                          end_color_var=rgba(0, 0, 0, 0), blend=ADD, duration=-1, capacity=120,
                          radial_emitter=(10, 5, 160, 30, 180, 60)),
    # Ice shards breaking off a thawed item and dropping.
    "unfreeze": effect("blob", count=16, life=0.7, life_var=0.2, speed=150, speed_var=60, angle=-90, angle_var=70,
                       size=12, size_var=4, end_size=6, end_size_var=3, color=rgba(0.8, 0.93, 1.0),
                       color_var=rgba(0.1, 0.05, 0, 0), end_color=rgba(0.6, 0.85, 1.0, 0),
                       end_color_var=rgba(0, 0, 0, 0), blend=NORMAL, gravity=(0, 700), spin=(0, 180, 0, 360)),
    # Snow over the whole screen: the game sets where flakes are born and for
    # how long; about 30 a second, each drifting down for 2 to 3 s.
    "snowFall": effect("snowflake", count=0, life=2.5, life_var=0.5, speed=40, speed_var=20, angle=90,
                       angle_var=20, size=8, size_var=4, end_size=22, end_size_var=8, color=rgba(1, 1, 1),
                       color_var=rgba(0, 0, 0, 0), end_color=rgba(1, 1, 1, 0), end_color_var=rgba(0, 0, 0, 0),
                       blend=NORMAL, gravity=(10, 20), spin=(0, 180, 0, 360), duration=-1, capacity=75),
    # A blast of flakes from the trap box.
    "snowBlast": effect("snowflake", count=40, life=0.8, life_var=0.2, speed=260, speed_var=90, angle=0,
                        angle_var=180, size=22, size_var=8, end_size=8, end_size_var=4,
                        color=rgba(0.9, 0.96, 1.0), color_var=rgba(0.1, 0.04, 0, 0),
                        end_color=rgba(0.55, 0.8, 1.0, 0), end_color_var=rgba(0, 0, 0, 0), blend=NORMAL,
                        gravity=(0, 60), radial=-250, spin=(0, 180, 0, 540)),
    # The TNT fireball: stars flying about 200 units out (speed x life).
    "fireBlast": effect("star", count=60, life=0.6, life_var=0.15, speed=330, speed_var=80, angle=0, angle_var=180,
                        size=40, size_var=12, end_size=12, end_size_var=6, color=rgba(1.0, 0.8, 0.3),
                        color_var=rgba(0, 0.1, 0.1, 0), end_color=rgba(0.9, 0.15, 0.05, 0),
                        end_color_var=rgba(0, 0, 0, 0), blend=ADD, gravity=(0, -60), radial=-60,
                        spin=(0, 180, 0, 360)),
    # A grey puff where a fading box vanished (the game draws it at 30 %).
    "smoke": effect("blob", count=12, life=0.8, life_var=0.2, speed=40, speed_var=20, angle=-90, angle_var=60,
                    size=20, size_var=6, end_size=60, end_size_var=15, color=rgba(0.75, 0.75, 0.78, 0.9),
                    color_var=rgba(0.05, 0.05, 0.05, 0), end_color=rgba(0.6, 0.6, 0.62, 0),
                    end_color_var=rgba(0, 0, 0, 0), blend=NORMAL, gravity=(0, -30)),
}


def number(v):
    text = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def xml(d):
    lines = ["<?xml version=\"1.0\"?>", "<particleEmitterConfig>"]

    def value(name, v):
        lines.append(f"  <{name} value=\"{number(v)}\"/>")

    def xy(name, p):
        lines.append(f"  <{name} x=\"{number(p[0])}\" y=\"{number(p[1])}\"/>")

    def color(name, c):
        lines.append(f"  <{name} red=\"{number(c[0])}\" green=\"{number(c[1])}\" blue=\"{number(c[2])}\" "
                     f"alpha=\"{number(c[3])}\"/>")

    lines.append(f"  <texture name=\"{d['texture']}.png\"/>")
    lines.append("  <sourcePosition x=\"0\" y=\"0\"/>")
    xy("sourcePositionVariance", d["sourcePositionVariance"])
    for name in ("emitterType", "maxParticles", "particleLifeSpan", "particleLifespanVariance", "duration",
                 "speed", "speedVariance", "angle", "angleVariance"):
        value(name, d[name])
    xy("gravity", d["gravity"])
    for name in ("radialAcceleration", "radialAccelVariance", "tangentialAcceleration",
                 "tangentialAccelVariance"):
        value(name, d[name])
    for name, v in zip(("maxRadius", "maxRadiusVariance", "minRadius", "minRadiusVariance", "rotatePerSecond",
                        "rotatePerSecondVariance"), d["radial"]):
        value(name, v)
    for name in ("startParticleSize", "startParticleSizeVariance", "finishParticleSize",
                 "FinishParticleSizeVariance"):
        value(name, d[name])
    for name, v in zip(("rotationStart", "rotationStartVariance", "rotationEnd", "rotationEndVariance"),
                       d["rotation"]):
        value(name, v)
    color("startColor", d["startColor"])
    color("startColorVariance", d["startColorVariance"])
    color("finishColor", d["finishColor"])
    color("finishColorVariance", d["finishColorVariance"])
    value("blendFuncSource", d["blend"][0])
    value("blendFuncDestination", d["blend"][1])
    lines.append("</particleEmitterConfig>")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="write nothing; fail if a file would change")
    args = parser.parse_args()
    changed = []
    expected = set()
    for name, d in DESCRIPTIONS.items():
        path = OUT / f"{name}.xml"
        expected.add(path.name)
        text = xml(d)
        if path.exists() and path.read_text() == text:
            continue
        changed.append(path.name)
        if not args.check:
            OUT.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
    strays = sorted(p.name for p in OUT.glob("*.xml") if p.name not in expected) if OUT.exists() else []
    if strays:
        print("not described here (left alone): " + ", ".join(strays))
    print((("would change: " if args.check else "written: ") + ", ".join(changed)) if changed else "nothing changed")
    if args.check and changed:
        sys.exit(1)


if __name__ == "__main__":
    main()
