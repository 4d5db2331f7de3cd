"""The sound effects, each a few layers of synthesised and sampled voices."""

from concurrent.futures import ThreadPoolExecutor

from lib.audio import effect, noise, notes, tone

# General MIDI programs
CELESTA, GLOCKENSPIEL, MARIMBA, BELLS, PIZZICATO, HARP, TIMPANI, STRINGS = 8, 9, 12, 14, 45, 46, 47, 48
CHOIR, TRUMPET, TROMBONE, HORN, BRASS, CRYSTAL, WOODBLOCK, TAIKO = 52, 56, 57, 60, 61, 98, 115, 116

CYMBAL = notes("drums", "^C,8", 1.4)


def whoosh(seconds=0.25, pitch=1400):
    return noise("pink", seconds, f"bandpass {pitch} 1.1q", attack=seconds * 0.4)


def thud(pitch=150, seconds=0.2):
    return tone("sine", f"{pitch}/45", seconds)


def clang(pitch=1900, seconds=0.28):
    return [tone("sine", round(pitch * ratio), seconds / ratio).at(0, -4 * ratio) for ratio in (1, 1.51, 2.37)]


def twang(pitch=220):
    return [tone("pluck", pitch, 0.22), whoosh(0.18, 3200).at(0.02, -6)]


def blast(seconds=0.7):
    return [noise("brown", seconds, "lowpass 900"), noise("white", seconds / 4, "lowpass 3500").at(0, -7),
            thud(110, seconds * 0.6)]


def flames(seconds=0.7):
    return [noise("brown", seconds, "tremolo 19 55", attack=seconds / 4),
            noise("white", seconds, "bandpass 2600 1q tremolo 33 85", attack=seconds / 5).at(0, -11)]


def crackle(seconds=0.35):
    return [noise("white", seconds, "highpass 1500 tremolo 47 100"), tone("sawtooth", "1500/110", seconds, "tremolo 70 80").at(0, -7)]


def shatter():
    return [noise("white", 0.22, "highpass 4200").at(0, -3), notes(GLOCKENSPIEL, "b'e'a'^d'", 0.6, 420)]


def bubbles(count=4):
    return [tone("sine", f"{260 + 70 * index}/{700 + 90 * index}", 0.08).at(0.065 * index) for index in range(count)]


def coins(count):
    return [tone("triangle", (1976, 2637, 2349, 3136)[index % 4], 0.22).at(0.06 * index) for index in range(count)]


INTERFACE = {
    "Music_Button": [tone("sine", "520/880", 0.08), notes(WOODBLOCK, "c", 0.12).at(0, -5)],
    "Music_Button_Back": [tone("sine", "620/330", 0.11), notes(WOODBLOCK, "G", 0.12).at(0, -5)],
    "Music_Button_Select": [notes(MARIMBA, "g", 0.22)],
    "Draw1": [notes(WOODBLOCK, "g", 0.08), tone("triangle", 1568, 0.06).at(0, -4)],
    "Music_Game_Gold": coins(2),
    "Music_GetHit": [thud(230, 0.12), noise("pink", 0.07, "bandpass 1700 0.8q").at(0, -3)],
}

EVENTS = {
    "Music_Game_Win": [notes(TRUMPET, "GGG c3 G e3 c g12", 2.8, 150), notes(HORN, "z3 [CE]4 [EG]4 [CEc]12", 2.8, 150).at(0, -3),
                       notes(TIMPANI, "z3 C,4 G,,4 C,8", 2.4, 150).at(0, -4), CYMBAL.at(1.1, -10)],
    "Music_Game_Lose": [notes(TROMBONE, "G,3 ^F,3 F,3 E,10", 2.6, 120), notes(STRINGS, "[C,_E]9 [A,,C]10", 2.6, 120).at(0, -5)],
    "Music_Battle_Start": [notes(HORN, "D2 A2 d8", 1.5), notes(TAIKO, "C2 C2 G,8", 1.2).at(0, -2)],
    "Music_Game_SD": [whoosh(0.3), whoosh(0.3, 2200).at(0.16), *(voice.at(0.36) for voice in coins(3))],
    "Music_Player_LevelUp": [notes(TRUMPET, "CEG c2 G c8", 1.7, 160), notes(GLOCKENSPIEL, "z6 cegc'4", 1.7, 160).at(0, -5)],
    "Music_Hero_LevelUp": [notes(HARP, "CEGcegc'4", 1.1, 260), notes(CELESTA, "z6 [c'g']4", 1.1, 260).at(0, -3)],
    "Music_Solider_LevelUp": [notes(BRASS, "G c e4", 0.8, 180), notes("drums", "D,,D,,D,,2", 0.5, 180).at(0, -6)],
    "Music_Reward": [notes(GLOCKENSPIEL, "gc'e'g'4", 1.0, 200), notes(HARP, "[CEGc]8", 1.0).at(0, -4)],
    "Music_Recharge": [*coins(7), notes(CELESTA, "z4 [ceg]8", 1.2).at(0, -2)],
    "Music_Building_Boom": [*blast(1.3), *(voice.at(0.28, -4) for voice in blast(0.8))],
    "Draw2": [notes(BELLS, "[cg]8", 1.4), notes(CELESTA, "c'e'g'c''4", 1.1, 260), CYMBAL.at(0, -11)],
}

SOLDIERS = [
    [whoosh(0.14), *(voice.at(0.1) for voice in clang())],
    [whoosh(0.16, 700), whoosh(0.16, 900).at(0.13), tone("triangle", "1500/2300", 0.14, "tremolo 40 50").at(0.1, -6)],
    twang(260),
    [thud(130, 0.25), *clang(620, 0.4)],
    [notes(WOODBLOCK, "GcGc", 0.45, 200), whoosh(0.25).at(0.15, -4)],
    [*twang(120), notes(WOODBLOCK, "C", 0.12)],
    [tone("sine", "180/520", 0.14), noise("white", 0.3, "highpass 5000 tremolo 40 70").at(0.05, -12)],
    [thud(190, 0.16), notes(BELLS, "g4", 0.6).at(0, -3)],
    [whoosh(0.12, 3600), whoosh(0.12, 4800).at(0.09), *(voice.at(0.15, -4) for voice in clang(3100, 0.16))],
]

# By hero: the cast and the hit of the first skill, then of the second. Three second skills share the first's cast.
HERO_SKILLS = [
    ([whoosh(0.4), *clang(2400)],
     [thud(), *clang()],
     [whoosh(0.3, 900), whoosh(0.3, 1500).at(0.18), whoosh(0.4, 2300).at(0.36)],
     [thud(120, 0.3), *clang(1400, 0.4)]),
    ([notes(CELESTA, "eb e'b'2", 0.7, 300), whoosh(0.4, 4200).at(0, -4)],
     shatter(),
     [notes(CRYSTAL, "[Beb]8", 1.1), whoosh(1.0, 2600).at(0, -3)],
     [thud(), *shatter()]),
    ([whoosh(0.3, 500), notes(TAIKO, "z2 C,4", 0.8)],
     [thud(120, 0.35), noise("brown", 0.35, "tremolo 24 70")],
     None,
     blast(0.6)),
    (twang(170),
     [thud(300, 0.1), notes(WOODBLOCK, "E", 0.15)],
     [voice.at(0.09 * shot) for shot in range(4) for voice in twang(190 + 30 * shot)],
     [notes(WOODBLOCK, "EGD", 0.35, 320), thud(260, 0.14)]),
    (flames(0.6),
     [*flames(0.4), thud()],
     [*flames(1.2), tone("sine", "900/160", 0.9).at(0, -10)],
     blast(0.8)),
    ([*crackle(0.45), notes(BELLS, "c4", 0.8).at(0, -8)],
     crackle(0.22),
     None,
     [*crackle(0.2), *blast(0.9)]),
    ([notes(HARP, "Gcegc'2", 0.8, 300), notes(CHOIR, "[ce]6", 0.8).at(0, -4)],
     [notes(CELESTA, "[gc']4", 0.5), thud().at(0, -4)],
     [notes(CHOIR, "[CGce]10", 1.3), notes(BELLS, "c6", 1.2).at(0, -4)],
     [notes(BELLS, "g4", 0.7), thud(170, 0.25)]),
    ([whoosh(0.14, 3800), whoosh(0.14, 5000).at(0.11), notes(PIZZICATO, "A,2", 0.3).at(0, -5)],
     bubbles(3),
     None,
     [*bubbles(5), noise("white", 0.5, "highpass 3500").at(0, -10)]),
    ([thud(260, 0.22), noise("white", 0.12, "lowpass 2500").at(0, -3)],
     blast(0.55),
     [notes(WOODBLOCK, "cccccc", 0.5, 300), *(voice.at(0.32) for voice in clang(1100))],
     [*blast(0.45), *clang(900)]),
    ([whoosh(0.35, 1000), *flames(0.5)],
     [thud(), *clang(1300), *flames(0.3)],
     [tone("sawtooth", "150/70", 1.0, "overdrive 18 lowpass 1100 tremolo 26 60", attack=0.15), *flames(1.1)],
     [*blast(0.9), *flames(0.6)]),
]


def patches():
    """Name, layers and gain in decibels: what is heard many times a second is kept quieter."""
    yield from ((name, layers, -4) for name, layers in INTERFACE.items())
    yield from ((name, layers, 0) for name, layers in EVENTS.items())
    yield from ((f"Music_Solider_{soldier}", layers, -4) for soldier, layers in enumerate(SOLDIERS, 1))
    for hero, (cast, hit, second_cast, second_hit) in enumerate(HERO_SKILLS, 1):
        yield f"Music_Skill_{100 + hero}", cast, 0
        yield f"Music_Skill_{100 + hero}1", hit, -3
        if second_cast:
            yield f"Music_Skill_{300 + hero}", second_cast, 0
        yield f"Music_Skill_{300 + hero}1", second_hit, -3


def build(out):
    names, layers, gains = zip(*patches())
    with ThreadPoolExecutor(4) as pool:
        for name, file in zip(names, pool.map(effect, layers, gains)):
            out.data(f"Music/{name}.ogg", file)
