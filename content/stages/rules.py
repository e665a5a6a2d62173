"""The rules of the battle that every map must respect."""

from .cutscene import ENEMIES, HERO_ID, Command
from .geometry import CELL, SCREEN_HEIGHT, SCREEN_WIDTH, Rect, StageError
from .stage import FIRST_ID

HERO_FEET = (78, 28)
FENCE = 50
CATAPULT_ROOM = 260
NAMES_AN_OBJECT = range(Command.ACTIVATE, Command.SET_DEPTH + 1)


def require(holds, complaint):
    if not holds:
        raise StageError(complaint)


def cell_of(point):
    return f"grid row {point.y // CELL + 1:.0f}, column {point.x // CELL + 1:.0f}"


def check(stage, map_names):
    objects = {item.id: item for group in stage.groups.values() for item in group}
    check_ids(stage, objects)
    check_way(stage)
    for door in stage.groups["MapPoint"]:
        require(door.properties["NextMap"] in map_names, f"an exit leads to no map: {door.properties['NextMap']}")
    for zone in stage.groups["Battle Zone"]:
        check_zone(stage, zone, objects)


def check_ids(stage, objects):
    require(min(objects) >= FIRST_ID, "an object has an id that belongs to the battle")
    for scene in stage.scenes:
        for _, command, parameters in scene.events:
            if command in NAMES_AN_OBJECT:
                require(parameters[0] in objects, f"cut-scene {scene.number} names no object: {parameters[0]}")
            if command == Command.DIALOG:
                require(parameters[1] == HERO_ID or parameters[1] in objects,
                        f"cut-scene {scene.number} has no speaker")


def check_way(stage):
    """The hero can walk wherever he is sent, and only what is drawn ever stops him."""
    floor = stage.layout.floor
    for goal in stage.goals:
        require(floor.can_reach(goal), f"the hero cannot get to {cell_of(goal)}")
    for enemy in stage.groups["Enemies"]:
        require(floor.can_reach(enemy.foot), f"the enemy at {cell_of(enemy.foot)} is out of reach")
        if enemy.properties["Type"] == ENEMIES["catapult"]:
            room = floor.mask(Rect.around(enemy.foot, CATAPULT_ROOM, CATAPULT_ROOM))
            require(not (room & floor.solid).any(), f"the catapult at {cell_of(enemy.foot)} has no room")
    leak = floor.first(floor.reached & ~floor.mask(stage.visible))
    require(not leak, f"the map is open at {leak and cell_of(leak)}")


def check_zone(stage, zone, objects):
    floor, where = stage.layout.floor, f"the fight at {cell_of(zone.rect.centre)}"
    require(zone.rect.width >= SCREEN_WIDTH and zone.rect.height >= SCREEN_HEIGHT, f"{where} is smaller than a screen")
    inside = zone.rect.inset(FENCE + HERO_FEET[0] / 2, FENCE + HERO_FEET[1] / 2)
    trigger = next((t.rect for t in stage.groups["Trigger"] if t.rect.centre == zone.rect.centre), None)
    require(trigger, f"{where} has no trigger")
    touching = trigger.inset(-HERO_FEET[0] / 2, -HERO_FEET[1] / 2)
    require(inside.encloses(touching), f"the trigger of {where} is not clear of the fence")

    ring = floor.reach(floor.nearest_reached(zone.rect.centre), inside)
    must_be_in_ring = floor.mask(touching)
    if spawn_zone := objects.get(zone.properties["Born Point"]):
        spawn = spawn_zone.rect
        require(inside.encloses(spawn), f"{where} spawns outside its fence")
        require(spawn.x - zone.rect.x < SCREEN_WIDTH / 2 and spawn.y - zone.rect.y < SCREEN_HEIGHT / 2,
                f"the spawn zone of {where} can be off the screen")
        require((ring & floor.mask(spawn)).sum() > floor.mask(spawn).sum() / 4, f"{where} has too little room to spawn")
        must_be_in_ring |= floor.mask(spawn)
    cut_off = floor.first(must_be_in_ring & floor.reached & ~ring)
    require(not cut_off, f"the fence of {where} cuts off {cut_off and cell_of(cut_off)}")

    keys = [objects[int(key)] for key in zone.properties["Key Enemy"].split(",") if key]
    require(keys or spawn_zone, f"{where} has no enemies")
    for key in keys:
        require(ring[floor.index(key.foot)], f"the key enemy at {cell_of(key.foot)} is outside {where}")
