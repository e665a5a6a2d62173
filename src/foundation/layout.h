#pragma once

#include "engine/core/geometry.h"

// What every screen is laid out with.
constexpr engine::Size DESIGN_SIZE = {1280, 720};
constexpr engine::Vec2 DESIGN_CENTER = {DESIGN_SIZE.width / 2, DESIGN_SIZE.height / 2};
constexpr const char* TEXT_FONT = "fonts/000_wenzi_26.fnt";
constexpr int POPUP_Z_ORDER = 20000;  // of overlays and the message pop-up
