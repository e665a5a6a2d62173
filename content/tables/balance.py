"""The numbers from which every level table follows. Tune the game here."""

from typing import NamedTuple


class Weapon(NamedTuple):
    """A weapon at level 1, and how many levels its power, clip and reload have."""

    reach: int
    interval: float
    power: int
    clip: int
    reload: float
    crit: int
    levels: tuple[int, int, int]
    price: int  # biscuits for a second level


WEAPONS = {
    "baomihua": Weapon(400, 0.2, 40, 50, 2.83, 200, (4, 14, 4), 100),
    "jidansheshou": Weapon(400, 0.13, 55, 45, 2.7, 200, (4, 10, 6), 150),
    "roushidajizhe": Weapon(400, 0.2, 90, 30, 2.83, 200, (14, 5, 2), 200),
    "jiatelinghuasheng": Weapon(400, 0.1, 300, 200, 1.63, 500, (1, 1, 1), 0),
    "miaocuijiao": Weapon(170, 1.5, 200, 6, 3.0, 200, (7, 14, 4), 100),
    "tusidapao": Weapon(170, 1.5, 300, 5, 3.0, 200, (14, 6, 2), 150),
    "huangyoubaodan": Weapon(170, 1.5, 180, 5, 2.52, 200, (6, 10, 6), 200),
    "baoliechongji": Weapon(170, 1.5, 650, 20, 3.3, 400, (1, 1, 1), 0),
    "sudafasheqi": Weapon(400, 2.5, 325, 7, 2.83, 200, (10, 8, 4), 150),
    "diancifasheqi": Weapon(400, 2.5, 375, 6, 3.67, 200, (14, 12, 2), 200),
    "caihongtangyi": Weapon(400, 1.2, 300, 30, 2.55, 200, (1, 1, 1), 0),
    "longhouqiaokeli": Weapon(200, 0.0, 5, 300, 2.37, 0, (2, 14, 3), 200),
    "huoyanpensheqi": Weapon(200, 0.0, 10, 800, 2.2, 0, (1, 1, 1), 0),
    "yezidapao": Weapon(400, 4.0, 500, 4, 3.5, 200, (6, 4, 2), 300),
    "pugongyingcike": Weapon(400, 2.0, 400, 18, 2.5, 200, (1, 1, 1), 0),
}


def weapon_power(weapon, level):
    return weapon.power + max(2, round(weapon.power * 0.12)) * (level - 1)


def weapon_clip(weapon, level):
    return weapon.clip + max(1, round(weapon.clip * 0.08)) * (level - 1)


def weapon_reload(weapon, level):
    return round(weapon.reload * 0.9 ** (level - 1), 2)


def upgrade_price(weapon, level, weight):
    """Biscuits for reaching a level; `weight` is how dear the attribute is."""
    return int(round(weapon.price * weight * (0.5 + 0.5 * (level - 1)), -1)) if level > 1 else 0


POWER_WEIGHT, CLIP_WEIGHT, RELOAD_WEIGHT = 1.5, 0.5, 1.0

HERO_LEVELS = 30


def hero_hp(level):
    return 200 + 20 * (level - 1)


def hero_experience_rate(level):
    """Every level takes 1000 points, so the higher ones are slowed by earning fewer."""
    return round(4 / (1 + 0.35 * (level - 1)), 2)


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
