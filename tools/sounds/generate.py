#!/usr/bin/python3
"""Regenerates the game's sounds: every sound effect as MP3 and the menu and
game music as OGG, under assets/sounds/. Deterministic: a re-run with the same
tools rewrites nothing.

    tools/sounds/generate.py                 everything
    tools/sounds/generate.py --only candySound,menu_music
    tools/sounds/generate.py --check         exit 1 if anything would change
    tools/sounds/generate.py --wav /tmp/wav  also keep the rendered WAVs
"""
import argparse
import io
import subprocess
import sys
import tempfile
import wave
import zlib
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parent))

from bramble_audio import dsp, effects, music  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "sounds"

# One loudness for every effect (loudest 0.4 s, weighted), a little lower for
# the music, which plays under them; peaks stay below -1 dBFS.
EFFECT_LOUDNESS_DB = -16.0
MUSIC_LOUDNESS_DB = -19.0
CEILING_DB = -1.0

def LAME(src, dst):
    return ["lame", "--quiet", "--noreplaygain", "-m", "m", "-b", "64", src, dst]


def OGGENC(serial):
    # A fixed stream serial number: oggenc picks a random one otherwise.
    return lambda src, dst: ["oggenc", "--quiet", "-q", "3", "--serial", str(serial), "-o", dst, src]


def wav_bytes(signal):
    pcm = np.clip(np.round(signal * 32767), -32767, 32767).astype("<i2")
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as w:
        w.setnchannels(1 if signal.ndim == 1 else 2)
        w.setsampwidth(2)
        w.setframerate(dsp.RATE)
        w.writeframes(pcm.tobytes())
    return buffer.getvalue()


def encode(command, wav, suffix):
    """Runs an encoder, command(input path, output path) -> argv, on the WAV."""
    with tempfile.TemporaryDirectory() as tmp:
        src, dst = Path(tmp) / "in.wav", Path(tmp) / f"out{suffix}"
        src.write_bytes(wav)
        subprocess.run(command(str(src), str(dst)), check=True)
        return dst.read_bytes()


def seed_of(name):
    return zlib.crc32(name.encode())


class Writer:
    def __init__(self, check, wav_dir):
        self.check = check
        self.wav_dir = Path(wav_dir) if wav_dir else None
        self.changed = []

    def put(self, name, data, wav):
        path = OUT / name
        if self.wav_dir:
            self.wav_dir.mkdir(parents=True, exist_ok=True)
            (self.wav_dir / (Path(name).stem + ".wav")).write_bytes(wav)
        if path.exists() and path.read_bytes() == data:
            return
        self.changed.append(name)
        if not self.check:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)


def describe(name, signal, loudness, data):
    mono = signal if signal.ndim == 1 else signal.mean(axis=1)
    edge = max(abs(float(mono[0])), abs(float(mono[-1])))
    return (f"{name:24s} {len(mono) / dsp.RATE:6.2f} s  loudness {loudness:6.1f} dB  "
            f"peak {dsp.peak_db(signal):5.1f} dB  ends {edge:.4f}  {len(data) / 1024:6.1f} KiB")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--only", help="comma-separated effect ids or track names")
    parser.add_argument("--check", action="store_true", help="write nothing; fail if a file would change")
    parser.add_argument("--wav", metavar="DIR", help="also write the rendered WAVs there")
    args = parser.parse_args()
    only = set(args.only.split(",")) if args.only else None
    out = Writer(args.check, args.wav)

    for sound_id, (stem, function) in effects.EFFECTS.items():
        if only and sound_id not in only:
            continue
        signal = effects.render(function, seed_of(sound_id))
        signal, loudness = dsp.normalise(signal, EFFECT_LOUDNESS_DB, CEILING_DB, window=0.4)
        wav = wav_bytes(signal)
        data = encode(LAME, wav, ".mp3")
        out.put(f"{stem}.mp3", data, wav)
        print(describe(f"{stem}.mp3", signal, loudness, data))

    for serial, (stem, compose) in enumerate(music.TRACKS.items(), start=1):
        if only and stem not in only:
            continue
        signal = compose().mix()
        signal, loudness = dsp.normalise(signal, MUSIC_LOUDNESS_DB, CEILING_DB, window=3.0)
        wav = wav_bytes(signal)
        data = encode(OGGENC(serial), wav, ".ogg")
        out.put(f"{stem}.ogg", data, wav)
        step = float(np.max(np.abs(signal[0] - signal[-1])))
        print(describe(f"{stem}.ogg", signal, loudness, data) + f"  loop step {step:.4f}")

    if out.changed:
        print(("would change: " if args.check else "written: ") + ", ".join(out.changed))
        if args.check:
            sys.exit(1)
    else:
        print("nothing changed")


if __name__ == "__main__":
    main()
