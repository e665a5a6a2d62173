"""Fonts and shaders."""
