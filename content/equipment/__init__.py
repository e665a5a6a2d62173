"""The weapon, partner, costume and shop screens."""
