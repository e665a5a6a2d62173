"""The cartoons that the desktop host plays in place of videos."""
