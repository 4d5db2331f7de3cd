"""The body plans that puppets share. Each gives limbs in drawing order."""

from typing import NamedTuple

from .puppet import Limb


class Build(NamedTuple):
    """A biped's joints. The waist and the hips count from the feet, the neck and the shoulders from the waist."""

    waist: tuple
    far_hip: tuple
    near_hip: tuple
    neck: tuple
    far_shoulder: tuple
    near_shoulder: tuple
    arm_length: float


HERO = Build((0, -56), (17, -50), (-16, -50), (-2, -63), (26, -44), (-28, -44), 45)
DWARF = Build((0, -42), (20, -38), (-20, -38), (0, -58), (42, -42), (-42, -44), 45)
SOLDIER = Build((0, -26), (11, -25), (-11, -25), (0, -31), (20, -25), (-17, -25), 24)
IMP = Build((0, -24), (10, -22), (-10, -22), (2, -28), (16, -21), (-14, -23), 23)
BRUTE = Build((0, -62), (36, -56), (-42, -56), (28, -108), (60, -112), (-62, -114), 112)


class Hold(NamedTuple):
    """What a hand holds, with the angles of the arm and of the thing at rest."""

    part: str = ""
    arm: float = 16
    angle: float = 0
    scale: float = 1
    cocked: str = ""
    covers_hand: bool = False


def _arm(prefix, part, shoulder, length, hold):
    arm = Limb(f"{prefix}arm", part, "torso", shoulder, hold.arm)
    if not hold.part:
        return [arm]
    held = Limb(f"{prefix}weapon", hold.part, arm.bone, (0, length), hold.angle - hold.arm, hold.scale,
                cocked=hold.cocked)
    return [arm, held] if hold.covers_hand else [held, arm]


def biped(name, build, weapon, off_hand=Hold(), *, behind=(), side="far", seat="figure", **parts):
    """The parts are NAME-head, -body, -arm and -leg, unless `parts` names others.

    `side` is where the weapon is: "far" behind the body, "across" in the far hand but before the body, or "near".
    A biped whose `seat` is a mount's body has no legs to walk on.
    """
    head, body, arm, leg = (parts.get(kind, f"{name}-{kind}") for kind in ("head", "body", "arm", "leg"))
    main, other = build.far_shoulder, build.near_shoulder
    if side == "near":
        main, other = other, main
    armed = _arm("", arm, main, build.arm_length, weapon)
    spare = _arm("off_", arm, other, build.arm_length, off_hand)
    back, front = {"far": (armed, spare), "across": ([], armed + spare), "near": (spare, armed)}[side]
    if not leg:
        legs = []
    elif seat == "figure":
        legs = [Limb("far_leg", leg, seat, build.far_hip, -7), Limb("near_leg", leg, seat, build.near_hip, 9)]
    else:
        legs = [Limb("stirrup", leg, seat, build.near_hip, -20)]
    return [*behind, *back, *legs,
            Limb("torso", body, seat, build.waist),
            Limb("head", head, "torso", build.neck, -3, expressive=True),
            *front]


def soldier(name, weapon, off_hand=Hold(), build=SOLDIER, **options):
    return biped(name, build, weapon, off_hand, **{"body": "sol-body", "arm": "sol-arm", "leg": "sol-leg", **options})


def rider(waist):
    """A soldier's build, seated with its waist at that place on a mount's body."""
    return SOLDIER._replace(waist=waist, near_hip=(waist[0] - 2, waist[1] + 2))


def quadruped(name, height, fore, hind, *, behind=(), stagger=12):
    """NAME-body, `height` above the ground, on four of NAME-leg. `fore` and `hind` are the near hips on it."""
    def leg(bone, hip, shift=0):
        return Limb(bone, f"{name}-leg", "body", (hip[0] + shift, hip[1]))

    return [*behind, leg("far_fore", fore, stagger), leg("far_hind", hind, stagger),
            leg("near_fore", fore), leg("near_hind", hind),
            Limb("body", f"{name}-body", "figure", (0, -height))]


def crawler(name, height, hip_y, spacing, body=None):
    """NAME-body, or the part `body`, on six splayed legs."""
    def legs(side, shift):
        return [Limb(f"{side}_{place}", f"{name}-leg", "body", (step * spacing + shift, hip_y), -18 * step)
                for step, place in ((-1, "hind"), (0, "mid"), (1, "fore"))]

    return [*legs("far", spacing / 2), Limb("body", body or f"{name}-body", "figure", (0, -height)), *legs("near", -4)]


def cape(part, sway=16, at=(-14, -56)):
    return Limb("cape", part, "torso", at, sway=sway)


def wings(part, parent, at, flap, spread=38, scale=1):
    """The far wing stands `spread` degrees further up."""
    return [Limb("far_wing", part, parent, (at[0] + 10, at[1] - 2), spread, scale * 0.9, flap=flap * 0.7),
            Limb("near_wing", part, parent, at, 0, scale, flap=flap)]
