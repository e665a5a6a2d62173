#pragma once

// What map triggers, chests, battle zones and cut-scenes can ask of a battle. Maps store the numbers.
enum class TriggerCommand {
    Activate = 1,
    Deactivate = 2,
    Show = 3,
    Hide = 4,
    MoveBy = 5,
    PlaceAt = 6,
    SetState = 7,
    SetDepth = 8,
    Cutscene = 9,
    DialogLine = 10,
    Music = 11,
    Sound = 12,
    LevelClear = 13,
    GuideArrow = 15,
    HideArrow = 16,
    DismissPartners = 20,
    SetPartners = 21,
    HidePartners = 22,
    ShowPartners = 23,
    TutorialPicture = 24,
    TutorialGift = 25,
};
