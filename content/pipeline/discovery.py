"""Finds the jobs among the content sources, and works out what each result depends on."""

import ast
import functools
import hashlib
import importlib
import re
import traceback

IMPORT = re.compile(r"^[ \t]*(from +[\w.]+ +import +(?:\([^)]*\)|[\w*].*)|import +[\w.]+(?: +as +\w+)?(?:, *[\w.]+)*$)",
                    re.M)
DECLARES_JOB = re.compile(r"^\s*@job\b", re.M)


class Sources:
    """The Python modules of the packages under one folder."""

    def __init__(self, root):
        self.root = root
        self.texts = {}
        self.packages = {}
        for path in sorted(root.glob("*/**/*.py")):
            parts = path.relative_to(root).with_suffix("").parts
            module = ".".join(parts).removesuffix(".__init__")
            self.texts[module] = path.read_text(encoding="utf-8")
            self.packages[module] = parts[:-1]

    def load_jobs(self):
        """Imports each module that declares a job, and returns a message for each that cannot be imported."""
        failures = []
        for module, text in self.texts.items():
            if DECLARES_JOB.search(text):
                try:
                    importlib.import_module(module)
                except Exception:
                    failures.append(f"module {module} failed:\n{traceback.format_exc()}")
        return failures

    def key(self, job):
        digest = hashlib.sha256(job.name.encode())
        for module in sorted(self.closure(job.module)):
            digest.update(f"\0{module}\0{self.texts[module]}".encode())
        for source in job.inputs:
            if callable(source):
                digest.update(source().encode())
            else:
                for path in sorted(self.root.glob(source)):
                    digest.update(path.name.encode() + path.read_bytes())
        return digest.hexdigest()[:32]

    def closure(self, module):
        found, pending = set(), [module]
        while pending:
            name = pending.pop()
            if name in self.texts and name not in found:
                found.add(name)
                pending += self.imports(name)
        return found

    @functools.cache
    def imports(self, module):
        """Every dotted name that a module's import lines may stand for, with the packages on the way to it."""
        names = [module]
        for line in IMPORT.findall(self.texts[module]):
            try:
                statement = ast.parse(line).body[0]
            except SyntaxError:
                continue  # prose that happens to read like an import
            base = []
            if isinstance(statement, ast.ImportFrom):
                package = self.packages[module]
                base = list(package[:len(package) + 1 - statement.level]) if statement.level else []
                base += [statement.module] if statement.module else []
            names += [".".join([*base, alias.name]) for alias in statement.names]
        return [name.rsplit(".", cut)[0] for name in names for cut in range(name.count(".") + 1)]
