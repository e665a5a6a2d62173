#include "app/screen_table.h"

#include "foundation/screens.h"

void defineScreens() {}
