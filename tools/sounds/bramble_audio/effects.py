"""The game's sound effects, one function each, returning a mono signal.

Each takes a seeded random generator, so a re-run gives the same samples.
Levels inside a function only balance its own layers: the generator scales
every effect to one loudness afterwards and fades its ends.
"""
import numpy as np

from .dsp import (RATE, bandpass, clean_ends, decay, harmonics, highpass, lowpass, midi_hz, noise,
                  ramp_in, ramp_out, samples, saw_amps, sine, soft_clip, square_amps, svf, times)


def _grain(n, at, length, rng, low, high, level=1.0):
    """A short filtered noise crackle placed at `at` seconds."""
    g = np.zeros(n)
    k = samples(length)
    s = samples(at)
    if s >= n:
        return g
    k = min(k, n - s)
    burst = bandpass(noise(k, rng), low, high) * decay(k, length / 4) * ramp_in(k, 0.0005)
    g[s:s + k] = burst * level
    return g


def _ping(n, at, freq, tau, level=1.0, partials=((1.0, 1.0),)):
    """A struck tone at `at` seconds: (ratio, amplitude) partials, each
    decaying faster the higher it is."""
    out = np.zeros(n)
    s = samples(at)
    if s >= n:
        return out
    k = n - s
    t = times(k)
    tone = np.zeros(k)
    for ratio, amp in partials:
        if ratio * freq > 18000:
            continue
        tone += amp * np.sin(2 * np.pi * freq * ratio * t) * np.exp(-t * ratio ** 0.5 / tau)
    out[s:] = tone * ramp_in(k, 0.001) * level
    return out


def click(rng):
    """A short, dry UI tick: a tiny noise snap and a high wooden blip."""
    n = samples(0.045)
    snap = highpass(noise(n, rng), 2500) * decay(n, 0.002)
    blip = _ping(n, 0.0, 2200, 0.012, partials=((1.0, 1.0), (2.1, 0.3)))
    body = _ping(n, 0.0, 900, 0.008, 0.4)
    return 0.6 * snap + blip + body


def paper_box(rng):
    """Paper torn open: a quick rustle of crackles and a soft pop."""
    n = samples(0.16)
    x = np.zeros(n)
    for _ in range(14):
        at = rng.uniform(0.0, 0.09)
        x += _grain(n, at, rng.uniform(0.006, 0.02), rng, 1500, 7000, rng.uniform(0.3, 1.0))
    rustle = bandpass(noise(n, rng), 2000, 6000) * decay(n, 0.035) * 0.5
    t = times(n)
    pop = np.sin(2 * np.pi * np.cumsum(180 + 260 * np.exp(-t / 0.01)) / RATE) * decay(n, 0.025)
    return x + rustle + 0.8 * pop


def wood_box(rng):
    """A knock on a wooden crate: a few damped body modes and a dry crack."""
    n = samples(0.2)
    modes = [(190, 1.0, 0.05), (420, 0.7, 0.035), (760, 0.45, 0.025), (1230, 0.3, 0.016)]
    body = sum(a * _ping(n, 0.0, f, tau) for f, a, tau in modes)
    crack = _grain(n, 0.0, 0.012, rng, 800, 5000, 0.9) + _grain(n, 0.014, 0.02, rng, 600, 3500, 0.5)
    return body + crack


def metal_box(rng):
    """A metal clank: a hard strike over inharmonic, ringing partials."""
    n = samples(0.32)
    partials = ((1.0, 1.0), (2.32, 0.7), (3.76, 0.55), (5.41, 0.35), (7.13, 0.25))
    ring = _ping(n, 0.0, 610, 0.11, partials=partials)
    ring += 0.6 * _ping(n, 0.0, 1460, 0.07, partials=((1.0, 1.0), (1.53, 0.6)))
    strike = highpass(noise(n, rng), 3000) * decay(n, 0.006)
    clunk = _ping(n, 0.0, 150, 0.03, 0.6)
    return ring + 0.8 * strike + clunk


def unfreeze(rng):
    """Ice cracking, then loose shards tinkling away."""
    n = samples(0.42)
    x = np.zeros(n)
    for at in (0.0, 0.018, 0.03, 0.055, 0.075):
        x += _grain(n, at, rng.uniform(0.008, 0.02), rng, 2500, 9000, rng.uniform(0.5, 1.0))
    x += _ping(n, 0.0, 320, 0.02, 0.5)
    pentatonic = [84, 86, 88, 91, 93, 96, 98, 100]
    for i in range(7):
        at = 0.07 + i * 0.042 + rng.uniform(0, 0.015)
        f = midi_hz(pentatonic[rng.integers(len(pentatonic))])
        x += _ping(n, at, f, 0.04, 0.35 * (1 - i / 9), partials=((1.0, 1.0), (2.76, 0.3)))
    return x


def freeze(rng):
    """An icy whoosh rising into a glassy, shimmering chord."""
    n = samples(0.82)
    t = times(n)
    sweep = 800 * (9000 / 800) ** np.clip(t / 0.55, 0, 1)
    whoosh = svf(noise(n, rng), sweep, q=2.5, mode="bp")
    whoosh *= np.sin(np.pi * np.clip(t / 0.8, 0, 1)) ** 1.5
    shimmer = np.zeros(n)
    for i, note in enumerate((88, 92, 95, 100)):  # E6 G#6 B6 E7
        f = midi_hz(note)
        tone = np.sin(2 * np.pi * f * t) + 0.6 * np.sin(2 * np.pi * (f * 1.003) * t)
        tremolo = 0.75 + 0.25 * np.sin(2 * np.pi * (7 + i * 1.3) * t)
        shimmer += tone * tremolo * ramp_in(n, 0.12 + 0.05 * i) * decay(n, 0.22, delay=0.15)
    return 1.2 * whoosh + 0.25 * shimmer


def candy(rng):
    """A bright pluck that bends up a little: a sweet for the jar."""
    n = samples(0.16)
    t = times(n)
    glide = midi_hz(84) * (1 + 0.06 * (1 - np.exp(-t / 0.02)))
    tone = harmonics(glide, n, [1.0, 0.5, 0.3, 0.15, 0.08], decays=[0.05, 0.03, 0.02, 0.015, 0.01])
    second = _ping(n, 0.045, midi_hz(91), 0.03, 0.5, partials=((1.0, 1.0), (2.0, 0.3)))
    return tone * ramp_in(n, 0.001) + second


def toy_part(rng):
    """A little chime run up the major chord."""
    n = samples(0.42)
    x = np.zeros(n)
    bell = ((1.0, 1.0), (2.76, 0.35), (5.4, 0.12))
    for i, note in enumerate((84, 88, 91, 96)):  # C6 E6 G6 C7
        x += _ping(n, 0.055 * i, midi_hz(note), 0.09 + 0.03 * i, 0.8 + 0.1 * i, partials=bell)
    return x


def tnt(rng):
    """An explosion: a falling boom under a dark burst and flying debris."""
    n = samples(0.95)
    t = times(n)
    cutoff = 200 + 4000 * np.exp(-t / 0.08)
    burst = svf(noise(n, rng), cutoff, q=0.8) * decay(n, 0.22) * ramp_in(n, 0.002)
    boom_f = 38 + 90 * np.exp(-t / 0.06)
    boom = np.sin(2 * np.pi * np.cumsum(boom_f) / RATE) * decay(n, 0.3) * ramp_in(n, 0.003)
    debris = np.zeros(n)
    for _ in range(18):
        at = rng.uniform(0.05, 0.6)
        debris += _grain(n, at, rng.uniform(0.01, 0.03), rng, 400, 3000, rng.uniform(0.05, 0.2))
    x = 2.2 * burst + 0.8 * boom + debris
    return soft_clip(x / np.max(np.abs(x)), 0.6)


def candy_jar(rng):
    """Two glassy clinks, a lid on a sweet jar."""
    n = samples(0.2)
    glass = ((1.0, 1.0), (1.47, 0.5), (2.09, 0.4), (2.83, 0.2))
    x = _ping(n, 0.0, 2950, 0.05, 1.0, partials=glass)
    x += _ping(n, 0.07, 3320, 0.04, 0.6, partials=glass)
    x += highpass(noise(n, rng), 5000) * decay(n, 0.002) * 0.3
    return x


def stamp(rng):
    """A rubber stamp pressed on paper: a dull thump with a papery slap."""
    n = samples(0.3)
    t = times(n)
    f = 95 + 80 * np.exp(-t / 0.02)
    phase = 2 * np.pi * np.cumsum(f) / RATE
    thump = (np.sin(phase) + 0.4 * np.sin(2 * phase)) * decay(n, 0.06) * ramp_in(n, 0.002)
    thud = lowpass(noise(n, rng), 900) * decay(n, 0.035)
    slap = bandpass(noise(n, rng), 700, 3000) * decay(n, 0.008)
    return thump + 1.5 * thud + 0.6 * slap


def energy(rng):
    """An electric zap: a buzzing tone diving down, crackling as it goes."""
    n = samples(0.42)
    t = times(n)
    f = 180 + 1300 * np.exp(-t / 0.09)
    f = f * (1 + 0.08 * np.sign(np.sin(2 * np.pi * 55 * t)))  # a rough warble
    buzz = harmonics(f, n, saw_amps(30))
    buzz = svf(buzz, 600 + 5000 * np.exp(-t / 0.12), q=1.2)
    crackle = np.zeros(n)
    for _ in range(12):
        crackle += _grain(n, rng.uniform(0, 0.3), 0.006, rng, 3000, 10000, rng.uniform(0.2, 0.5))
    return (buzz * decay(n, 0.14) + crackle) * ramp_in(n, 0.002)


def time_plus(rng):
    """Two bright notes stepping up a fourth: time won."""
    n = samples(0.42)
    x = np.zeros(n)
    for at, note in ((0.0, 79), (0.13, 84)):  # G5, C6
        s = samples(at)
        k = n - s
        tone = harmonics(midi_hz(note), k, square_amps(9), decays=[0.18, None, 0.1, None, 0.06, None, 0.04,
                                                                   None, 0.03])
        env = ramp_in(k, 0.003) * decay(k, 0.12 if at else 0.06)
        x[s:] += tone * env
    return x


def time_minus(rng):
    """A buzzy tone sagging down a tritone: time lost."""
    n = samples(0.42)
    t = times(n)
    f = midi_hz(62) * 2 ** (-6 / 12 * np.clip((t - 0.05) / 0.3, 0, 1))
    buzz = harmonics(f, n, saw_amps(24))
    buzz *= 0.75 + 0.25 * np.sin(2 * np.pi * 28 * t)
    buzz = lowpass(buzz, 2500)
    return buzz * ramp_in(n, 0.005) * ramp_out(n, 0.12)


def slow_time(rng):
    """A tone winding down like a slowing clock: a long downward sweep with
    a wobble that slows with it."""
    n = samples(1.0)
    t = times(n)
    f = 900 * (140 / 900) ** (t / 1.0)
    tone = harmonics(f, n, [1.0, 0.45, 0.25, 0.12, 0.06])
    wobble_rate = 14 * (1 - 0.8 * t)
    wobble = 0.7 + 0.3 * np.sin(2 * np.pi * np.cumsum(wobble_rate) / RATE)
    return tone * wobble * ramp_in(n, 0.01) * ramp_out(n, 0.35)


def energy_shield(rng):
    """A short deflecting buzz off a force field."""
    n = samples(0.18)
    t = times(n)
    tone = harmonics(220, n, square_amps(25)) * (0.5 + 0.5 * np.sin(2 * np.pi * 70 * t))
    tone = bandpass(tone, 300, 3500)
    fizz = bandpass(noise(n, rng), 2000, 8000) * decay(n, 0.03) * 0.4
    return (tone + fizz) * ramp_in(n, 0.003) * decay(n, 0.07)


def laser(rng):
    """A steady beam hum for a whole firing (more than ten seconds): two
    slightly detuned low buzzes that beat slowly, a thin whine above them and
    a faint crackle."""
    n = samples(11.0)
    t = times(n)
    hum = harmonics(110.0, n, saw_amps(40)) + 0.45 * harmonics(110.6, n, saw_amps(40))
    hum = lowpass(hum, 1400)
    whine_f = 1760 * (1 + 0.004 * np.sin(2 * np.pi * 5.5 * t))
    whine = sine(whine_f) + 0.3 * sine(whine_f * 2)
    crackle = highpass(noise(n, rng), 4000) * (0.5 + 0.5 * np.sin(2 * np.pi * 3.1 * t)) ** 4
    x = hum * 0.5 + whine * 0.12 + crackle * 0.025
    return x * ramp_in(n, 0.06) * ramp_out(n, 0.3)


# id -> (file stem under assets/sounds/, function)
EFFECTS = {
    "clickSound": ("click", click),
    "paperBoxSound": ("paper_box_sound", paper_box),
    "woodBoxSound": ("wood_box_sound", wood_box),
    "metalBoxSound": ("metal_box_sound", metal_box),
    "unfreezeSound": ("unfreeze_sound", unfreeze),
    "freezeSound": ("freeze_sound", freeze),
    "candySound": ("candy_sound", candy),
    "toyPartSound": ("toy_part_sound", toy_part),
    "tntSound": ("tnt_sound", tnt),
    "candyJarSound": ("candy_jar_sound", candy_jar),
    "stampSound": ("stamp_sound", stamp),
    "energySound": ("energy_sound", energy),
    "timePlusSound": ("time_plus_sound", time_plus),
    "timeMinusSound": ("time_minus_sound", time_minus),
    "slowTimeSound": ("slow_time_sound", slow_time),
    "energyShieldSound": ("energy_shield_sound", energy_shield),
    "laserSound": ("laser_sound", laser),
}


# MP3 smears a sharp attack backwards by a few milliseconds, and a decoder
# that trims the encoder's delay would then start on that smear: a click. A
# short silent lead keeps the first decoded samples at silence.
LEAD_SECONDS = 0.012


def render(function, seed):
    rng = np.random.default_rng(seed)
    sound = clean_ends(function(rng), attack=0.001, release=0.01)
    return np.concatenate([np.zeros(samples(LEAD_SECONDS)), sound])
