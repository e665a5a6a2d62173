#pragma once

// How well the pilot fights. Even the best of these is meant to be no better than a person with a remote.
enum class Skill {
    Fair,    // thinks three times a second, and now and then not at all
    Clumsy,  // thinks twice a second, and stands about for much of a fight
    Still,   // never dodges: he stands wherever a fight finds him, and uses no rescue item
};
