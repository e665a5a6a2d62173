"""The music: one tune for the menus, one for each place and one for the Overlord."""

import numpy as np

from pipeline.jobs import job
from sound.score import Tune, perform
from sound.synth import write_ogg

PIANO, ELECTRIC_PIANO, VIBRAPHONE, MARIMBA, XYLOPHONE, ORGAN, ACCORDION = 0, 4, 11, 12, 13, 17, 21
NYLON_GUITAR, STEEL_GUITAR, CLEAN_GUITAR, DRIVEN_GUITAR = 24, 25, 27, 29
UPRIGHT_BASS, FINGER_BASS, PICK_BASS, SLAP_BASS, SYNTH_BASS = 32, 33, 34, 36, 38
PIZZICATO, TRUMPET, TUBA, BRASS, SAX, CLARINET, PICCOLO, FLUTE = 45, 56, 58, 61, 65, 71, 72, 73
SQUARE_LEAD, BANJO, KOTO, STEEL_DRUM = 80, 105, 107, 114

TUNES = {
    "mainmenu": Tune(
        tempo=124, swing=0.25, lead=MARIMBA, second_lead=CLARINET, bass=UPRIGHT_BASS, backing=PIANO,
        melody="""E5 G5 - E5 C5:2 D5 E5 | A5:2 G5 E5:3 -:2 | F5 A5 - F5 D5:2 E5 F5 | B5:2 A5 G5:3 -:2 |
                  E5 G5 - E5 C6:2 B5 C6 | A5:2 E5 C#5:3 E5 G5 | F5:2 A5 F5 D5:2 G5 B4 | C5:4 - C5 D5 E5 |
                  F5:3 A5 C6:2 A5:2 | Ab5:3 F5 C5:4 | E5:3 G5 B5:2 G5:2 | A5:3 G5 E5:4 |
                  D5 E5 F5 A5 - A5 G5 F5 | D5 E5 F#5 A5 - C6 B5 A5 | G5:2 D5:2 F5:2 B4:2 | C5:2 -:2 G4 A4 B4 D5""",
        chords="C Am Dm G7 C A7 Dm,G7 C  F Fm Em A7 Dm D7 G7 C,G7",
        bass_line="1__.5__.8__.5__.", backing_line="..x...x...x...x.",
        drums={"kick": "X.......X.......", "rim": "....X.......X...", "hat": "x.x.x.x.x.x.x.x."},
    ),
    "ambience_town": Tune(
        tempo=132, lead=ACCORDION, second_lead=PICCOLO, bass=TUBA, backing=STEEL_GUITAR,
        melody="""D5 G5 G5 A5 B5:2 G5:2 | E5 G5 G5 A5 G5:2 E5:2 | D5 G5 B5 D6 B5:2 G5 B5 | A5:3 F#5 D5:2 -:2 |
                  D5 G5 G5 A5 B5:2 D6:2 | C6 B5 A5 G5 E5:2 G5:2 | B5 G5 D5 G5 A5 F#5 D5 F#5 | G5:4 -:4 |
                  B5:2 B5 A5 G5:2 E5:2 | F#5:2 F#5 E5 D5:2 B4:2 | C5 E5 G5 C6 B5 A5 G5 A5 | B5:6 -:2 |
                  C6:2 C6 B5 A5:2 E5:2 | B5:2 B5 A5 G5:2 E5:2 | E5 G5 A5 C#6 A5 G5 E5 G5 | F#5:2 A5:2 D5:2 -:2""",
        chords="G C G D7 G C G,D7 G  Em Bm C G Am Em A7 D7",
        bass_line="1_..5_..1_..5_3.", backing_line="..x_..xx..x_..x.",
        drums={"kick": "X.......X.......", "snare": "....x.......x..x", "tambourine": "..x...x...x...x."},
    ),
    "ambience_city": Tune(
        tempo=116, lead=SAX, second_lead=BRASS, bass=SLAP_BASS, backing=CLEAN_GUITAR,
        melody="""- A4 C5:.5 D5:1.5 F5 D5 C5 D5 | - B4:1.5 A4:.5 G4 B4:2 -:2 | - A4 C5:.5 D5:1.5 F5 G5 A5 G5 | F5:1.5 D5:2.5 -:4 |
                  - A4 C5:.5 D5:1.5 F5 D5 C5 D5 | - F5:1.5 E5:.5 D5 B4:2 -:2 | D5 F5 D5 Bb4 C#5 E5 G5 E5 | D5:3 -:5 |
                  G5:3 F5 D5:2 Bb4:2 | C5 E5 G5:2 - G5 A5 G5 | A5:3 F5 E5:2 C5:2 | D5 F5 A5:4 -:2 |
                  Bb5:1.5 A5:1.5 G5 D5:2 F5:2 | G5:1.5 F5:1.5 E5 C5:2 E5:2 | F5 - F5 - D5 F5 G5 G#5 | A5:2 E5 C#5 A4:2 -:2""",
        chords="Dm7 G7 Dm7 G7 Dm7 G7 Bb,A7 Dm7  Gm7 C7 FM7 BbM7 Gm7 C7 Bb A7",
        bass_line="1_.1..8.1_.5.58.", backing_line="..x..x.x..x..xx.",
        drums={"kick": "X..x..X...X.....", "snare": "....X..x....X...", "hat": "XxxxXxxxXxxxXx..", "open_hat": "..............x."},
    ),
    "ambience_tvstation": Tune(
        tempo=128, lead=VIBRAPHONE, second_lead=SQUARE_LEAD, bass=SYNTH_BASS, backing=ELECTRIC_PIANO,
        melody="""A5:.5 A5:.5 A5 - E5 - A5 C6 B5 | A5:2 E5:4 -:2 | A5:.5 A5:.5 A5 - F5 - A5 C6 D6 | B5:2 G5:4 -:2 |
                  A5:.5 A5:.5 A5 - E5 - A5 C6 E6 | D6:2 C6 A5:3 F5 A5 | F5 A5 D6 A5 G#5 B5 E6 B5 | A5:4 -:4 |
                  C6:3 A5:3 F5:2 | B5:3 G5:3 D5:2 | E5 G5 B5 D6:3 B5:2 | C6:2 B5 A5:5 |
                  F5:3 A5:3 D6:2 | D6:3 B5:3 G5:2 | A5 - A5 - C6 - A5 - | G#5:2 B5:2 E5:2 -:2""",
        chords="Am Am F G Am F Dm,E7 Am  FM7 G Em7 Am Dm7 G F E7",
        bass_line="1.8.1.8.1.8.1.8.", backing_line="x_.x_.x_..1358..",
        drums={"kick": "X...X...X...X...", "clap": "....x.......x...", "open_hat": "..x...x...x...x.", "shaker": "xx.xxx.xxx.xxx.x"},
    ),
    "ambience_market": Tune(
        tempo=140, lead=KOTO, second_lead=XYLOPHONE, bass=PICK_BASS, backing=PIZZICATO,
        melody="""A5 A5:.5 B5:.5 A5 F#5 E5 F#5 D5:2 | B4 D5 E5 F#5 B5:2 F#5:2 | B5 B5:.5 D6:.5 B5 A5 B5 A5 D5:2 | E5 F#5 A5 F#5 E5:4 |
                  A5 A5:.5 B5:.5 A5 F#5 A5 B5 D6:2 | B5 D6 B5 A5 F#5:2 D5:2 | E5 B4 E5 F#5 A5 F#5 E5 A4 | D5:2 D5 D5 D5:2 -:2 |
                  F#5:3 A5 B5:2 D6:2 | A5:3 F#5 E5:2 F#5:2 | D5:3 E5 B4:2 D5 E5 | F#5:2 A5:4 -:2 |
                  B5 A5 B5 D6 E6:2 B5:2 | D6 B5 A5 B5 F#5:2 D5:2 | E5:.5 F#5:.5 E5 D5 B4 D5 E5 F#5 B5 | A5:2 E5:2 A5:2 -:2""",
        chords="D Bm G A D Bm Em,A D  Bm F#m G D Em Bm G A",
        bass_line="1_..5_.51_..5_..", backing_line="..x...x...x..xx.",
        drums={"kick": "X.....x.X.......", "block": "..x.X..x..x.X...", "low_block": "x.......x.....x.", "tambourine": "....x.......x..."},
    ),
    "ambience_lake": Tune(
        tempo=112, lead=STEEL_DRUM, second_lead=FLUTE, bass=FINGER_BASS, backing=NYLON_GUITAR,
        melody="""C5 F5:2 A5:2 G5 F5:2 | D5 F5:2 Bb5:3 -:2 | C5 E5:2 G5:2 A5 Bb5 G5 | A5:3 F5:3 -:2 |
                  C5 F5:2 A5:2 Bb5 C6:2 | D6 Bb5:2 F5:3 G5 A5 | Bb5 G5:2 D5 E5 G5:2 E5 | F5:6 -:2 |
                  A5:3 D6:3 A5:2 | C6:3 A5:3 E5:2 | F5 G5 Bb5 D6:3 C6 Bb5 | A5:6 -:2 |
                  G5:3 Bb5:3 D6:2 | C6:3 A5:3 F5:2 | D5 G5 B5 G5:2 F5 D5 F5 | E5:2 G5:2 C5:2 -:2""",
        chords="F Bb C7 F F Bb Gm,C7 F  Dm Am Bb F Gm F G7 C7",
        bass_line="1____.3____.5__.", backing_line="1_5_x_.x_.x_5_x_",
        drums={"kick": "X.....x.X.......", "rim": "...x..x....x..x.", "shaker": "x.xxx.xxx.xxx.xx", "conga": "......x.......xx", "bongo": "..x.......x....."},
    ),
    "ambience_park": Tune(
        tempo=138, swing=0.33, lead=FLUTE, second_lead=TRUMPET, bass=UPRIGHT_BASS, backing=BANJO,
        melody="""F5:2 D5 F5 Bb5:2 F5:2 | F#5 A5 - F#5 D5:4 | G5:2 Eb5 G5 Bb5:2 G5:2 | F5 D5 - Bb4 D5:4 |
                  Eb5 D5 Eb5 G5 C6:2 G5:2 | A5 G5 F5 Eb5 C5:2 A4:2 | Bb4 D5 F5 D5 Eb5 C5 A4 C5 | Bb4:4 -:2 Bb4 D5 |
                  G5:3 G5 - Eb5 G5 Bb5 | Gb5:3 Gb5 - Eb5 Gb5 Bb5 | F5:2 Bb5:2 F5 D5 Bb4:2 | B4 D5 G5 F5:3 -:2 |
                  E5:2 G5:2 Bb5 A5 G5 E5 | C5 E5 G5 C6:3 -:2 | A5 - F5 - Eb5 - C5 - | F5:2 -:2 C5 D5 Eb5 E5""",
        chords="Bb D7 Eb Bb Cm F7 Bb,F7 Bb  Eb Ebm Bb G7 C7 C7 F7 F7",
        bass_line="1__.3__.5__.3__.", backing_line="x...x.x.x...x.x.",
        drums={"kick": "x.......x.......", "snare": "....x.......x...", "ride": "x...x.x.x...x.x."},
    ),
    "ambience_bossbattle": Tune(
        tempo=156, lead=BRASS, second_lead=ORGAN, bass=PICK_BASS, backing=DRIVEN_GUITAR,
        melody="""C5 C5 - C5 Eb5:2 D5 C5 | G5:3 F#5 G5:2 -:2 | Ab4 Ab4 - Ab4 C5:2 Eb5 Ab5 | G5:3 D5 B4:2 -:2 |
                  C5 C5 - C5 Eb5:2 G5 C6 | Bb5:3 G5 Eb5:2 G5:2 | Ab5 F5 C5 F5 G5 D5 B4 D5 | C5:4 - C5 D5 Eb5 |
                  F5:3 Ab5:3 C6:2 | G5:3 Eb5:3 C5:2 | Db5:3 F5:3 Ab5:2 | G5:6 -:2 |
                  Ab5 G5 F5 Ab5:3 C6:2 | G5 F5 Eb5 G5:3 C6:2 | C6 - Ab5 - Eb5 - Ab5 - | B5:2 G5 F5 D5 B4 G4:2""",
        chords="Cm Cm Ab G Cm Eb Fm,G Cm  Fm Cm Db G Fm Cm Ab G7",
        bass_line="1.1.8.1.1.8.1.5.", backing_line="1_.1_.5_1_.1_.5_",
        drums={"kick": "X.x...X.X.x...x.", "snare": "....X.......X...", "hat": "X.x.X.x.X.x.X.x."},
    ),
}

LOUDNESS = 0.04  # the root mean square of every tune: they match, and sit under the effects


@job(each=TUNES, seconds=4)
def tunes(out, name):
    music = perform(TUNES[name])
    write_ogg(out.path(f"music/bgm_{name}.ogg"), music, peak=LOUDNESS * np.abs(music).max() / np.sqrt(np.mean(music**2)))
