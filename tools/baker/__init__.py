"""Bakes the text sources of content/ into the resources that the game loads. See docs/formats.md."""
