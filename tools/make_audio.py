#!/usr/bin/python3
"""Render assets/audio/scores/ to Ogg files, or measure those files with --check.

The score notation is described in assets/audio/README.md.
"""

import argparse
import random
import re
import struct
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from fractions import Fraction
from pathlib import Path

import numpy as np

AUDIO = Path(__file__).resolve().parent.parent / "assets" / "audio"
SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
RATE = 44100
TAIL_SECONDS = 6
RAW_PCM = f"-t raw -e float -b 32 -c 2 -r {RATE}".split()

INSTRUMENTS = {  # General MIDI programs, counted from 0.
    "piano": 0, "celesta": 8, "glockenspiel": 9, "music-box": 10, "marimba": 12, "guitar": 24,
    "bass": 32, "pizzicato": 45, "harp": 46, "strings": 49, "clarinet": 71, "kalimba": 108,
}
VELOCITIES = {"pp": 48, "p": 57, "mp": 66, "mf": 75, "f": 86}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

LEVEL_TOLERANCE_DB = 1
MAX_PEAK_DB = -3
MAX_LEAD_MS = 5
MAX_END_DB = -60
MAX_SEAM_DB = -60
MAX_TOTAL_BYTES = 2_500_000


@dataclass
class Note:
    start: Fraction  # In beats, like end.
    end: Fraction
    key: int
    velocity: int


@dataclass
class Part:
    program: int
    level: float = 0  # dB against the other parts.
    pan: float = 0  # -1 left to 1 right.
    ring: float = 0  # Beats that a note sounds on after its written end.
    pedal: float = 0  # Notes sound on until the next multiple of this many beats.
    notes: list = field(default_factory=list)
    beats: Fraction = Fraction(0)


@dataclass
class Score:
    source: Path
    tempo: float = 60
    meter: float = 4
    swing: float = 0  # Beats by which an off-beat eighth is late.
    reverb: float = 0.3
    level: float = -20
    seconds: float = 0  # The length of an effect; a loop is as long as its bars.
    parts: list = field(default_factory=list)

    @property
    def name(self):
        return f"{self.source.parent.name}/{self.source.stem}"

    @property
    def ogg(self):
        return AUDIO / f"{self.name}.ogg"

    @property
    def loops(self):
        return self.source.parent.name == "music"

    @property
    def frames(self):
        return round(RATE * (self.parts[0].beats * 60 / self.tempo if self.loops else self.seconds))


def parse_key(name):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    letter, accidental, octave = match.groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental]


def add_notes(part, words, meter):
    length, velocity, bar_start = Fraction(1), VELOCITIES["mp"], part.beats
    for word in words:
        if word == "|":
            if part.beats - bar_start != meter:
                raise ValueError(f"a bar has {part.beats - bar_start} beats")
            bar_start = part.beats
        elif word in VELOCITIES:
            velocity = VELOCITIES[word]
        else:
            chord, _, beats = word.partition(":")
            length = Fraction(beats) if beats else length
            for name in [] if chord == "r" else chord.split("+"):
                part.notes.append(Note(part.beats, part.beats + length, parse_key(name), velocity))
            part.beats += length


def parse_score(source):
    score, figures = Score(source), {}
    for number, line in enumerate(source.read_text().splitlines(), 1):
        try:
            match line.partition("//")[0].split():
                case ["tempo" | "meter" | "swing" | "reverb" | "level" | "seconds" as key, value]:
                    setattr(score, key, float(value))
                case ["figure", name, *words]:
                    figures[f"${name}"] = words
                case ["part", instrument, *options]:
                    settings = {k: float(v) for k, v in (option.split("=") for option in options)}
                    score.parts.append(Part(INSTRUMENTS[instrument], **settings))
                case [_, *_] as words:
                    expanded = [each for word in words for each in figures.get(word, [word])]
                    add_notes(score.parts[-1], expanded, score.meter)
        except (ValueError, LookupError, TypeError) as error:
            sys.exit(f"{source}:{number}: {error}")
    if score.loops and len({part.beats for part in score.parts}) != 1:
        sys.exit(f"{source}: the parts differ in length")
    return score


def perform(score, part):
    """Return (seconds, MIDI message) in order; music gets a player's slight unevenness."""
    hand = random.Random(f"{score.name} {part.program}")
    events = []
    for note in part.notes:
        start, end, velocity = float(note.start), float(note.end) + part.ring, note.velocity
        if part.pedal:
            end = max(end, (start // part.pedal + 1) * part.pedal)
        if score.loops:
            velocity += hand.randint(-3, 3) + (4 if start % score.meter == 0 else -3 if start % 1 else 0)
            start += (score.swing if start % 1 == 0.5 else 0) + hand.uniform(0.01, 0.025)
        # A held note must be let go before its key is struck again, or it would cut the new one.
        end = min([end] + [float(n.start) for n in part.notes if n.key == note.key and n.start > note.start])
        events += [(start, (0x90, note.key, velocity)), (end, (0x80, note.key, 0))]
    return sorted((beat * 60 / score.tempo, message) for beat, message in events)


def midi_file(events):
    """One track at the default tempo with 500 ticks a beat, so that a tick is a millisecond."""
    track, now = bytearray(), 0
    for seconds, message in events:
        delta = round(seconds * 1000) - now
        now += delta
        track += bytes(0x80 | delta >> shift & 0x7F for shift in (21, 14, 7) if delta >> shift)
        track += bytes((delta & 0x7F, *message))
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


def synthesize(score, part):
    setup = [(0xC0, part.program), (0xB0, 10, round(64 + 63 * part.pan)), (0xB0, 91, round(127 * score.reverb))]
    end_of_track = (score.frames / RATE + TAIL_SECONDS, (0xFF, 0x2F, 0))
    events = [(0, message) for message in setup] + perform(score, part) + [end_of_track]
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "part.mid"), Path(folder, "part.raw")
        midi.write_bytes(midi_file(events))
        options = (f"-niq -C0 -r {RATE} -T raw -O float -o synth.reverb.room-size=0.6 "
                   "-o synth.reverb.damp=0.4 -o synth.reverb.width=0.8")
        subprocess.run(["fluidsynth", *options.split(), "-F", raw, SOUND_FONT, midi], check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2)[: score.frames + TAIL_SECONDS * RATE]


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-6))


def level_of(sound):
    """RMS in dBFS of the 50 ms windows within 20 dB of the loudest, so that rests do not count."""
    window = RATE // 20
    power = np.square(sound[: len(sound) // window * window]).reshape(-1, window * 2).mean(axis=1)
    return decibels(np.sqrt(power[power >= power.max() / 100].mean()))


def at_level(sound, level):
    return sound * 10 ** ((level - level_of(sound)) / 20)


def onset(sound):
    """The first frame within 30 dB of the peak."""
    amplitude = np.abs(sound).max(axis=1)
    return int(np.argmax(amplitude > amplitude.max() / 32))


def fade_out(frames):
    return np.cos(np.linspace(0, np.pi / 2, frames))[:, None] ** 2


def sox(*arguments, sound=None):
    data = None if sound is None else sound.astype(np.float32).tobytes()
    output = subprocess.run(["sox", "-R", *arguments], input=data, stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(output, np.float32).reshape(-1, 2).copy()


def render(score):
    mix = sum(at_level(synthesize(score, part), part.level - 30) for part in score.parts)
    mix = sox(*RAW_PCM, "-", *RAW_PCM, "-", "highpass", "40", "treble", "-5", "6000", sound=mix)
    if score.loops:
        # What rings on past the last bar is heard under the first.
        mix, tail = np.split(mix, [score.frames])
        mix[: len(tail)] += tail
        # The encoder rounds the two ends apart; meeting at zero, just before the downbeat, hides that.
        dip = RATE // 250
        mix[:dip] *= fade_out(dip)[::-1]
        mix[-dip:] *= fade_out(dip)
    else:
        attack, release = RATE // 1000, score.frames // 2
        mix = mix[max(onset(mix) - attack, 0) :][: score.frames]
        mix[:attack] *= fade_out(attack)[::-1]
        mix[-release:] *= fade_out(release)
    score.ogg.parent.mkdir(exist_ok=True)
    sox(*RAW_PCM, "-", "-C", "3.7", "--comment", "", score.ogg, sound=at_level(mix, score.level))


def seam_of(sound):
    """The sharpest kink in dBFS where the end meets the start: a click shows in the second difference."""
    return decibels(np.abs(np.diff(np.concatenate([sound[-4:], sound[:4]]), 2, axis=0)).max())


def check(score):
    """Print the measurements of the decoded file and return whether they are all in bounds."""
    sound = sox(score.ogg, *RAW_PCM, "-")
    level, peak, lead = level_of(sound), decibels(np.abs(sound).max()), 1000 * onset(sound) / RATE
    limits = {
        "length": len(sound) == score.frames,
        "level": abs(level - score.level) <= LEVEL_TOLERANCE_DB,
        "peak": peak <= MAX_PEAK_DB,
    }
    if score.loops:
        seam = seam_of(sound)
        limits["seam"] = seam <= MAX_SEAM_DB
        edges = f"seam {seam:.0f} dB"
    else:
        end = decibels(np.abs(sound[-RATE // 1000 :]).max())
        limits |= {"lead": lead <= MAX_LEAD_MS, "end": end <= MAX_END_DB}
        edges = f"lead {lead:.1f} ms  end {end:.0f} dB"
    faults = [name for name, kept in limits.items() if not kept]
    print(f"{score.name:26} {len(sound) / RATE:5.2f} s  level {level:5.1f} dB  peak {peak:5.1f} dB  {edges}",
          *(f" BAD {fault}" for fault in faults))
    return not faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="scores, such as Undo (default: all)")
    parser.add_argument("--check", action="store_true", help="measure the files without rendering them")
    arguments = parser.parse_args()

    sources = {source.stem: source for source in sorted(AUDIO.glob("scores/*/*.score"))}
    if unknown := set(arguments.names) - set(sources):
        parser.error(f"no such score: {', '.join(sorted(unknown))}")
    scores = [parse_score(sources[name]) for name in arguments.names or sources]
    if not arguments.check:
        if not SOUND_FONT.exists():
            sys.exit(f"{SOUND_FONT} is missing: install fluid-soundfont-gm")
        for score in scores:
            render(score)

    passed = [check(score) for score in scores]
    total = sum(ogg.stat().st_size for ogg in AUDIO.glob("*/*.ogg"))
    print(f"{total:,} of at most {MAX_TOTAL_BYTES:,} bytes")
    return 0 if all(passed) and total <= MAX_TOTAL_BYTES else 1


if __name__ == "__main__":
    sys.exit(main())
