#!/usr/bin/env python3
"""Checks the direction of the dependencies between our libraries.

1. Every include of a header of ours ("..." or <...>, found beside the
   including file or from the top of the tree) is backed by a link: the
   header belongs to the including target or to a target in its link closure.
2. Every library of ours outside the tests, benchmarks, fuzz workouts and the
   build's own folder has a row in the table of docs/architecture.md, and
   links only targets of ours that its row allows.

The targets come from the graph CMake writes when it configures
(riz_write_target_graph, cmake/RizHelpers.cmake). A header belongs to the
targets that compile the source of the same name beside it (a layout header
to both builds of the layout library). A header without such a source belongs
to the table's libraries of its folder; elsewhere (the tests' fixtures and
helpers) it belongs to no target, and its includes count as includes of each
target that includes it.

Usage: check_layering.py SOURCE_DIR TARGET_GRAPH
           [--plant-include FILE HEADER]... [--plant-link TARGET LIBRARY]...
           [--plant-library TARGET SOURCE]... [--delete-row LIBRARY]...
A planted include counts as a line "#include HEADER" (HEADER with its quotes
or angle brackets) added at the end of FILE, a planted link as one more
direct link, a planted library as one more library compiling SOURCE, and a
deleted row as the table without the row naming LIBRARY; they only show that
a fault is found.
Prints one line per fault and exits with 1 when there is any.
"""

import argparse
import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
NAME = re.compile(r"`([^`]+)`")
LIBRARY_TYPES = {"STATIC_LIBRARY", "SHARED_LIBRARY", "OBJECT_LIBRARY", "MODULE_LIBRARY"}
TABLE = os.path.join("docs", "architecture.md")
# Top folders whose libraries have no row: the tests, benchmarks and fuzz
# workouts, and the build's own (the precompiled headers).
WITHOUT_ROWS = ("tests", "bench", "fuzz", "cmake")


class TargetGraph:
    """The targets, their sources in the tree and their direct links."""

    def __init__(self, graph_file, source_dir):
        self.source_dir = os.path.abspath(source_dir)
        self.build_dir = None
        self.types = {}
        self.sources = defaultdict(list)
        self.links = defaultdict(set)
        with open(graph_file, encoding="utf-8") as facts:
            for fact in facts:
                kind, *values = fact.rstrip("\n").split("\t")
                if kind == "build":
                    self.build_dir = os.path.normpath(values[0])
                elif kind == "target":
                    self.types[values[0]] = values[1]
                elif kind == "source":
                    path = os.path.normpath(values[1])
                    if self.in_tree(path):
                        self.sources[values[0]].append(path)
                elif kind == "link":
                    self.links[values[0]].add(values[1])

    def absolute(self, path):
        """A path relative to the tree, made absolute."""
        return os.path.normpath(os.path.join(self.source_dir, path))

    def top_folder(self, path):
        """The folder at the top of the tree that holds a file of the tree."""
        return os.path.relpath(path, self.source_dir).split(os.sep)[0]

    def in_tree(self, path):
        """A file of the repository: below the sources, not generated."""
        inside = lambda folder: path.startswith(folder + os.sep)
        return inside(self.source_dir) and not (self.build_dir and inside(self.build_dir))

    def folder(self, target):
        """The one folder, relative to the tree, of the target's sources."""
        folders = {os.path.dirname(path) for path in self.sources[target]}
        return os.path.relpath(folders.pop(), self.source_dir) if len(folders) == 1 else None

    def closure(self, target):
        """The target and every target it links, directly or not."""
        reached, pending = {target}, [target]
        while pending:
            for linked in self.links[pending.pop()] - reached:
                reached.add(linked)
                pending.append(linked)
        return reached


class Headers:
    """Which targets a header belongs to, and what each file includes."""

    def __init__(self, graph, tabled, planted_includes):
        self.graph = graph
        self.by_stem = defaultdict(set)
        for target, paths in graph.sources.items():
            for path in paths:
                self.by_stem[os.path.splitext(path)[0]].add(target)
        self.tabled_in = defaultdict(set)
        for target in tabled:
            self.tabled_in[graph.absolute(graph.folder(target))].add(target)
        self.planted = defaultdict(list)
        for file, header in planted_includes:
            self.planted[graph.absolute(file)].append(f"#include {header}")
        self.cache = {}

    def owners(self, header):
        stem = os.path.splitext(header)[0]
        return self.by_stem.get(stem) or self.tabled_in.get(os.path.dirname(header), set())

    def owned_by(self, target):
        """The target's sources and the headers that belong to it."""
        files = set(self.graph.sources[target])
        for folder in {os.path.dirname(path) for path in files}:
            for name in os.listdir(folder):
                header = os.path.join(folder, name)
                if name.endswith(".h") and target in self.owners(header):
                    files.add(header)
        return files

    def includes(self, file):
        """(line, header) for each include of a file of the repository."""
        if file not in self.cache:
            with open(file, encoding="utf-8", errors="replace") as text:
                lines = text.read().splitlines() + self.planted[file]
            matches = ((n, INCLUDE.match(line)) for n, line in enumerate(lines, 1))
            names = [(n, match.group(1) or match.group(2)) for n, match in matches if match]
            found = ((n, self.resolve(file, name)) for n, name in names)
            self.cache[file] = [(n, header) for n, header in found if header]
        return self.cache[file]

    def resolve(self, file, name):
        """Beside the including file first, then from the top of the tree."""
        for folder in (os.path.dirname(file), self.graph.source_dir):
            path = os.path.normpath(os.path.join(folder, name))
            if os.path.isfile(path) and self.graph.in_tree(path):
                return path
        return None


def unbacked_includes(graph, headers):
    """{(file, line, header): including targets} for includes without a link."""
    faults = defaultdict(set)
    for target in graph.types:
        linked = graph.closure(target)
        pending = list(headers.owned_by(target))
        seen = set(pending)
        while pending:
            file = pending.pop()
            for line, header in headers.includes(file):
                owners = headers.owners(header)
                if owners and not owners & linked:
                    faults[(file, line, header)].add(target)
                if not owners and header not in seen:
                    seen.add(header)
                    pending.append(header)
    return faults


def read_rows(table_file, deleted_rows=()):
    """(folder, library, allowed) for each library of the table.

    A row's libraries may link what its last column names, and each other;
    where that column has one part per library (split by ';'), each library
    gets its own part. "everything above" names the libraries of the rows
    above. "<build>" stands for either build of the layout library.
    """
    rows = []
    with open(table_file, encoding="utf-8") as text:
        for line in text:
            cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
            libraries = NAME.findall(cells[1]) if line.startswith("|") and len(cells) == 4 else []
            if libraries and not set(libraries) & set(deleted_rows):
                rows.append((NAME.findall(cells[0])[0].rstrip("/"), libraries, cells[3]))
    rules, above = [], []
    for folder, libraries, may_link in rows:
        parts = may_link.split(";")
        if len(parts) != len(libraries):
            parts = [may_link] * len(libraries)
        for library, part in zip(libraries, parts):
            allowed = NAME.findall(part) + libraries
            if "everything above" in part:
                allowed += above
            rules.append((folder, library, allowed))
        above += libraries
    return rules


def pattern(name, build=None):
    """A library name of the table as a regular expression."""
    fill = re.escape(build) if build else r"(?P<build>\w+)"
    return re.compile(re.escape(name).replace(re.escape("<build>"), fill))


def tabled_targets(graph, rules):
    """{target: allowed patterns} for the targets the table names: a row
    names the targets of its library's name whose sources lie in its folder."""
    tabled = {}
    for target in graph.sources:
        for folder, library, allowed in rules:
            match = pattern(library).fullmatch(target)
            if match and graph.folder(target) == folder:
                build = match.groupdict().get("build")
                tabled[target] = [pattern(name, build) for name in allowed]
    return tabled


def libraries_without_rows(graph, tabled):
    """Our libraries with a source outside WITHOUT_ROWS that no row names."""
    return sorted(
        target
        for target, kind in graph.types.items()
        if kind in LIBRARY_TYPES
        and target not in tabled
        and not all(graph.top_folder(path) in WITHOUT_ROWS for path in graph.sources[target])
    )


def forbidden_links(graph, tabled):
    """(target, library) for each link to a library of ours its row does not allow."""
    return [
        (target, linked)
        for target, allowed in sorted(tabled.items())
        for linked in sorted(graph.links[target])
        if graph.types.get(linked) in LIBRARY_TYPES
        and not any(name.fullmatch(linked) for name in allowed)
    ]


def check(source_dir, graph_file, planted_includes=(), planted_links=(),
          planted_libraries=(), deleted_rows=()):
    """The faults, one line each."""
    graph = TargetGraph(graph_file, source_dir)
    for target, library in planted_links:
        graph.links[target].add(library)
    for target, source in planted_libraries:
        graph.types[target] = "STATIC_LIBRARY"
        graph.sources[target].append(graph.absolute(source))
    tabled = tabled_targets(graph, read_rows(os.path.join(source_dir, TABLE), deleted_rows))
    headers = Headers(graph, tabled, planted_includes)
    relative = lambda path: os.path.relpath(path, graph.source_dir)
    lines = []
    for (file, line, header), targets in sorted(unbacked_includes(graph, headers).items()):
        owners = " or ".join(sorted(headers.owners(header)))
        verb = "does" if len(targets) == 1 else "do"
        lines.append(
            f"{relative(file)}:{line}: includes {relative(header)}, header of {owners},"
            f" which {', '.join(sorted(targets))} {verb} not link"
        )
    for target in libraries_without_rows(graph, tabled):
        folder = graph.folder(target)
        where = f"{folder}/" if folder else "sources in several folders"
        lines.append(f"{TABLE}: library {target} ({where}) has no row")
    for target, linked in forbidden_links(graph, tabled):
        lines.append(f"{TABLE}: {target} links {linked}, which its row does not allow")
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("source_dir")
    parser.add_argument("target_graph")
    parser.add_argument("--plant-include", nargs=2, action="append", default=[],
                        metavar=("FILE", "HEADER"))
    parser.add_argument("--plant-link", nargs=2, action="append", default=[],
                        metavar=("TARGET", "LIBRARY"))
    parser.add_argument("--plant-library", nargs=2, action="append", default=[],
                        metavar=("TARGET", "SOURCE"))
    parser.add_argument("--delete-row", action="append", default=[], metavar="LIBRARY")
    args = parser.parse_args()
    faults = check(args.source_dir, args.target_graph, args.plant_include, args.plant_link,
                   args.plant_library, args.delete_row)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
