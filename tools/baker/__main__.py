"""The command line: bakes the content, or draws parts of it to look at."""

import argparse
import sys
from pathlib import Path

from .bake import bake
from .job import SourceError


def _read_options():
    parser = argparse.ArgumentParser(prog="baker", description="Bakes content/ into the game's resources.")
    parser.add_argument("--content", type=Path, default=Path(__file__).resolve().parents[2] / "content")
    commands = parser.add_subparsers(dest="command", required=True)
    commands.add_parser("bake", help="bring a resource folder up to date").add_argument("folder", type=Path)
    contact = commands.add_parser("contact", help="draw pictures and posed skeletons on one sheet, to look at")
    contact.add_argument("picture", type=Path, help="the PNG file to write")
    contact.add_argument("patterns", nargs="+", help="names or source files, such as 'Prop*' or 'ladders.art'")
    contact.add_argument("--poses", type=int, default=1, help="poses of every animation; 1 shows the first only")
    contact.add_argument("--animations", default="*", help="which animations to pose")
    contact.add_argument("--zoom", type=float, default=1)
    preview = commands.add_parser("sets", help="draw plans of ladder sets on one sheet, to look at")
    preview.add_argument("picture", type=Path, help="the PNG file to write")
    preview.add_argument("patterns", nargs="+", help="names of sets, such as 'hop*'")
    return parser.parse_args()


def main():
    options = _read_options()
    try:
        if options.command == "bake":
            bake(options.content, options.folder)
        elif options.command == "sets":
            from .courses.preview import write_preview

            write_preview(options)
        else:
            from .art.contact import write_contact_sheet

            write_contact_sheet(options)
    except SourceError as error:
        sys.exit(f"error: {error}")


main()
