#!/usr/bin/env python3
"""Reads the six catalogues and reports every text that breaks a rule of the glossaries:

  a forbidden variant of a glossary term (i18n/glossary/<locale>.tsv),
  a menu label that differs from the title of the screen it opens (a table of label key, title key
  and screen; with --src the sources must show that the label's button opens the screen and the
  screen shows the title),
  French typography: a no-break space U+00A0 before : ; ! ? and inside « ».

  check_catalogues.py --i18n DIR --glossary DIR --menus FILE [--src DIR] [--expect FILE]

Without --expect it exits 1 when it finds anything. With --expect it exits 0 only when what it
finds is exactly the lines of FILE, so that a fixture shows each rule catches its fault.
"""
import argparse, glob, os, re, sys
import xml.etree.ElementTree as ET

LOCALES = ["en", "pt", "fr_FR", "it_IT", "es_MX", "pl_PL"]
NBSP = "\u00a0"


def load_catalogue(path):
    texts = {}
    for m in ET.parse(path).getroot().iter("message"):
        tr = m.find("translation")
        texts[m.get("id")] = (tr.text or "") if tr is not None else ""
    return texts


def plain(text):
    """The words a learner reads: markup out, addresses out."""
    text = re.sub(r"<[^>]*>", " ", text)
    return re.sub(r"\b(?:https?|ftp)://\S+", " ", text)


def load_glossary(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        lines = [l.rstrip("\n") for l in f if l.strip() and not l.startswith("#")]
    header = lines[0].split("\t")
    for line in lines[1:]:
        cols = dict(zip(header, line.split("\t")))
        if cols.get("forbidden"):
            rows.append((cols["concept"], cols["term"], re.compile(cols["forbidden"], re.I)))
    return rows


def check_glossary(loc, texts, rows):
    for key, text in texts.items():
        words = plain(text)
        for concept, term, rx in rows:
            m = rx.search(words)
            if m:
                yield f"{loc} {key}: glossary: '{m.group(0)}' for {concept}, the term is '{term}'"


def load_menus(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                rows.append(tuple(line.rstrip("\n").split("\t")[:3]))
    return rows


def sources(src):
    files = {}
    for f in glob.glob(os.path.join(src, "**", "*.*"), recursive=True):
        if f.endswith((".qml", ".cpp", ".h")):
            files[f] = open(f, encoding="utf-8").read()
    return files


def opens(files, label, screen):
    """A menu layout names the label beside a button that its logic's table leads to the screen,
    or one table row holds the label and the screen."""
    row = re.compile(r'\{[^{}\n]*"%s"[^{}\n]*"%s"' % (re.escape(screen), re.escape(label)))
    if any(row.search(t) for t in files.values()):
        return True
    entry = re.compile(r'name: *"([^"]+)", *key: *"%s"' % re.escape(label))
    for f, t in files.items():
        if not f.endswith(".qml"):
            continue
        logic = [g for g in files if g.endswith(".cpp") and os.path.basename(g).lower() == os.path.basename(f)[:-4].lower() + ".cpp"]
        for m in entry.finditer(t):
            link = re.compile(r'\{"%s", *"%s"\}' % (re.escape(m.group(1)), re.escape(screen)))
            if any(link.search(files[g]) for g in logic):
                return True
    return False


def titled(files, title, screen):
    """The screen's own layout or logic names the title, or its row of a table of screens names it."""
    own = {screen + ".qml", screen + ".h", screen + ".cpp"}
    for f, t in files.items():
        if os.path.basename(f) in own and f'"{title}"' in t:
            return True
    row = re.compile(r'\{"%s", *"%s"' % (re.escape(screen), re.escape(title)))
    return any(row.search(t) for t in files.values())


def check_menus(cats, rows, src):
    files = sources(src) if src else {}
    for label, title, screen in rows:
        if src and not opens(files, label, screen):
            yield f"en {label}: menus: no menu button with this label opens {screen}"
        if src and not titled(files, title, screen):
            yield f"en {title}: menus: {screen} does not show this title"
        for loc in LOCALES:
            a, b = cats[loc].get(label), cats[loc].get(title)
            if a is None or b is None:
                yield f"{loc} {label if a is None else title}: menus: no such key"
            elif a.strip() != b.strip():
                yield f"{loc} {label}: menus: label '{a}' differs from the title '{b}' ({title})"


FRENCH = [
    (re.compile(r"[ \t\u202f](?=[:;!?»])"), "a plain or narrow space before '{p}', use U+00A0"),
    (re.compile(r"(?<=[^\s\u00a0])(?=[;!?»])"), "no space before '{p}'"),
    (re.compile(r"(?<=[^\s\u00a0])(?=:\s)"), "no space before '{p}'"),
    (re.compile(r"«(?!\u00a0)"), "no U+00A0 after '{p}'"),
]


def check_french(texts):
    for key, text in texts.items():
        words = plain(text)
        for rx, what in FRENCH:
            m = rx.search(words)
            if m:
                p = words[m.end()] if m.end() < len(words) and words[m.end()] in ":;!?»" else "«"
                yield f"fr_FR {key}: typography: {what.format(p=p)}: '{words[max(0, m.start() - 12):m.end() + 2].strip()}'"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--i18n", required=True)
    ap.add_argument("--glossary", required=True)
    ap.add_argument("--menus", required=True)
    ap.add_argument("--src")
    ap.add_argument("--expect")
    a = ap.parse_args()
    cats = {loc: load_catalogue(os.path.join(a.i18n, f"app_{loc}.ts")) for loc in LOCALES}
    found = []
    for loc in LOCALES:
        found += check_glossary(loc, cats[loc], load_glossary(os.path.join(a.glossary, f"{loc}.tsv")))
    found += check_menus(cats, load_menus(a.menus), a.src)
    found += check_french(cats["fr_FR"])
    if a.expect:
        with open(a.expect, encoding="utf-8") as f:
            expected = sorted(l.rstrip("\n") for l in f if l.strip() and not l.startswith("#"))
        missed = [l for l in expected if l not in found]
        extra = [l for l in found if l not in expected]
        for l in missed:
            print("not caught:", l)
        for l in extra:
            print("not expected:", l)
        return 1 if missed or extra else 0
    for l in found:
        print(l)
    print(f"{len(found)} faults" if found else "the catalogues keep the glossaries")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
