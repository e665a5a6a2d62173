"""The three rescue items: the UFO, the storm remote and the hell chili."""
