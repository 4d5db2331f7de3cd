"""Turns scores and layered synthesiser patches into Ogg Vorbis files of even loudness."""

import array
import math
import re
import struct
import wave
from dataclasses import dataclass
from pathlib import Path

from builder import ContentError, cached, run_tool

RATE = 44100
SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
MUSIC_LEVEL_DB = -19
EFFECT_LEVEL_DB = -17
PEAK_DB = -1.5
SEAM_SECONDS = 0.02


def _sox(*arguments):
    run_tool("sox", "-R", "-V1", *arguments)


def _perform(score):
    """ABC text played on the General MIDI sound font."""

    def render(path):
        source, midi = path.with_suffix(".abc"), path.with_suffix(".mid")
        source.write_text(score)
        complaints = [line for line in run_tool("abc2midi", source, "-o", midi).splitlines()
                      if line.startswith(("Error", "Warning"))]
        if complaints:
            raise ContentError("abc2midi: " + "; ".join(complaints))
        run_tool("fluidsynth", "-niq", "-g", "0.4", "-r", RATE, "-o", "synth.dynamic-sample-loading=1", "-F", path,
                 SOUND_FONT, midi)

    return cached(score, ".wav", render)


def _gain_for(path, level_db, window_seconds):
    """The gain in decibels that brings the loudest window to `level_db` without passing the peak limit."""
    with wave.open(str(path)) as sound:
        window = int(window_seconds * RATE) * sound.getnchannels()
        data = sound.readframes(sound.getnframes())
    samples = struct.unpack(f"<{len(data) // 2}h", data)
    loudest = max(math.hypot(*samples[start:start + window]) for start in range(0, len(samples), window // 2))
    if loudest == 0:
        raise ContentError("a silent sound")
    level = 20 * math.log10(loudest / math.sqrt(window) / 32768)
    peak = 20 * math.log10(max(max(samples), -min(samples)) / 32768)
    return min(level_db - level, PEAK_DB - peak)


def _encode(draft, path, level_db, window_seconds):
    levelled = path.with_name("levelled.wav")
    _sox(draft, levelled, "gain", f"{_gain_for(draft, level_db, window_seconds):.2f}")
    run_tool("oggenc", "--quiet", "--quality=3", "--serial=1", "-o", path, levelled)


def tune(score):
    """A seamless loop of a score whose first voice has one `|` after each bar.

    It is played twice and the second time is kept, so that the end's echo lies over the beginning.
    """
    header, _, music = score.partition("\nV:")
    bars = sum(line.count("|") for line in music.partition("\nV:")[0].splitlines() if not line.startswith("%"))
    beats, beat = map(int, re.search(r"^M:(\d+)/(\d+)", header, re.MULTILINE).groups())
    notes, note, tempo = map(int, re.search(r"^Q:(\d+)/(\d+)=(\d+)", header, re.MULTILINE).groups())
    length = round(bars * (beats / beat) / (notes / note) * 60 / tempo * RATE)

    def render(path):
        draft = path.with_name("draft.wav")
        _cut_loop(_perform(f"{score}\nV:{music}".replace("\n\n", "\n")), draft, length)
        _encode(draft, path, MUSIC_LEVEL_DB, 3)

    return cached(f"tune {MUSIC_LEVEL_DB} {SEAM_SECONDS} {score}", ".ogg", render)


def _cut_loop(performance, path, length):
    """The second of two passes. Its last moments fade into those before it, which are what it runs on into when it
    starts again, for the passes need not be a whole number of samples long."""
    fade = round(SEAM_SECONDS * RATE)
    with wave.open(str(performance)) as sound:
        if sound.getsampwidth() != 2:
            raise ContentError(f"{performance.name}: expected 16-bit samples")
        channels = sound.getnchannels()
        sound.setpos(length - fade)
        samples = array.array("h", sound.readframes(length + fade))
    if len(samples) < (length + fade) * channels:
        raise ContentError("the performance is shorter than two passes")
    before, loop = samples[:fade * channels], samples[fade * channels:]
    end = len(loop) - len(before)
    for index, sample in enumerate(before):
        share = (index // channels + 1) / (fade + 1)
        loop[end + index] = round(loop[end + index] * (1 - share) + sample * share)
    with wave.open(str(path), "wb") as result:
        result.setnchannels(channels)
        result.setsampwidth(2)
        result.setframerate(RATE)
        result.writeframes(loop.tobytes())


@dataclass(frozen=True)
class Layer:
    """One voice of an effect: a score or silence, shaped by SoX effects."""

    effects: str
    score: str = ""
    delay: float = 0
    gain: float = 0

    def at(self, delay, gain=0):
        return Layer(self.effects, self.score, self.delay + delay, self.gain + gain)


def _envelope(seconds, attack):
    return f"fade t {attack:g} fade t 0 {seconds:g} {seconds - attack:g} fade t 0 {seconds:g} {seconds - attack:g}"


def tone(shape, frequency, seconds, effects="", attack=0.003):
    """`frequency` in hertz may be a sweep, such as "800/200"."""
    return Layer(f"synth {seconds:g} {shape} {frequency} gain -6 {effects} {_envelope(seconds, attack)}")


def noise(colour, seconds, effects="", attack=0.003):
    return Layer(f"synth {seconds:g} {colour}noise gain -6 {effects} {_envelope(seconds, attack)}")


def notes(program, music, seconds, tempo=140):
    """A phrase in sixteenth notes on a General MIDI instrument, or with the program "drums" on the kit."""
    instrument = "channel 10" if program == "drums" else f"program {program}"
    score = f"X:1\nM:none\nL:1/16\nQ:1/4={tempo}\nK:C\n%%MIDI {instrument}\n{music} z8\n"
    return Layer(f"remix - trim 0 {seconds:g} fade t 0 0 {seconds / 3:g}", score)


def effect(layers, gain=0):
    """The layers, each as loud as the others unless it has a gain, mixed to one channel."""

    def render(path):
        voices = [path.with_name(f"voice{index}.wav") for index in range(len(layers))]
        for layer, voice in zip(layers, voices):
            _sox(_perform(layer.score) if layer.score else "-n", "-r", RATE, "-c", 1, "-b", 16, voice,
                 *layer.effects.split(), "gain", "-n", layer.gain - 3, "pad", layer.delay, 0.01)
        draft = path.with_name("draft.wav")
        _sox(*(["-m"] if len(voices) > 1 else []), *voices, draft)
        _encode(draft, path, EFFECT_LEVEL_DB + gain, 0.1)

    return cached(f"effect {EFFECT_LEVEL_DB + gain} {layers}", ".ogg", render)
