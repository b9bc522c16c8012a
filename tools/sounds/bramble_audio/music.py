"""The menu and game music: a melody over bass, chords and a beat, each one
seamless loop.

A track is rendered as exactly one period of its loop: every note, drum hit
and reverb tail that runs past the end is mixed back in at the beginning, so
the last sample leads into the first without a seam. The loop length is a
whole number of bars at a tempo whose beat is a whole number of samples.

Notes are written as text, one bar after another: "E5:1 G5:.5 r:.5" is E5
for a beat, G5 for half a beat, then half a beat of rest.
"""
import functools
import re

import numpy as np

from .dsp import (RATE, add_at, decay, fft_filter, harmonics, highpass, lowpass, lowpass_response,
                  midi_hz, noise, pan, ramp_in, ramp_out, samples, saw_amps, times)

_NOTE = re.compile(r"^([A-G])([#b]?)(-?\d)$")
_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi_of(name):
    m = _NOTE.match(name)
    if not m:
        raise ValueError(f"not a note: {name}")
    step = _STEPS[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    return 12 * (int(m.group(3)) + 1) + step


def parse_line(text):
    """'E5:1 r:.5 G5:.5' -> [(start_beat, beats, midi or None)]."""
    notes, at = [], 0.0
    for token in text.split():
        name, beats = token.split(":")
        beats = float(beats)
        notes.append((at, beats, None if name == "r" else midi_of(name)))
        at += beats
    return notes, at


# Chords: name -> pitch classes from the root (the root's note name first).
_CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10)}
_CHORD = re.compile(r"^([A-G][#b]?)(m7|m|7|)$")


def chord_tones(name):
    m = _CHORD.match(name)
    root = midi_of(m.group(1) + "0") % 12
    return root, [(root + i) % 12 for i in _CHORDS[m.group(2)]]


def voicing(name, low, high):
    """The chord's tones between two MIDI notes, lowest first."""
    _, tones = chord_tones(name)
    return [n for n in range(low, high + 1) if n % 12 in tones]


# ---- instruments: (midi, seconds held) -> mono samples, tails included

def _held(tone, held, tail, attack, floor, tau):
    """A note held for `held` seconds: a rise, a fall from 1 towards `floor`
    (time constant tau), and a release over the `tail` seconds after it."""
    n = len(tone)
    t = times(n)
    env = ramp_in(n, attack) * (floor + (1 - floor) * decay(n, tau))
    env *= np.clip((held + tail - t) / tail, 0, 1)  # let go at the end of the note
    return tone * env * ramp_out(n, 0.01)


@functools.lru_cache(maxsize=None)
def mallet(note, held):
    """A marimba-like bar: a warm fundamental and two quick upper modes."""
    f = midi_hz(note)
    n = samples(0.9)
    tone = harmonics(f, n, [1.0, 0.3, 0.08], decays=[0.32, 0.05, 0.02], inharmonic=[1.0, 3.93, 9.2])
    knock = lowpass(noise(samples(0.01), np.random.default_rng(note)), 3000) * decay(samples(0.01), 0.002)
    tone[:len(knock)] += 0.15 * knock
    return tone * ramp_in(n, 0.002) * ramp_out(n, 0.2)


@functools.lru_cache(maxsize=None)
def bell(note, held):
    """A small glockenspiel bar."""
    n = samples(1.0)
    tone = harmonics(midi_hz(note), n, [1.0, 0.3, 0.12, 0.05], decays=[0.45, 0.18, 0.08, 0.05],
                     inharmonic=[1.0, 2.76, 5.4, 8.93])
    return tone * ramp_in(n, 0.001) * ramp_out(n, 0.25)


@functools.lru_cache(maxsize=None)
def lead(note, held):
    """A round, bright square lead with a little late vibrato."""
    f = midi_hz(note)
    n = samples(held + 0.08)
    t = times(n)
    vibrato = 1 + 0.004 * np.sin(2 * np.pi * 5.5 * t) * np.clip((t - 0.15) / 0.2, 0, 1)
    amps = [1.0, 0.0, 0.28, 0.0, 0.12, 0.0, 0.06, 0.0, 0.03, 0.0, 0.015]
    decays = [None, None, 0.5, None, 0.3, None, 0.2, None, 0.15, None, 0.1]
    tone = harmonics(f * vibrato, n, amps, decays=decays)
    tone += 0.35 * harmonics(f * vibrato, n, [0.0, 1.0, 0.0, 0.3], decays=[None, 0.25, None, 0.12])
    return _held(tone, held, 0.08, attack=0.006, floor=0.65, tau=0.25)


@functools.lru_cache(maxsize=None)
def bass(note, held):
    """A plucked, round bass: bright on the attack, then mostly fundamental."""
    n = samples(held + 0.05)
    tone = harmonics(midi_hz(note), n, [1.0, 0.55, 0.3, 0.18, 0.1, 0.05],
                     decays=[None, 0.3, 0.12, 0.08, 0.05, 0.04])
    return _held(tone, held, 0.05, attack=0.004, floor=0.7, tau=0.15)


@functools.lru_cache(maxsize=None)
def pad(note, held):
    """A soft, slowly swelling chord tone of two detuned, darkened saws."""
    f = midi_hz(note)
    n = samples(held + 0.35)
    t = times(n)
    amps = [a / (1 + (k * f / 1400) ** 2) for k, a in enumerate(saw_amps(24), start=1)]
    tone = harmonics(f * 0.997, n, amps) + harmonics(f * 1.003, n, amps)
    env = np.clip(t / 0.12, 0, 1) * np.clip((held + 0.35 - t) / 0.35, 0, 1)
    return tone * 0.5 * env * ramp_out(n, 0.01)


@functools.lru_cache(maxsize=None)
def stab(note, held):
    """A short, plucky off-beat chord tone."""
    f = midi_hz(note)
    n = samples(0.22)
    amps = [a / (1 + (k * f / 2500) ** 2) for k, a in enumerate(saw_amps(20), start=1)]
    tone = harmonics(f, n, amps, decays=[0.1 / (1 + 0.15 * k) for k in range(20)])
    return tone * ramp_in(n, 0.003) * decay(n, 0.07) * ramp_out(n, 0.05)


# ---- drums: a few variants of each, chosen per hit

def _kick(rng):
    n = samples(0.38)
    t = times(n)
    f = 48 + 95 * np.exp(-t / 0.035)
    body = np.sin(2 * np.pi * np.cumsum(f) / RATE) * decay(n, 0.16)
    click = highpass(noise(n, rng), 1500) * decay(n, 0.003) * 0.25
    return (body + click) * ramp_in(n, 0.0015) * ramp_out(n, 0.05)


def _snare(rng):
    n = samples(0.26)
    t = times(n)
    tone = np.sin(2 * np.pi * 185 * t) * decay(n, 0.045) + 0.5 * np.sin(2 * np.pi * 330 * t) * decay(n, 0.03)
    rattle = fft_filter(noise(n, rng), lambda fr: lowpass_response(9000)(fr) * (fr > 800)) * decay(n, 0.075)
    return (0.6 * tone + rattle) * ramp_in(n, 0.001) * ramp_out(n, 0.05)


def _clap(rng):
    n = samples(0.25)
    x = np.zeros(n)
    for at in (0.0, 0.009, 0.019):
        s = samples(at)
        k = samples(0.012)
        x[s:s + k] += noise(k, rng) * decay(k, 0.004)
    x[samples(0.026):] += noise(n - samples(0.026), rng) * decay(n - samples(0.026), 0.06)
    x = fft_filter(x, lambda fr: np.exp(-((np.log(np.maximum(fr, 1) / 1600)) ** 2) / 0.5))
    return x * ramp_in(n, 0.0005) * ramp_out(n, 0.05)


def _hat(rng, length, tau):
    n = samples(length)
    x = highpass(noise(n, rng), 7000, order=3) * decay(n, tau)
    return x * ramp_in(n, 0.0005) * ramp_out(n, min(0.03, length / 3))


def _shaker(rng):
    n = samples(0.09)
    t = times(n)
    x = fft_filter(noise(n, rng), lambda fr: (fr > 5000) * lowpass_response(11000)(fr))
    return x * np.sin(np.pi * t / t[-1]) ** 2


class Kit:
    def __init__(self, seed):
        rng = np.random.default_rng(seed)
        self.sounds = {
            "kick": [_kick(rng) for _ in range(2)],
            "snare": [_snare(rng) for _ in range(3)],
            "clap": [_clap(rng) for _ in range(3)],
            "hat": [_hat(rng, 0.07, 0.018) for _ in range(4)],
            "open": [_hat(rng, 0.28, 0.09) for _ in range(2)],
            "shaker": [_shaker(rng) for _ in range(4)],
        }

    def get(self, name, rng):
        variants = self.sounds[name]
        return variants[rng.integers(len(variants))]


# ---- the loop

class Track:
    """One period of a loop in stereo, with a dry and a reverb send bus."""

    def __init__(self, bpm, bars, seed):
        beat_samples = RATE * 60 / bpm
        if abs(beat_samples - round(beat_samples)) > 1e-9:
            raise ValueError(f"{bpm} BPM has no whole-sample beat")
        self.beat_samples = int(round(beat_samples))
        self.beat = 60.0 / bpm
        self.bars = bars
        self.length = self.beat_samples * 4 * bars
        self.dry = np.zeros((self.length, 2))
        self.wet = np.zeros((self.length, 2))
        self.rng = np.random.default_rng(seed)
        self.kit = Kit(seed + 1)

    def _at(self, beat):
        return int(round(beat * self.beat_samples))

    def play(self, sound, beat, gain, position=0.0, send=0.0):
        stereo = pan(sound * gain, position)
        add_at(self.dry, stereo, self._at(beat), wrap=True)
        if send:
            add_at(self.wet, stereo * send, self._at(beat), wrap=True)

    def line(self, instrument, text, first_bar, gain, position=0.0, send=0.0, transpose=0, legato=0.92):
        """A melody or bass line from `first_bar` (counted from 0)."""
        notes, length = parse_line(text)
        if length % 4:
            raise ValueError(f"not whole bars: {text}")
        for at, beats, note in notes:
            if note is None:
                continue
            velocity = 1.0 + self.rng.uniform(-0.06, 0.06)
            sound = instrument(note + transpose, round(beats * legato * self.beat, 4))
            self.play(sound, first_bar * 4 + at, gain * velocity, position, send)
        return length

    def chords(self, instrument, progression, gain, low, high, rhythm, spread=0.5, send=0.0):
        """Each bar's chords ('C', 'Am F' for two per bar) voiced between
        `low` and `high`, struck at the given beats of the chord's span
        (beat, beats held)."""
        for bar, names in enumerate(progression):
            names = names.split()
            span = 4 / len(names)
            for i, name in enumerate(names):
                tones = voicing(name, low, high)
                for at, held in rhythm(span):
                    for j, note in enumerate(tones):
                        position = spread * (2 * j / max(1, len(tones) - 1) - 1)
                        sound = instrument(note, round(held * self.beat, 4))
                        self.play(sound, bar * 4 + i * span + at, gain / len(tones) ** 0.5, position, send)

    def drums(self, bar, pattern, gains, positions=None, swing=0.0):
        """One bar of drums: pattern maps a kit sound to a 16-step string
        ('x' a hit, 'o' a soft hit, '.' nothing)."""
        positions = positions or {}
        for name, steps in pattern.items():
            for step, mark in enumerate(steps):
                if mark == ".":
                    continue
                level = gains[name] * (1.0 if mark == "x" else 0.5) * (1 + self.rng.uniform(-0.08, 0.08))
                at = bar * 4 + step / 4 + (swing if step % 2 else 0.0)
                self.play(self.kit.get(name, self.rng), at, level, positions.get(name, 0.0), 0.08)

    def mix(self, reverb_seconds=1.6, reverb_level=0.3):
        """Dry plus the reverb of the send bus, convolved around the loop."""
        n = samples(reverb_seconds)
        rng = np.random.default_rng(7)
        t = times(n)
        tail = np.exp(-t / (reverb_seconds / 6.9)) * ramp_in(n, 0.015)
        ir = np.stack([noise(n, rng) * tail, noise(n, rng) * tail], axis=1)
        ir = lowpass(ir, 5000)
        ir /= np.sqrt(np.sum(ir ** 2) / 2)
        size = self.length
        wet = np.fft.irfft(np.fft.rfft(self.wet, size, axis=0) * np.fft.rfft(ir, size, axis=0), size, axis=0)
        out = self.dry + reverb_level * wet
        # A touch of high-pass keeps the low end clean; circular, so the loop holds.
        return fft_filter(out, lambda f: 1.0 / np.sqrt(1.0 + (30 / np.maximum(f, 1e-9)) ** 4), circular=True)


def _repeat(text, times_):
    return " ".join([text] * times_)


def menu_music():
    """A relaxed, sunny tune in C major at 112 BPM: a mallet melody over a
    soft pad, a bouncing bass and a light beat; 16 bars (about 34 s)."""
    track = Track(bpm=112, bars=16, seed=112)
    progression = ["C", "Am", "F", "G",
                   "C", "Am", "Dm7 G", "C",
                   "F", "G", "Em Am", "Dm G",
                   "C", "Am", "F G", "C G"]
    melody = [
        "E5:1 G5:.5 E5:.5 C5:1 D5:.5 E5:.5",
        "E5:1 A5:.5 G5:.5 E5:1 C5:1",
        "F5:1 A5:.5 F5:.5 C5:1 F5:.5 A5:.5",
        "G5:1.5 F5:.5 E5:.5 D5:.5 B4:1",
        "E5:1 G5:.5 E5:.5 C6:1 B5:.5 A5:.5",
        "A5:1 E5:.5 C5:.5 E5:1 A5:1",
        "F5:.5 E5:.5 D5:.5 F5:.5 G5:.5 F5:.5 D5:.5 B4:.5",
        "C5:1.5 E5:.5 G5:1 r:1",
        "A5:1 G5:.5 F5:.5 A5:1 C6:1",
        "B5:1 A5:.5 G5:.5 D5:1 G5:1",
        "G5:.5 E5:.5 B4:.5 E5:.5 A5:.5 E5:.5 C5:.5 E5:.5",
        "F5:1 D5:.5 F5:.5 G5:1 B5:1",
        "C6:1 G5:.5 E5:.5 G5:1 C6:1",
        "A5:1 E5:.5 A5:.5 C6:1 A5:1",
        "A5:.5 G5:.5 F5:.5 A5:.5 G5:.5 F5:.5 E5:.5 D5:.5",
        "E5:1 C5:1 D5:1 B4:1",
    ]
    for bar, text in enumerate(melody):
        track.line(mallet, text, bar, 0.55, position=0.1, send=0.35, legato=1.0)
    # The melody's echo an octave up on the bell, in the second half only.
    for bar, text in enumerate(melody[8:], start=8):
        track.line(bell, text, bar, 0.12, position=-0.45, send=0.5, transpose=12, legato=1.0)

    for bar, names in enumerate(progression):
        names = names.split()
        span = 4 / len(names)
        for i, name in enumerate(names):
            root, _ = chord_tones(name)
            low = 36 + (root - 0) % 12  # C2 .. B2
            fifth = low + 7
            start = bar * 4 + i * span
            if span == 4:
                pattern = [(0, 1, low), (1.5, 0.5, fifth), (2, 1, low), (3, 0.5, fifth), (3.5, 0.5, low + 12)]
            else:
                pattern = [(0, 1, low), (1, 1, fifth)]
            for at, beats, note in pattern:
                track.play(bass(note, round(beats * 0.85 * track.beat, 4)), start + at, 0.5, 0.0, 0.05)

    track.chords(pad, progression, 0.16, 55, 67, lambda span: [(0, span)], spread=0.6, send=0.5)

    gains = {"kick": 0.8, "snare": 0.32, "clap": 0.0, "hat": 0.13, "open": 0.1, "shaker": 0.06}
    positions = {"hat": 0.35, "shaker": -0.4, "open": 0.35}
    for bar in range(16):
        pattern = {
            "kick": "x.......x.o.....",
            "snare": "....x.......x...",
            "hat": "x.o.x.o.x.o.x.o.",
            "shaker": "oooooooooooooooo" if bar >= 8 else "................",
            "open": "..............x." if bar % 4 == 3 else "................",
        }
        if bar == 15:
            pattern["snare"] = "....x.......xoxx"
        track.drums(bar, pattern, gains, positions)
    return track


def game_music():
    """A bright, busy tune in G major at 126 BPM for the play screen: a square
    lead over an octave-bouncing bass, off-beat chord stabs and a four-on-
    the-floor beat; 20 bars (about 38 s), the last four a lighter break that
    builds back into the top."""
    track = Track(bpm=126, bars=20, seed=126)
    progression = ["G", "D", "Em", "C",
                   "G", "D", "Em", "C D",
                   "C", "D", "Bm", "Em D",
                   "G", "D", "Em", "C D",
                   "C", "D", "Em", "D"]
    a = [
        "B5:.5 D6:.5 B5:.5 G5:.5 A5:.5 B5:.5 G5:1",
        "A5:.5 F#5:.5 D5:.5 F#5:.5 A5:1 D6:1",
        "B5:.5 G5:.5 E5:.5 G5:.5 B5:.5 A5:.5 G5:.5 E5:.5",
    ]
    melody = a + [
        "E5:.5 G5:.5 C6:1 B5:.5 A5:.5 r:1",
        "B5:.5 D6:.5 B5:.5 G5:.5 A5:.5 B5:.5 D6:1",
        "E6:.5 D6:.5 A5:.5 F#5:.5 D5:1 F#5:.5 A5:.5",
        "G5:.5 B5:.5 E6:1 D6:.5 B5:.5 G5:1",
        "E5:.5 G5:.5 C6:.5 B5:.5 A5:1 F#5:1",
        "E6:1.5 D6:.5 C6:1 G5:1",
        "D6:1.5 C6:.5 A5:1 F#5:1",
        "D6:1.5 B5:.5 F#5:1 D5:1",
        "E5:.5 G5:.5 B5:.5 E6:.5 D6:1 A5:1",
    ] + a + [
        "G5:.5 A5:.5 B5:.5 C6:.5 D6:1 r:1",
        "E6:1 D6:1 C6:1 G5:1",
        "F#5:1 A5:1 D6:2",
        "B5:1 G5:1 E5:1 G5:1",
        "A5:1 F#5:.5 A5:.5 D6:1 r:1",
    ]
    for bar, text in enumerate(melody):
        quiet = bar >= 16
        track.line(lead, text, bar, 0.2 if quiet else 0.26, position=0.0, send=0.25, legato=0.8)
    # A bell counter-line of the chord tones in the break.
    for bar in range(16, 20):
        _, tones = chord_tones(progression[bar].split()[0])
        notes = [n for n in range(79, 92) if n % 12 in tones][:3]
        line = " ".join(f"{_name(n)}:.5" for n in (notes[0], notes[1], notes[2], notes[1]) * 2)
        track.line(bell, line, bar, 0.16, position=-0.5, send=0.45, legato=1.0)

    for bar, names in enumerate(progression):
        names = names.split()
        span = 4 / len(names)
        for i, name in enumerate(names):
            root, _ = chord_tones(name)
            low = 31 + (root - 7) % 12  # G1 .. F#2
            start = bar * 4 + i * span
            steps = int(span * 2)
            for s in range(steps):
                note = low + (12 if s % 2 else 0)
                level = 0.45 if bar < 16 or s % 4 == 0 else 0.3
                if bar >= 16 and s % 4 == 2:
                    continue
                track.play(bass(note, round(0.4 * track.beat, 4)), start + s * 0.5, level, 0.0, 0.0)

    track.chords(stab, progression, 0.2, 59, 71, lambda span: [(at + 0.5, 0.25) for at in range(int(span))],
                 spread=0.7, send=0.3)
    track.chords(pad, progression, 0.05, 55, 67, lambda span: [(0, span)], spread=0.8, send=0.6)

    gains = {"kick": 0.85, "snare": 0.25, "clap": 0.3, "hat": 0.12, "open": 0.1, "shaker": 0.05}
    positions = {"hat": 0.3, "open": -0.3, "shaker": 0.45, "clap": 0.05}
    for bar in range(20):
        if bar < 16:
            pattern = {
                "kick": "x...x...x...x...",
                "clap": "....x.......x...",
                "snare": "....o.......o..." if bar % 2 else "................",
                "hat": "x.x.x.x.x.x.x.x." if bar < 4 else "xoxoxoxoxoxoxoxo",
                "open": "..x...x...x...x.",
                "shaker": "................" if bar < 8 else "oxoxoxoxoxoxoxox",
            }
            if bar in (7, 15):
                pattern["snare"] = "....o.......x.xx"
        else:
            pattern = {
                "kick": "x.......x......." if bar < 19 else "x...x...x...x...",
                "clap": "....x.......x...",
                "hat": "x.x.x.x.x.x.x.x.",
                "shaker": "oxoxoxoxoxoxoxox",
            }
            if bar == 19:
                pattern["snare"] = "........oooxxxxx"
        track.drums(bar, pattern, gains, positions)
    return track


def _name(note):
    names = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
    return f"{names[note % 12]}{note // 12 - 1}"


TRACKS = {
    "menu_music": menu_music,
    "game_music": game_music,
}
