"""Writes the eight XML level tables."""

from xml.etree import ElementTree

from kit import job

from tables import balance


def write_table(out, path, groups):
    """`groups` gives each name its rows, from level 1 on."""
    root = ElementTree.Element("root")
    for name, rows in groups.items():
        levels = ElementTree.SubElement(root, "levels", name=name)
        for level, row in enumerate(rows, 1):
            ElementTree.SubElement(levels, "level", {key: str(value) for key, value in {"level_id": level, **row}.items()})
    ElementTree.indent(root)
    out.text(path, ElementTree.tostring(root, "unicode") + "\n")


def from_one(top):
    return range(1, top + 1)


@job
def weapon_tables(out):
    upgrades = [
        ("powers", "power", balance.weapon_power),
        ("bulletnum", "bulletnum", balance.weapon_clip),
        ("addbulletspeed", "addbulletspeed", balance.weapon_reload),
    ]
    for column, (file, key, value) in enumerate(upgrades):
        groups = {
            name: [
                {key: value(weapon, level), "needcookie": balance.upgrade_price(weapon, column, level), "needpart": 0}
                for level in from_one(weapon.levels[column])
            ]
            for name, weapon in balance.WEAPONS.items()
        }
        write_table(out, f"xml/weapon/{file}.xml", groups)

    for key, field in [("shootdis", "reach"), ("shootspeed", "interval"), ("crit", "crit")]:
        groups = {name: [{key: getattr(weapon, field)}] for name, weapon in balance.WEAPONS.items()}
        write_table(out, f"xml/weapon/{key}.xml", groups)


@job
def hero_table(out):
    rows = [
        {"hp": hp, "checkrate": balance.hero_experience_rate(level)} for level, hp in enumerate(balance.HERO_HP, 1)
    ]
    write_table(out, "xml/player/lv.xml", {"tamo": rows})


def partner_row(partner, level):
    return {
        "hp": balance.partner_hp(partner, level),
        "power": balance.partner_power(partner, level),
        "cookie": 0,  # the game has its own table of what a partner's level costs
        "gem": 0,
        "shootSpeed": partner.interval,
        "shootDistance": partner.reach,
    }


@job
def partner_table(out):
    groups = {
        name: [partner_row(partner, level) for level in from_one(balance.PARTNER_LEVELS)]
        for name, partner in balance.PARTNERS.items()
    }
    write_table(out, "xml/partner/lv.xml", groups)
