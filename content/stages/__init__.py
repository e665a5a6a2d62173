"""The stages: hand-made layouts and scripts, compiled to tile maps, cut-scenes and dialog. See README.md."""
