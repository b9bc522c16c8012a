"""Small synthesis kit: oscillators, envelopes, filters, loudness.

Signals are float64 numpy arrays at RATE, mono (n,) or stereo (n, 2), with
full scale at 1.0. Everything here is deterministic: randomness comes only
from the generators the callers pass in.
"""
import math

import numpy as np

RATE = 44100


def samples(seconds):
    return int(round(seconds * RATE))


def times(n):
    return np.arange(n) / RATE


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# ---- envelopes

def ramp_in(n, seconds):
    """A raised-cosine rise over `seconds`, then 1: no step at the start."""
    env = np.ones(n)
    k = min(n, max(1, samples(seconds)))
    env[:k] = 0.5 - 0.5 * np.cos(np.pi * np.arange(k) / k)
    return env


def ramp_out(n, seconds):
    """1, then a raised-cosine fall to exactly 0 at the last sample."""
    env = np.ones(n)
    k = min(n, max(2, samples(seconds)))
    env[n - k:] = 0.5 + 0.5 * np.cos(np.pi * np.arange(k) / (k - 1))
    return env


def decay(n, tau, delay=0.0):
    """exp(-t / tau), held at 1 for `delay` seconds."""
    t = np.maximum(times(n) - delay, 0.0)
    return np.exp(-t / tau)


def clean_ends(x, attack=0.002, release=0.01):
    """Fades both ends so the sound starts and stops at silence."""
    n = len(x)
    env = ramp_in(n, attack) * ramp_out(n, release)
    return x * (env[:, None] if x.ndim == 2 else env)


# ---- oscillators

def phase_of(freq):
    """The running phase (radians) of a frequency given per sample (Hz)."""
    freq = np.asarray(freq, dtype=float)
    return 2 * np.pi * np.cumsum(freq) / RATE


def sine(freq, n=None, phase=0.0):
    if np.ndim(freq) == 0:
        return np.sin(2 * np.pi * freq * times(n) + phase)
    return np.sin(phase_of(freq) + phase)


def harmonics(freq, n, amps, decays=None, inharmonic=None):
    """A sum of sine partials over a (possibly gliding) fundamental.

    amps[k] is the amplitude of partial k + 1 (or of ratio inharmonic[k]);
    decays[k] its own exponential decay time in seconds (None: none). Partials
    above 18 kHz are left out, so nothing aliases.
    """
    base = np.full(n, float(freq)) if np.ndim(freq) == 0 else np.asarray(freq, dtype=float)
    phase = phase_of(base)
    top = float(np.max(base))
    out = np.zeros(n)
    for k, a in enumerate(amps):
        ratio = inharmonic[k] if inharmonic is not None else k + 1
        if a == 0 or ratio * top > 18000:
            continue
        partial = a * np.sin(ratio * phase)
        if decays is not None and decays[k] is not None:
            partial *= decay(n, decays[k])
        out += partial
    return out


def saw_amps(count):
    return [1.0 / k for k in range(1, count + 1)]


def square_amps(count):
    return [(1.0 / k if k % 2 else 0.0) for k in range(1, count + 1)]


def noise(n, rng):
    return rng.uniform(-1.0, 1.0, n)


# ---- filters

def fft_filter(x, response, circular=False):
    """Filters by a zero-phase magnitude response, response(freqs_hz) -> gain.

    Linear convolution (zero-padded) unless `circular`, which treats the
    signal as one period of a loop, so a looped sound stays seamless.
    """
    n = len(x)
    size = n if circular else 1 << int(math.ceil(math.log2(2 * n + 1)))
    freqs = np.fft.rfftfreq(size, 1.0 / RATE)
    gain = response(freqs)
    if x.ndim == 2:
        spectrum = np.fft.rfft(x, size, axis=0) * gain[:, None]
        return np.fft.irfft(spectrum, size, axis=0)[:n]
    return np.fft.irfft(np.fft.rfft(x, size) * gain, size)[:n]


def lowpass_response(cutoff, order=2):
    return lambda f: 1.0 / np.sqrt(1.0 + (f / cutoff) ** (2 * order))


def highpass_response(cutoff, order=2):
    return lambda f: 1.0 / np.sqrt(1.0 + (cutoff / np.maximum(f, 1e-9)) ** (2 * order))


def bandpass_response(low, high, order=2):
    lp, hp = lowpass_response(high, order), highpass_response(low, order)
    return lambda f: lp(f) * hp(f)


def lowpass(x, cutoff, order=2):
    return fft_filter(x, lowpass_response(cutoff, order))


def highpass(x, cutoff, order=2):
    return fft_filter(x, highpass_response(cutoff, order))


def bandpass(x, low, high, order=2):
    return fft_filter(x, bandpass_response(low, high, order))


def svf(x, cutoff, q=0.707, mode="lp"):
    """A state-variable filter whose cutoff may move per sample (Hz).

    Sample by sample, so meant for short effects; returns the low-, band- or
    high-pass output.
    """
    n = len(x)
    fc = np.broadcast_to(np.asarray(cutoff, dtype=float), (n,))
    g = np.tan(np.pi * np.clip(fc, 10.0, 0.45 * RATE) / RATE)
    k = 1.0 / q
    a1 = 1.0 / (1.0 + g * (g + k))
    ic1 = ic2 = 0.0
    out = np.empty(n)
    pick = {"lp": 0, "bp": 1, "hp": 2}[mode]
    for i in range(n):
        v3 = x[i] - ic2
        v1 = a1[i] * ic1 + g[i] * a1[i] * v3
        v2 = ic2 + g[i] * v1
        ic1 = 2 * v1 - ic1
        ic2 = 2 * v2 - ic2
        out[i] = (v2, v1, x[i] - k * v1 - v2)[pick]
    return out


# ---- mixing

def pan(x, position):
    """Mono to stereo at position -1 (left) .. 1 (right), constant power."""
    angle = (position + 1) * np.pi / 4
    return np.stack([x * np.cos(angle), x * np.sin(angle)], axis=1)


def add_at(buffer, sound, start, wrap=False):
    """Mixes `sound` into `buffer` from sample `start`; with `wrap` what runs
    past the end continues at the beginning (one period of a loop)."""
    n = len(buffer)
    if wrap:
        idx = (start + np.arange(len(sound))) % n
        np.add.at(buffer, idx, sound)
        return
    end = min(n, start + len(sound))
    if end > start:
        buffer[start:end] += sound[:end - start]


# ---- loudness

def _biquad_response(b, a, freqs):
    z = np.exp(-1j * 2 * np.pi * freqs / RATE)
    num = b[0] + b[1] * z + b[2] * z * z
    den = a[0] + a[1] * z + a[2] * z * z
    return np.abs(num / den)


def _k_weighting(freqs):
    """The magnitude of the broadcast loudness weighting (a high shelf of
    about +4 dB above 1.5 kHz and a high-pass near 38 Hz) at RATE."""
    # High shelf.
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / RATE)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf_b = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    shelf_a = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    # High-pass.
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / RATE)
    a0 = 1 + k / q + k * k
    hp_b = [1.0, -2.0, 1.0]
    hp_a = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return _biquad_response(shelf_b, shelf_a, freqs) * _biquad_response(hp_b, hp_a, freqs)


def loudness_db(x, window=0.4):
    """The loudest weighted mean power over a sliding window, in dB (a sound
    shorter than the window counts as padded with silence). Stereo channels
    add their powers, as a broadcast loudness meter does."""
    weighted = fft_filter(x, _k_weighting)
    power = weighted ** 2
    if power.ndim == 2:
        power = power.sum(axis=1)
    w = samples(window)
    if len(power) < w:
        power = np.concatenate([power, np.zeros(w - len(power))])
    running = np.concatenate([[0.0], np.cumsum(power)])
    mean = (running[w:] - running[:-w]) / w
    return 10 * math.log10(max(float(np.max(mean)), 1e-20)) - 0.691


def peak_db(x):
    return 20 * math.log10(max(float(np.max(np.abs(x))), 1e-20))


def limit(x, ceiling, hold=0.003):
    """A look-ahead peak limiter: a gain curve that is never above what keeps
    |x| under the ceiling, smoothed over `hold` seconds so it bends instead
    of clipping."""
    level = np.abs(x) if x.ndim == 1 else np.max(np.abs(x), axis=1)
    need = np.minimum(1.0, ceiling / np.maximum(level, 1e-12))
    w = max(1, samples(hold))
    padded = np.concatenate([np.ones(w), need, np.ones(w)])
    lowest = np.lib.stride_tricks.sliding_window_view(padded, 2 * w + 1).min(axis=1)
    # Every average below covers only minima whose windows hold the sample, so
    # the smoothed gain never exceeds what the sample needs.
    kernel = np.ones(w) / w
    smooth = np.convolve(np.concatenate([np.ones(w), lowest, np.ones(w)]), kernel, mode="same")[w:-w]
    gain = np.minimum(smooth, need)
    return x * (gain if x.ndim == 1 else gain[:, None])


def normalise(x, target_db, ceiling_db=-1.0, window=0.4, max_limiting_db=6.0):
    """Scales to the target loudness. Peaks that would pass the ceiling are
    limited, by at most `max_limiting_db`; beyond that the gain stops short
    of the target. Returns the scaled signal and the loudness it reached."""
    gain_db = target_db - loudness_db(x, window)
    gain_db = min(gain_db, ceiling_db + max_limiting_db - peak_db(x))
    y = limit(x * 10 ** (gain_db / 20), 10 ** (ceiling_db / 20))
    return y, loudness_db(y, window)


def soft_clip(x, threshold=0.7):
    """Leaves |x| <= threshold alone and bends what lies above it smoothly
    towards 1, taming single peaks without audible distortion."""
    y = np.array(x, dtype=float)
    over = np.abs(y) > threshold
    room = 1.0 - threshold
    y[over] = np.sign(y[over]) * (threshold + room * np.tanh((np.abs(y[over]) - threshold) / room))
    return y
