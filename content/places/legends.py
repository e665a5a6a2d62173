"""What each character of a grid stands for in each of the six places."""

from dataclasses import replace

from . import buildings, ground, indoors, markings, nature, street, things
from .nature import AUTUMN, BLOSSOM, DUSK, SUMMER, apple_tree, broadleaf, conifer, crop, lone, woods

OUTDOORS = {
    ".": ground.GRASS, ",": ground.SIDEWALK, "=": ground.ASPHALT, ":": ground.DIRT, ";": ground.COBBLES,
    "_": ground.PLANKS,
    "~": ground.POND, "%": ground.SOIL, "thicket": ground.THICKET,
    "-": street.LANE_EAST, "|": street.LANE_NORTH, "z": street.ZEBRA_NORTH, "Z": street.ZEBRA_EAST,
    "*": nature.flowers, '"': nature.long_grass, "w": nature.lily_pads, "i": nature.reeds, "d": nature.ducks,
    "T": woods(broadleaf, SUMMER), "t": lone(broadleaf, SUMMER, "tree"), "b": nature.bush, "#": nature.hedge,
    "r": nature.rock,
    "+": street.PICKET_FENCE, "x": street.barrier, "l": street.lamp, "n": street.bench, "k": street.crates,
    "c": street.car,
    "m": street.kerbside, "u": street.stall, "o": things.BIN, "F": things.FOUNTAIN, "Q": street.statue,
    "X": ground.mosaic,
}

TOWN = OUTDOORS | {
    "H": buildings.house, "S": buildings.shop, "B": buildings.bakery, "G": buildings.garage, "C": buildings.school,
    "K": buildings.town_hall, "A": buildings.barn, "U": street.bus, "&": ground.TRACK,
    "v": crop(nature.cabbage), "p": crop(nature.pumpkin), "h": crop(nature.herb), "y": nature.haystack,
    "s": street.scarecrow,
    "a": street.washing_line, "e": street.slide, "q": street.swings, "f": street.goal, "!": street.hopscotch,
    "P": lone(apple_tree, SUMMER, "apple_tree"), "'": markings.icing_prints,
}

CITY = OUTDOORS | {
    ",": ground.CITY_SIDEWALK, ";": ground.BRICKS, ":": ground.BALLAST, "~": ground.CANAL,
    "T": buildings.tenement, "O": buildings.office, "S": buildings.city_shop, "V": buildings.television_centre,
    "M": buildings.supermarket,
    "W": buildings.warehouse, "U": street.bus, "N": street.container, "R": street.wagon, "^": street.rails,
    "p": street.PARKING_BAY,
    "#": replace(nature.hedge, on=","), "+": replace(street.RAILINGS, on=","), "b": replace(street.planter, on=","),
    "!": street.traffic_light, "v": street.cones, "e": street.pipes,
    "a": street.billboard, "s": street.bus_shelter, "y": indoors.trolley, "q": street.parasol, "f": street.boat,
    "D": street.star_poster, "'": markings.sesame,
}

PARK = OUTDOORS | {
    ".": ground.DEEP_GRASS, ":": ground.GRAVEL, "&": ground.MEADOW, "+": street.RAILINGS,
    "P": woods(broadleaf, BLOSSOM), "p": lone(broadleaf, BLOSSOM, "cherry_tree"), "Y": woods(conifer, DUSK),
    "A": woods(broadleaf, AUTUMN),
    "G": buildings.pavilion, "C": buildings.carousel, "B": buildings.big_top, "I": street.ice_cream_cart,
    "e": street.slide, "q": street.swings, "v": street.balloons, "s": nature.toadstools, "L": nature.log,
    "'": nature.fallen_leaves, "a": street.picnic,
    "!": street.signpost("公园"), "?": street.signpost("小心迷路"), "f": street.boat,
}

LAKE = OUTDOORS | {
    ":": ground.SAND, "~": ground.LAKE, "&": ground.MEADOW, "+": street.RANCH_FENCE,
    "T": woods(conifer, DUSK), "t": lone(conifer, DUSK, "pine"),
    "H": buildings.cabin, "K": buildings.lighthouse, "U": buildings.burger_saucer, "f": street.boat, "A": street.tent,
    "s": street.campfire, "a": street.picnic, "q": street.parasol, "e": street.drying_rack, "L": nature.log,
    "y": street.beach_towel, "!": street.signpost("月牙湖"), "?": street.signpost("渔村"),
}

STATION_WALL = ("#DCD8EE", "#8C86BE")
TV_STATION = {
    ".": ground.LINO, ",": ground.BLUE_CARPET, ":": ground.RED_CARPET, "_": ground.PARQUET, ";": ground.KITCHEN_TILES,
    "%": ground.GREEN_SCREEN, "=": ground.STAGE_BOARDS, "-": indoors.cables,
    "#": indoors.wall(*STATION_WALL, None, indoors.poster, None, indoors.wall_clock, None, indoors.notice_board, None,
                      indoors.on_air, None, None),
    "W": indoors.wall(*STATION_WALL, indoors.monitors, cells=3),
    "X": indoors.wall(*STATION_WALL, indoors.city_view, cells=3),
    "Y": indoors.wall(*STATION_WALL, indoors.curtain, cells=3),
    "Z": indoors.wall(*STATION_WALL, indoors.weather_map, cells=3),
    "M": indoors.wall(*STATION_WALL, indoors.mirrors, cells=3),
    "D": indoors.news_desk, "d": indoors.office_desk, "E": indoors.mixing_desk, "R": indoors.server_rack,
    "l": indoors.studio_light,
    "b": indoors.pot_plant, "n": indoors.sofa, "s": indoors.audience_seats, "k": indoors.flight_cases,
    "a": indoors.costume_rail,
    "K": indoors.kitchen_counter, "t": indoors.round_table, "v": indoors.vending_machine, "f": indoors.fridge,
    "p": indoors.cartons,
    "c": things.CAMERA, "/": things.DOOR, "o": things.BIN,
}

MARKET_WALL = ("#FBF0D6", "#7CC496")
MARKET = {
    ".": ground.SHOP_TILES, ",": ground.GREEN_TILES, ":": ground.CONCRETE, "_": ground.PARQUET, ";": ground.FROST,
    "*": indoors.spill,
    "#": indoors.wall(*MARKET_WALL, None, indoors.offer("特价", "#F2543D"), None, None, indoors.offer("半价", "#FF9440"),
                      None, indoors.notice_board, None),
    "W": indoors.wall(*MARKET_WALL, indoors.banner("新鲜果蔬", "#4DB85C"), cells=3),
    "X": indoors.wall(*MARKET_WALL, indoors.banner("冷 藏 区", "#3F7FE0"), cells=3),
    "Y": indoors.wall(*MARKET_WALL, indoors.banner("仓库重地", "#F2543D"), cells=3),
    "G": indoors.gondola, "F": indoors.fridge, "E": indoors.freezer, "u": indoors.produce, "C": indoors.checkout,
    "y": indoors.trolley,
    "t": indoors.tin_pyramid, "k": indoors.cartons, "P": indoors.pallet_rack, "f": indoors.forklift,
    "i": indoors.ice_blocks,
    "b": indoors.pot_plant, "v": indoors.vending_machine, "d": indoors.office_desk,
    "s": things.SMALL_SHELF, "L": things.LARGE_SHELF, "/": things.DOOR, "o": things.BIN,
}

LEGENDS = {"town": TOWN, "city": CITY, "tvstation": TV_STATION, "market": MARKET, "lake": LAKE, "park": PARK}
INDOORS = ("tvstation", "market")
