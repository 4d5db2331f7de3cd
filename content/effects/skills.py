"""The skeletons of the heroes' skills, timed and sized from their table."""

from builder import table
from lib.rigs import Rig

from . import flying_skills, standing_skills

FRAMES_PER_SECOND = 45
HEIGHT = 160


def build(out):
    rows = {int(row["ID"]): row for row in table("SkillInfo")}
    for number in (*flying_skills.SKILLS, *standing_skills.SKILLS):
        width = int(rows[number]["DamageRange"])
        # The game does not draw a skeleton whose box is off the screen, so the box takes in all that it hurts.
        rig = Rig(f"Anim_Skill_{number}", (2 * width, HEIGHT))
        if number in flying_skills.SKILLS:
            flying_skills.SKILLS[number](rig)
        else:
            standing_skills.SKILLS[number](rig, int(rows[number]["DamageBeginTime"]) / FRAMES_PER_SECOND, width)
        rig.write_skeleton(out, "res/Spine")
