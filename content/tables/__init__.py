"""The level tables of the weapons, the hero and the partners."""
