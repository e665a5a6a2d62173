"""The numbers from which every level table follows. Tune the game here; docs/stages.md says what they aim at."""

import math
from typing import NamedTuple


class Weapon(NamedTuple):
    """A weapon at level 1, how many levels its power, clip and reload have, and what they all come to."""

    reach: int
    interval: float
    power: int
    clip: int
    reload: float
    crit: int
    levels: tuple[int, int, int] = (1, 1, 1)
    top_power: int = 0
    price: int = 0  # biscuits


# Cheese for a new weapon comes almost only from videos, so the two free ones must carry a player through the story.
WEAPONS = {
    "baomihua": Weapon(400, 0.2, 40, 50, 2.83, 200, (4, 14, 4), 85, 6000),
    "jidansheshou": Weapon(400, 0.13, 55, 45, 2.7, 200, (4, 10, 6), 100, 8000),
    "roushidajizhe": Weapon(400, 0.2, 90, 30, 2.83, 200, (14, 5, 2), 285, 10000),
    "jiatelinghuasheng": Weapon(400, 0.1, 300, 200, 1.63, 500),
    "miaocuijiao": Weapon(170, 1.5, 200, 6, 3.0, 200, (7, 14, 4), 530, 9000),
    "tusidapao": Weapon(170, 1.5, 300, 5, 3.0, 200, (14, 6, 2), 820, 9000),
    "huangyoubaodan": Weapon(170, 1.5, 180, 5, 2.52, 200, (6, 10, 6), 730, 9000),
    "baoliechongji": Weapon(170, 1.5, 650, 20, 3.3, 400),
    "sudafasheqi": Weapon(400, 2.5, 325, 7, 2.83, 200, (10, 8, 4), 1000, 8000),
    "diancifasheqi": Weapon(400, 2.5, 375, 6, 3.67, 200, (14, 12, 2), 1350, 10000),
    "caihongtangyi": Weapon(400, 1.2, 300, 30, 2.55, 200),
    "longhouqiaokeli": Weapon(200, 0.0, 5, 300, 2.37, 0, (2, 14, 3), 10, 6000),
    "huoyanpensheqi": Weapon(200, 0.0, 10, 800, 2.2, 0),
    "yezidapao": Weapon(400, 4.0, 500, 4, 3.5, 200, (6, 4, 2), 1750, 8000),
    "pugongyingcike": Weapon(400, 2.0, 400, 18, 2.5, 200),
}


def weapon_power(weapon, level):
    return weapon.power + round((weapon.top_power - weapon.power) * (level - 1) / max(1, weapon.levels[0] - 1))


def weapon_clip(weapon, level):
    return weapon.clip + max(1, round(weapon.clip * 0.1)) * (level - 1)


def weapon_reload(weapon, level):
    return round(weapon.reload * 0.85 ** (level - 1), 2)


DEARNESS = (3, 1, 1.3)  # of power, clip and reload


def upgrade_price(weapon, attribute, level):
    """Biscuits for reaching a level. The attributes share the weapon's price, and each one's steps grow dearer."""
    if level == 1:
        return 0
    shares = [dearness * math.sqrt(levels - 1) for dearness, levels in zip(DEARNESS, weapon.levels)]
    count = weapon.levels[attribute] - 1
    steps = [0.1 + (step / count) ** 1.5 for step in range(1, count + 1)]
    return int(round(weapon.price * shares[attribute] / sum(shares) * steps[level - 2] / sum(steps), -1))


# By level. They follow the enemies' attack, which hardly grows before stage 9 and then trebles. The battle's bar grows
# with them, and has room for nine times the first.
HERO_HP = [
    100, 105, 115, 140, 170, 195, 220, 250, 300, 350,
    400, 460, 520, 580, 635, 685, 725, 755, 780, 800,
    810, 820, 830, 840, 850, 860, 870, 880, 890, 900,
]


def hero_experience_rate(level):
    """Every level takes 1000 points. Later stages give more of them, so this keeps to about one level a stage; each
    of them also heals the hero."""
    return round(1.55 + 6.5 / level**2, 2)


class Partner(NamedTuple):
    """A partner at level 1. Interval and reach are what the partner screen shows of how its class fights."""

    hp: int
    power: int
    interval: float
    reach: int


PARTNERS = {
    "tefu": Partner(220, 45, 0.8, 400),
    "pimu": Partner(340, 60, 1, 200),
    "weina": Partner(180, 35, 0.6, 400),
    "duoluo": Partner(200, 70, 1, 400),
    "xiaodi": Partner(170, 85, 1, 600),
    "gaomu": Partner(400, 100, 1, 200),
}
PARTNER_LEVELS = 20


def partner_hp(partner, level):
    return round(partner.hp * (1 + 0.12 * (level - 1)))


def partner_power(partner, level):
    return round(partner.power * (1 + 0.15 * (level - 1)))
