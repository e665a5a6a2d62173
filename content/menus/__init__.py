"""The look that all menus share, and the pictures of the title, the hub, the stage map and the overlays."""
