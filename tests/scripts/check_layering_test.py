#!/usr/bin/env python3
"""The layering check finds a planted include or link against the direction,
naming the file, the header and the target without the link, and lets one
along the direction pass; and it names a library without a row in the table.

Usage: check_layering_test.py SOURCE_DIR TARGET_GRAPH
Each case is compared with the check of the tree as it is, so a fault the
tree has already changes no case.
"""

import os
import subprocess
import sys
import unittest

SOURCE_DIR, TARGET_GRAPH = sys.argv[1:3]
CHECK = os.path.join(SOURCE_DIR, "scripts", "check_layering.py")


def end(file):
    """The line number a planted include gets: one after the file's last."""
    with open(os.path.join(SOURCE_DIR, file), encoding="utf-8") as text:
        return len(text.read().splitlines()) + 1


def include(file, header):
    return ["--plant-include", file, f'"{header}"']


def angled_include(file, header):
    return ["--plant-include", file, f"<{header}>"]


def link(target, library):
    return ["--plant-link", target, library]


def library(target, source):
    return ["--plant-library", target, source]


def deleted_row(library_name):
    return ["--delete-row", library_name]


# (planted, the beginning of the one new fault line, or None for none).
CASES = [
    (
        include("layout/form_text.cpp", "regatta/data/regatta.h"),
        f"layout/form_text.cpp:{end('layout/form_text.cpp')}: includes regatta/data/regatta.h,"
        " header of regatta_data, which layout_core_editor, layout_core_scoring do not link",
    ),
    (
        include("layout/form_text.h", "regatta/data/regatta.h"),
        f"layout/form_text.h:{end('layout/form_text.h')}: includes regatta/data/regatta.h,"
        " header of regatta_data, which layout_core_editor, layout_core_scoring do not link",
    ),
    (
        include("regatta/data/regatta.cpp", "regatta/document/regatta_file.h"),
        f"regatta/data/regatta.cpp:{end('regatta/data/regatta.cpp')}: includes"
        " regatta/document/regatta_file.h, header of regatta_document,"
        " which regatta_data does not link",
    ),
    # A header without a source of its own belongs to its folder's library.
    (
        include("regatta/data/age_class.h", "regatta/document/regatta_file.h"),
        f"regatta/data/age_class.h:{end('regatta/data/age_class.h')}: includes"
        " regatta/document/regatta_file.h, header of regatta_document,"
        " which regatta_data does not link",
    ),
    (
        include("layout/form_text.cpp", "regatta/data/age_class.h"),
        f"layout/form_text.cpp:{end('layout/form_text.cpp')}: includes regatta/data/age_class.h,"
        " header of regatta_data, which layout_core_editor, layout_core_scoring do not link",
    ),
    # A test helper belongs to no library: its includes are its includers'.
    (
        include("tests/support/wait_until.h", "editor/core/report_doc.h"),
        f"tests/support/wait_until.h:{end('tests/support/wait_until.h')}: includes"
        " editor/core/report_doc.h, header of editor_core, which ",
    ),
    # A header of ours counts with angle brackets too; a system header does not.
    (
        angled_include("layout/form_text.cpp", "regatta/data/regatta.h"),
        f"layout/form_text.cpp:{end('layout/form_text.cpp')}: includes regatta/data/regatta.h,"
        " header of regatta_data, which layout_core_editor, layout_core_scoring do not link",
    ),
    (
        angled_include("layout/form_text.h", "regatta/data/regatta.h"),
        f"layout/form_text.h:{end('layout/form_text.h')}: includes regatta/data/regatta.h,"
        " header of regatta_data, which layout_core_editor, layout_core_scoring do not link",
    ),
    (angled_include("layout/form_text.h", "wx/string.h"), None),
    (angled_include("layout/form_text.cpp", "vector"), None),
    (include("regatta/print/print_parts.cpp", "regatta/data/regatta.h"), None),
    (include("editor/core/report_doc.cpp", "layout/form_text.h"), None),
    (
        link("regatta_data", "regatta_document"),
        "docs/architecture.md: regatta_data links regatta_document, which its row does not allow",
    ),
    (
        link("layout_render_scoring", "layout_core_editor"),
        "docs/architecture.md: layout_render_scoring links layout_core_editor,"
        " which its row does not allow",
    ),
    (
        link("editor_view_core", "layout_ui_editor"),
        "docs/architecture.md: editor_view_core links layout_ui_editor,"
        " which its row does not allow",
    ),
    (link("editor_view", "layout_ui_editor"), None),
    (link("rizazaz_app", "layout_ui_scoring"), None),
    # A library without a row could link anything, so it is named itself.
    (
        library("platform_numbers", "platform/numbers.cpp"),
        "docs/architecture.md: library platform_numbers (platform/) has no row",
    ),
    (
        deleted_row("editor_clipboard"),
        "docs/architecture.md: library editor_clipboard (editor/clipboard/) has no row",
    ),
    (library("test_pdf_text", "tests/support/pdf_text.cpp"), None),
]


def faults(planted):
    run = subprocess.run(
        [sys.executable, CHECK, SOURCE_DIR, TARGET_GRAPH, *planted],
        capture_output=True, text=True, check=False,
    )
    lines = run.stdout.splitlines()
    if run.returncode != (1 if lines else 0) or run.stderr:
        raise AssertionError(f"the check failed to run: {run.returncode} {run.stderr}")
    return lines


class PlantedFaults(unittest.TestCase):
    def test_each_planted_fault_is_named(self):
        tree = set(faults([]))
        for planted, expected in CASES:
            with self.subTest(planted=" ".join(planted)):
                new = [line for line in faults(planted) if line not in tree]
                if expected is None:
                    self.assertEqual(new, [])
                else:
                    self.assertEqual(len(new), 1, new)
                    self.assertTrue(new[0].startswith(expected), new[0])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
