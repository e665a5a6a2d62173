"""Puffs, splats and blasts, and the ways in which an animation throws them about."""
