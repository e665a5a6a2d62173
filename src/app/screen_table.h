#pragma once

// Tells Screens which class stands behind each SceneId.
void defineScreens();
