#!/usr/bin/env python3
"""Synthesises the game's 22 sound clips and encodes them as OGG Vorbis.

    content/Sounds/generate.py [OUTPUT_DIR]     (default: this folder)

Every clip is made from plain oscillators, noise from a fixed seed, envelopes
and simple filters, so running the script again gives the same sounds. The
WAV files are written to a temporary folder and encoded with oggenc (Debian
package vorbis-tools) with a fixed stream serial, so the OGG files come out
byte for byte the same as well. File names are the sound ids' names; the
clip table that maps ids to files is the SoundSystem template
(content/Resources/Sound/SoundSystem.json).

The two music clips and the drawing ambience loop seamlessly: whatever rings
past the loop's end is folded back onto its start.
"""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050  # samples per second; mono, 16 bits


# --- building blocks -------------------------------------------------------

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(track, sound, at_seconds, gain=1.0):
    """Adds `sound` into `track` starting at `at_seconds`, growing the track."""
    start = int(at_seconds * RATE)
    end = start + len(sound)
    if end > len(track):
        track.extend([0.0] * (end - len(track)))
    for i, s in enumerate(sound):
        track[start + i] += s * gain
    return track


def envelope(n, attack, decay, sustain, release):
    """ADSR gains for n samples; times in seconds, the release at the end."""
    a, d, r = int(attack * RATE), int(decay * RATE), int(release * RATE)
    out = []
    for i in range(n):
        if i < a:
            g = i / max(a, 1)
        elif i < a + d:
            g = 1 - (1 - sustain) * (i - a) / max(d, 1)
        else:
            g = sustain
        if i >= n - r:
            g *= (n - i) / max(r, 1)
        out.append(g)
    return out


def exp_decay(n, seconds):
    """Gains falling by e every `seconds`."""
    k = 1.0 / (seconds * RATE)
    return [math.exp(-i * k) for i in range(n)]


def tone(freq, seconds, shape="sine", harmonics=6, glide_to=None, vibrato=0.0, vibrato_rate=5.0):
    """An oscillator. `freq` may glide exponentially to `glide_to` (Hz);
    `vibrato` is the depth in semitones. Shapes: sine, saw, square, triangle
    (band-limited by summing `harmonics` partials)."""
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq if glide_to is None else freq * (glide_to / freq) ** (i / max(n - 1, 1))
        if vibrato:
            f *= 2 ** (vibrato * math.sin(2 * math.pi * vibrato_rate * t) / 12)
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            s = math.sin(phase)
        elif shape == "saw":
            s = sum(math.sin(k * phase) / k for k in range(1, harmonics + 1) if k * f < RATE / 2) * 0.6
        elif shape == "square":
            s = sum(math.sin(k * phase) / k for k in range(1, 2 * harmonics, 2) if k * f < RATE / 2) * 0.8
        else:  # triangle
            s = sum((-1) ** (k // 2) * math.sin(k * phase) / (k * k) for k in range(1, 2 * harmonics, 2)
                    if k * f < RATE / 2) * 0.8
        out.append(s)
    return out


def noise(seconds, rng):
    return [rng.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def times(a, b):
    return [x * y for x, y in zip(a, b)]


def lowpass(signal, cutoff):
    """One-pole low-pass at `cutoff` Hz (a number, or a function of time)."""
    out, y = [], 0.0
    for i, x in enumerate(signal):
        c = cutoff(i / RATE) if callable(cutoff) else cutoff
        alpha = 1 - math.exp(-2 * math.pi * c / RATE)
        y += alpha * (x - y)
        out.append(y)
    return out


def bandpass(signal, centre, q):
    """Band-pass biquad (constant peak gain) around `centre` Hz."""
    w = 2 * math.pi * centre / RATE
    alpha = math.sin(w) / (2 * q)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1 + alpha, -2 * math.cos(w), 1 - alpha
    out, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
    for x in signal:
        y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def note_hz(name):
    """'A4' -> 440.0; sharps as '#' ('F#3')."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]] + (1 if "#" in name else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def normalise(signal, peak=0.89):
    top = max(abs(s) for s in signal) or 1.0
    return [s * peak / top for s in signal]


def fade_out(signal, seconds):
    n = min(int(seconds * RATE), len(signal))
    for i in range(n):
        signal[len(signal) - n + i] *= 1 - i / n
    return signal


def fold_loop(track, seconds):
    """Cuts the track to `seconds` and adds what rang on past the end onto
    the start, so that the clip loops without a seam."""
    n = int(seconds * RATE)
    track = track + [0.0] * max(0, n - len(track))
    looped = track[:n]
    for i, s in enumerate(track[n:]):
        looped[i % n] += s
    return looped


# --- instruments -------------------------------------------------------------

def bell(freq, seconds=1.2):
    n = int(seconds * RATE)
    partials = [(1.0, 1.0, 0.9), (2.76, 0.45, 0.35), (5.4, 0.25, 0.18), (8.93, 0.12, 0.1)]
    out = [0.0] * n
    for ratio, gain, decay in partials:
        s = times(tone(freq * ratio, seconds), exp_decay(n, decay))
        out = [a + b * gain for a, b in zip(out, s)]
    return out


def pluck(freq, seconds, brightness=3000):
    s = tone(freq, seconds, "saw", harmonics=10)
    s = lowpass(s, lambda t: 300 + brightness * math.exp(-t * 12))
    return times(s, exp_decay(len(s), seconds * 0.35))


def bass(freq, seconds):
    s = tone(freq, seconds, "triangle")
    return times(s, envelope(len(s), 0.005, 0.08, 0.6, 0.03))


def kick(rng, gain=1.0):
    s = tone(150, 0.28, glide_to=42)
    click = times(noise(0.01, rng), [0.5] * int(0.01 * RATE))
    body = times(s, exp_decay(len(s), 0.08))
    return [x * gain for x in mix_into(body, click, 0)]


def hat(rng, seconds=0.05, open_hat=False):
    s = noise(0.25 if open_hat else seconds, rng)
    s = [x - y for x, y in zip(s, lowpass(s, 6000))]  # keep the highs
    return times(s, exp_decay(len(s), 0.06 if open_hat else 0.015))


def clap(rng):
    out = silence(0.2)
    for k, at in enumerate((0.0, 0.012, 0.024)):
        burst = bandpass(noise(0.18, rng), 1500, 1.2)
        burst = times(burst, exp_decay(len(burst), 0.01 if k < 2 else 0.05))
        mix_into(out, burst, at)
    return out


def thud(freq, seconds, rng, noise_gain=0.5, noise_cutoff=900):
    body = times(tone(freq, seconds, glide_to=freq * 0.35), exp_decay(int(seconds * RATE), seconds * 0.25))
    grit = lowpass(noise(seconds, rng), noise_cutoff)
    grit = times(grit, exp_decay(len(grit), seconds * 0.08))
    return [b + g * noise_gain * 3 for b, g in zip(body, grit)]


def brass(freq, seconds):
    s = tone(freq, seconds, "saw", harmonics=12, vibrato=0.08, vibrato_rate=5.5)
    s = lowpass(s, lambda t: 700 + 2500 * min(t / 0.05, 1))
    return times(s, envelope(len(s), 0.03, 0.1, 0.75, 0.12))


# --- the clips ---------------------------------------------------------------

def sonic_brand(rng):
    out = silence(0.1)
    for i, name in enumerate(("C5", "E5", "G5", "C6")):
        mix_into(out, bell(note_hz(name), 1.4), 0.02 + i * 0.11, 0.6)
    for name in ("E6", "G6", "C7"):
        mix_into(out, bell(note_hz(name), 1.0), 0.5, 0.25)
    return fade_out(out, 0.3)


CHORDS = [("C3", ("E4", "G4", "C5")), ("A2", ("E4", "A4", "C5")),
          ("F2", ("F4", "A4", "C5")), ("G2", ("D4", "G4", "B4"))]


def bgm(rng):
    """Eight bars at 120 beats a minute: C, Am, F, G, two bars each; bass on
    the beats, plucked chords on the off-beats, a pentatonic tune, a light
    kick and hat."""
    beat = 0.5
    out = silence(16)
    melody = ["E5", "G5", "A5", "G5", "E5", "D5", "C5", "D5", "E5", "A5", "G5", "E5", "C5", "D5", "E5", "C5",
              "A4", "C5", "D5", "C5", "A4", "G4", "A4", "C5", "D5", "G5", "E5", "D5", "B4", "D5", "G4", None]
    for bar in range(8):
        root, chord = CHORDS[bar // 2]
        for b in range(4):
            t = (bar * 4 + b) * beat
            mix_into(out, bass(note_hz(root) * (2 if b == 2 else 1), beat * 0.9), t, 0.55)
            for name in chord:
                mix_into(out, pluck(note_hz(name), 0.4), t + beat / 2, 0.12)
            if b % 2 == 0:
                mix_into(out, kick(rng), t, 0.5)
            mix_into(out, hat(rng), t + beat / 2, 0.12)
            name = melody[(bar * 4 + b) % len(melody)]
            if name:
                mix_into(out, times(tone(note_hz(name), beat * 0.9, "triangle"),
                                    envelope(int(beat * 0.9 * RATE), 0.01, 0.1, 0.5, 0.1)), t, 0.3)
    return fold_loop(out, 16)


def impact(freq, noise_gain):
    return lambda rng: thud(freq, 0.4, rng, noise_gain)


def collect(first, second, shape):
    def make(rng):
        out = silence(0.32)
        for k, name in enumerate((first, second)):
            length = 0.07 if k == 0 else 0.24
            s = times(tone(note_hz(name), length, shape, harmonics=4), exp_decay(int(length * RATE), 0.09))
            mix_into(out, s, 0.07 * k, 0.5)
        return out
    return make


def level_completed(rng):
    out = silence(2.0)
    for i, name in enumerate(("C4", "E4", "G4")):
        mix_into(out, brass(note_hz(name), 0.16), i * 0.13, 0.4)
    for name in ("C4", "E4", "G4", "C5"):
        mix_into(out, brass(note_hz(name), 1.1), 0.42, 0.28)
    for i, name in enumerate(("C6", "E6", "G6", "C7")):
        mix_into(out, bell(note_hz(name), 0.9), 0.45 + i * 0.06, 0.12)
    mix_into(out, clap(rng), 0.42, 0.35)
    return fade_out(out, 0.3)


def cheer(rng):
    """A small crowd: many voices of band-passed noise at vowel-like bands
    swelling and fading at their own times, and two whistles."""
    seconds = 2.2
    out = silence(seconds)
    for _ in range(24):
        length = rng.uniform(0.6, 1.6)
        voice = bandpass(noise(length, rng), rng.choice((500, 700, 900, 1200)) * rng.uniform(0.9, 1.2), 4)
        rate = rng.uniform(4, 9)
        wobble = [0.6 + 0.4 * math.sin(2 * math.pi * rate * i / RATE) for i in range(len(voice))]
        voice = times(times(voice, wobble), envelope(len(voice), 0.15, 0.2, 0.8, 0.4))
        mix_into(out, voice, rng.uniform(0.0, seconds - length), 1.0)
    for at, f in ((0.3, 1800), (0.9, 2100)):
        whistle = tone(f, 0.45, glide_to=f * 1.5, vibrato=0.3, vibrato_rate=9)
        mix_into(out, times(whistle, envelope(len(whistle), 0.05, 0.1, 0.8, 0.15)), at, 0.04)
    return fade_out(out, 0.5)


def thumps(rng):
    out = silence(0.9)
    for k, at in enumerate((0.0, 0.22, 0.44)):
        mix_into(out, thud(95 - 10 * k, 0.35, rng, 0.3, 500), at, 1.0 - 0.2 * k)
    return out


def level_failed(rng):
    out = silence(2.4)
    for i, (name, length) in enumerate((("G3", 0.32), ("F#3", 0.32), ("F3", 0.32))):
        mix_into(out, brass(note_hz(name), length), i * 0.38, 0.4)
    last = brass(note_hz("E3"), 1.1)
    last = times(last, [1 + 0.3 * math.sin(2 * math.pi * 6 * i / RATE) for i in range(len(last))])
    mix_into(out, lowpass(last, 1400), 3 * 0.38, 0.4)
    return fade_out(out, 0.2)


def ui_blip(start, end, seconds):
    def make(rng):
        s = tone(start, seconds, "triangle", glide_to=end)
        return times(s, envelope(len(s), 0.003, 0.03, 0.5, seconds * 0.5))
    return make


def ui_reset(rng):
    out = silence(0.45)
    swish = bandpass(noise(0.4, rng), 2500, 0.8)
    swish = times(swish, envelope(len(swish), 0.15, 0.1, 0.6, 0.15))
    mix_into(out, swish, 0, 0.5)
    for k, f in enumerate((1320, 990, 660)):
        mix_into(out, ui_blip(f, f * 0.9, 0.08)(rng), 0.12 * k, 0.35)
    return out


def disco(rng):
    """Four bars at 120 beats a minute in A minor: a kick on every beat,
    open hats on the off-beats, claps on 2 and 4, an octave bass in eighths
    and chord stabs."""
    beat = 0.5
    out = silence(8)
    roots = ["A2", "A2", "F2", "G2"]
    stabs = [("A4", "C5", "E5"), ("A4", "C5", "E5"), ("F4", "A4", "C5"), ("G4", "B4", "D5")]
    for bar in range(4):
        for b in range(4):
            t = (bar * 4 + b) * beat
            mix_into(out, kick(rng), t, 0.6)
            mix_into(out, hat(rng, open_hat=True), t + beat / 2, 0.1)
            if b % 2 == 1:
                mix_into(out, clap(rng), t, 0.3)
            for e in range(2):
                f = note_hz(roots[bar]) * (2 if e == 1 else 1)
                mix_into(out, pluck(f, beat / 2 * 0.9, 1200), t + e * beat / 2, 0.5)
            if b in (1, 3):
                for name in stabs[bar]:
                    mix_into(out, pluck(note_hz(name), 0.2, 4000), t + beat / 2, 0.12)
    return fold_loop(out, 8)


def drawing_ambience(rng):
    """A felt pen on paper: band-passed noise whose loudness and colour drift
    with slow strokes."""
    seconds = 2.0
    s = noise(seconds + 0.5, rng)
    s = bandpass(s, 2200, 0.9)
    strokes = [0.55 + 0.45 * math.sin(2 * math.pi * 2.5 * i / RATE) ** 2 for i in range(len(s))]
    s = times(s, strokes)
    return fold_loop(s, seconds)


def whoop(start, end, seconds):
    def make(rng):
        s = tone(start, seconds, "sine", glide_to=end)
        air = bandpass(noise(seconds, rng), (start + end) * 1.5, 1.0)
        s = [a * 0.8 + b * 0.6 for a, b in zip(s, air)]
        return times(s, envelope(len(s), seconds * 0.3, 0.05, 0.8, seconds * 0.5))
    return make


# Sound id -> (file name, maker). Ids index the clip table.
CLIPS = [
    ("SFX_SONIC_BRAND", sonic_brand),
    ("BGM", bgm),
    ("SFX_IMPACT_HARD_1", impact(110, 0.5)),
    ("SFX_IMPACT_HARD_2", impact(90, 0.65)),
    ("SFX_IMPACT_HARD_3", impact(130, 0.4)),
    ("SFX_COLLECT_ITEM_1", collect("B5", "E6", "square")),
    ("SFX_COLLECT_ITEM_2", collect("C6", "G6", "square")),
    ("SFX_COLLECT_ITEM_3", collect("A5", "E6", "triangle")),
    ("SFX_COLLECT_ITEM_4", collect("D6", "A6", "triangle")),
    ("SFX_LEVEL_COMPLETED", level_completed),
    ("SFX_CHEER", cheer),
    ("SFX_THUMPS", thumps),
    ("SFX_LEVEL_FAILED", level_failed),
    ("UI_ACCEPT", ui_blip(880, 1320, 0.12)),
    ("UI_BACK", ui_blip(1000, 600, 0.12)),
    ("UI_RESET", ui_reset),
    ("DISCO_MUSIC", disco),
    ("AMB_DRAWING", drawing_ambience),
    ("SFX_WHOOP_SMALL_1", whoop(300, 900, 0.25)),
    ("SFX_WHOOP_SMALL_2", whoop(400, 1100, 0.3)),
    ("SFX_WHOOP_SMALL_3", whoop(250, 700, 0.35)),
    ("SFX_WHOOP_SMALL_4", whoop(500, 1400, 0.22)),
]


def write_wav(path, signal):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in signal))


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    with tempfile.TemporaryDirectory() as tmp:
        for sound_id, (name, make) in enumerate(CLIPS):
            rng = random.Random(sound_id + 1)
            signal = normalise(make(rng))
            wav = os.path.join(tmp, name + ".wav")
            write_wav(wav, signal)
            subprocess.run(["oggenc", "--quiet", "--quality", "3", "--serial", str(sound_id + 1),
                            "--output", os.path.join(out_dir, name + ".ogg"), wav], check=True)
            print(f"{sound_id:2d} {name}.ogg {len(signal) / RATE:.2f} s")


if __name__ == "__main__":
    main()
