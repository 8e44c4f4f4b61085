"""Reads content/courses, checks that it can be played, and writes the level book and what goes with it."""
