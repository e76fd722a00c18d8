#!/usr/bin/env python3
"""Every catalogue's text of a mended bench key names the figures of the mended reading, not the old one."""
import html
import re
import sys


def catalogue(path):
    text = open(path, encoding='utf-8').read()
    return {m.group(1): html.unescape(m.group(2))
            for m in re.finditer(r'<message id="([^"]+)">.*?<translation[^>]*>(.*?)</translation>', text, re.S)}


def main(i18n, table):
    faults = []
    locales = ['en', 'pt', 'fr_FR', 'it_IT', 'es_MX', 'pl_PL']
    texts = {loc: catalogue(f'{i18n}/app_{loc}.ts') for loc in locales}
    for line in open(table, encoding='utf-8'):
        if line.startswith('#') or not line.strip():
            continue
        key, want, old = (line.rstrip('\n').split('\t') + [''])[:3]
        for loc in locales:
            t = texts[loc].get(key)
            if t is None:
                faults.append(f'{loc} {key}: missing')
                continue
            t = t.replace('\u00a0', ' ').replace('\u202f', ' ')
            for w in filter(None, want.split(',')):
                if w not in t and w.replace('.', ',') not in t:
                    faults.append(f'{loc} {key}: does not name "{w}"')
            for o in filter(None, old.split(',')):
                if o in t:
                    faults.append(f'{loc} {key}: still names "{o}"')
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2]))
