#!/usr/bin/env python3
"""Writes the heroes' voice clips (assets/audio/voice_*.json) from one table.

The game has no recorded voices: each hero gets a short vocal-like call in its
own register, a saw tone through a low-pass with a second, brighter formant
partial and a breath of noise. Run it again after changing the table; the
files it writes are ordinary clip descriptions (engine/audio/ClipSynth.h).
"""
import json
import pathlib

AUDIO = pathlib.Path(__file__).resolve().parent.parent / "assets" / "audio"

# key part: (base pitch Hz, brightness (low-pass Hz), wave of the formant partial)
HEROES = {
    "raphen": (150, 1900, "square"),
    "megan": (260, 2800, "triangle"),
    "zane": (130, 1700, "square"),
    "brucy": (115, 1500, "saw"),
    "mike": (165, 2100, "square"),
    "autobot": (95, 3200, "square"),
    "throne": (105, 1400, "saw"),
    "deathGod": (80, 1200, "saw"),
    "matrix": (190, 2600, "triangle"),
}


def env(attack, decay, sustain, release):
    return {"attack": attack, "decay": decay, "sustain": sustain, "release": release}


def syllable(f0, lowpass, partial, start, duration, rise, volume):
    """One voiced syllable: the pitch slides by `rise` (a factor) over its length."""
    return [
        {"wave": "saw", "freq": f0, "freqEnd": round(f0 * rise, 1), "start": start, "duration": duration,
         "volume": volume, "lowpass": lowpass, "envelope": env(0.015, 0.06, 0.7, 0.07)},
        {"wave": partial, "freq": f0 * 2, "freqEnd": round(f0 * 2 * rise, 1), "start": start,
         "duration": duration * 0.8, "volume": volume * 0.35, "duty": 0.3, "lowpass": lowpass * 1.4,
         "envelope": env(0.02, 0.05, 0.5, 0.06)},
        {"wave": "noise", "freq": 9000, "start": start, "duration": 0.03, "volume": volume * 0.12,
         "lowpass": 4000, "envelope": env(0.002, 0.02, 0.0, 0.02)},
    ]


def clip(voices, seed):
    return {"gain": 0.8, "seed": seed, "voices": voices}


def main():
    seed = 100
    for name, (f0, lowpass, partial) in HEROES.items():
        seed += 1
        # The skill shout: a rising call and a falling answer.
        shout = syllable(f0 * 1.2, lowpass, partial, 0.0, 0.18, 1.35, 0.45) + \
            syllable(f0 * 1.5, lowpass, partial, 0.2, 0.24, 0.7, 0.4)
        calls = {
            f"voice_skill_{name}": shout,
            # Two short call-outs at a touch: one rising, one falling.
            f"voice_{name}_1": syllable(f0, lowpass, partial, 0.0, 0.16, 1.25, 0.35) +
            syllable(f0 * 1.1, lowpass, partial, 0.18, 0.12, 0.9, 0.3),
            f"voice_{name}_2": syllable(f0 * 1.15, lowpass, partial, 0.0, 0.22, 0.75, 0.35),
        }
        for key, voices in calls.items():
            (AUDIO / f"{key}.json").write_text(json.dumps(clip(voices, seed), indent=1) + "\n")


if __name__ == "__main__":
    main()
