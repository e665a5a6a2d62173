"""Everything that is fired, and what shows at the muzzle. A shot flies to the right; the game turns it."""
