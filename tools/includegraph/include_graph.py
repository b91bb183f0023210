#!/usr/bin/env python3
"""The include graph between the libraries of engine/ and src/, and its cycles.

A library is a folder with a CMakeLists.txt (as the build sees it); every
#include "..." of its sources that resolves to a file of another library is an
edge. Prints the graph (or writes it as Graphviz DOT with --dot FILE), lists
every cycle between libraries and every engine library that includes the
game, and exits 1 when it finds one.

    tools/includegraph/include_graph.py [--root DIR] [--dot FILE] [--quiet]
"""
import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}
TOP_FOLDERS = ("engine", "src")


def library_folders(root):
    """Folders holding a CMakeLists.txt under engine/ and src/, deepest first."""
    folders = [p.parent for top in TOP_FOLDERS for p in (root / top).rglob("CMakeLists.txt")]
    return sorted(folders, key=lambda p: len(p.parts), reverse=True)


def owner(path, folders):
    """The library a file belongs to: the deepest library folder holding it."""
    for folder in folders:
        if folder in path.parents:
            return folder
    return None


def resolve(include, source, root):
    """The file an include names: next to the source, or under the include roots."""
    for base in (source.parent, root, root / "src"):
        candidate = (base / include).resolve()
        if candidate.is_file():
            return candidate
    return None  # a system or generated header


def include_graph(root):
    folders = library_folders(root)
    names = {f: f.relative_to(root).as_posix() for f in folders}
    edges = {name: set() for name in names.values()}
    for folder in folders:
        for source in folder.rglob("*"):
            if source.suffix not in SOURCE_SUFFIXES or owner(source, folders) != folder:
                continue
            for include in INCLUDE.findall(source.read_text(errors="replace")):
                target = resolve(include, source, root)
                target_library = owner(target, folders) if target else None
                if target_library and target_library != folder:
                    edges[names[folder]].add(names[target_library])
    return edges


def cycles(edges):
    """Strongly connected components of more than one library (Tarjan)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(edges[node]):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(edges):
        if node not in index:
            visit(node)
    return found


def engine_to_game(edges):
    """Edges from an engine library into the game: the engine stands alone."""
    return [(a, b) for a in sorted(edges) if a.startswith("engine/") for b in sorted(edges[a]) if b.startswith("src/")]


def write_dot(edges, path):
    lines = ["digraph includes {", "  rankdir=LR;", "  node [shape=box, fontsize=10];"]
    lines += [f'  "{a}" -> "{b}";' for a in sorted(edges) for b in sorted(edges[a])]
    path.write_text("\n".join(lines + ["}"]) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parents[2])
    parser.add_argument("--dot", type=pathlib.Path, help="write the graph as Graphviz DOT")
    parser.add_argument("--quiet", action="store_true", help="print only the cycles")
    args = parser.parse_args()
    edges = include_graph(args.root.resolve())
    if args.dot:
        write_dot(edges, args.dot)
    if not args.quiet:
        for library in sorted(edges):
            print(f"{library} -> {', '.join(sorted(edges[library])) or '(nothing)'}")
    found = cycles(edges)
    for component in found:
        print("cycle: " + " <-> ".join(component))
    upward = engine_to_game(edges)
    for a, b in upward:
        print(f"engine includes the game: {a} -> {b}")
    print(f"{len(edges)} libraries, {sum(map(len, edges.values()))} include edges, {len(found)} cycles, "
          f"{len(upward)} engine-to-game edges")
    return 1 if found or upward else 0


if __name__ == "__main__":
    sys.exit(main())
