"""The eight tunes and every sound effect."""
