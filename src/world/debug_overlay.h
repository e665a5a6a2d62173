#pragma once

#include <string>

#include "engine/scene/node.h"

// What `Globe::isDebug` draws on map objects.

// A translucent rectangle with a border.
std::shared_ptr<engine::Node> createDebugRect(const engine::Rect& rect, engine::Color fill, engine::Color border);
std::shared_ptr<engine::Node> createDebugLabel(const std::string& text, int pixelSize, engine::Color color);
