#!/usr/bin/env python3
"""Writes the five short sound clips under assets/sounds/ (run by hand; the WAV files are kept).

Each clip is synthesised: no recorded material, so the files are ours to ship.
"""
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "assets" / "sounds"


def tone(freq, seconds, volume=0.5, decay=8.0):
    n = int(RATE * seconds)
    return [volume * math.sin(2 * math.pi * freq * i / RATE) * math.exp(-decay * i / n) for i in range(n)]


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def noise_burst(seconds, volume=0.4):
    rng = random.Random(7)
    n = int(RATE * seconds)
    out, last = [], 0.0
    for i in range(n):
        last = 0.6 * last + 0.4 * rng.uniform(-1, 1)  # low-pass: a soft swish, not a hiss
        out.append(volume * last * math.sin(math.pi * i / n))
    return out


def mix(*parts):
    length = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(length)]


def write(name, samples):
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / f"{name}.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))


write("sounds_al", tone(880, 0.12, 0.5, 2) + silence(0.06) + tone(880, 0.12, 0.5, 2))
write("sounds_ca", noise_burst(0.09))
write("sounds_cl", tone(1400, 0.04, 0.45, 10))
write("sounds_co", mix(tone(1568, 0.25, 0.3, 5), silence(0.05) + tone(2093, 0.25, 0.3, 5)))
write("sounds_no", tone(660, 0.12, 0.4, 4) + tone(990, 0.2, 0.4, 5))
