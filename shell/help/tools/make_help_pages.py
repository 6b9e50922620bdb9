#!/usr/bin/env python3
"""Writes the help file's project: the fixed pages, one page per edit code
that the rule library answers (its message taken from the rule's source) and
the project file that chmcmd compiles.

usage: make_help_pages.py <codes file> <rules folder> <fixed pages folder> <out folder> <chm name>
"""
import html
import os
import re
import shutil
import sys

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def literals(text):
    """The string literals of a piece of C++, adjacent ones joined."""
    out, last_end, current = [], None, None
    for m in LITERAL.finditer(text):
        value = bytes(m.group(1), 'latin-1').decode('unicode_escape')
        if current is not None and text[last_end:m.start()].strip() == '':
            current += value
        else:
            if current is not None:
                out.append(current)
            current = value
        last_end = m.end()
    if current is not None:
        out.append(current)
    return out


def rule_bodies(sources):
    """Rule routine name -> its body text."""
    bodies = {}
    for text in sources:
        for m in re.finditer(r'^bool (Rule[VM]\w+)\(', text, re.M):
            start = text.find('{', m.end())
            semicolon = text.find(';', m.end())
            if start < 0 or (0 <= semicolon < start):
                continue  # a declaration
            end = text.find('\n}', start)
            bodies.setdefault(m.group(1), text[start:end if end > 0 else len(text)])
    return bodies


def message_of(code, bodies, all_literals):
    head = code + ' - '
    for text in literals(bodies.get('Rule' + code, '')):
        if text.startswith(head):
            return text[len(head):]
    other_code = re.compile(r'^[VM]\d+\w* - ')
    candidates = [t for t in literals(bodies.get('Rule' + code, ''))
                  if len(t.strip()) > 8 and not other_code.match(t)]
    if len(candidates) == 1:
        return candidates[0]
    for text in all_literals:
        if text.startswith(head):
            return text[len(head):]
    return ''


def topic_of(code):
    letter = 'V' if code[0] == 'V' else 'W'
    digits = ''.join(c for c in code[1:] if c.isdigit())
    suffix = ''.join(c for c in code[1:] if not c.isdigit()).upper()
    name = letter + digits.zfill(4)
    if suffix:
        name += suffix[0]
    return name + '.htm'


PAGE = '''<html><head><title>{code}</title>
<link rel="stylesheet" href="help.css"></head>
<body>
<h1>Edit code {code}</h1>
<p class="message">{message}</p>
<p>The tax office's lodgment rules check the return with this edit code. When the Validation screen lists
{code}, the return cannot be lodged electronically until the value it names is corrected.</p>
<p>Double-click the finding on the Validation screen to go to the screen that holds the field, correct the
value there and leave the field: the return is checked again and the V-Errors indicator follows.</p>
<p><a href="Validation.htm">The Validation screen</a> &middot; <a href="Front_page.htm">Contents</a></p>
</body></html>
'''


def main():
    codes_file, rules_dir, fixed_dir, out_dir, chm_name = sys.argv[1:6]
    codes = [line.strip() for line in open(codes_file) if line.strip()]
    sources = []
    for name in sorted(os.listdir(rules_dir)):
        if name.endswith('.cpp'):
            with open(os.path.join(rules_dir, name), encoding='latin-1') as f:
                sources.append(f.read())
    bodies = rule_bodies(sources)
    all_literals = [t for text in sources for t in literals(text)]

    os.makedirs(out_dir, exist_ok=True)
    for name in os.listdir(out_dir):
        if name.endswith(('.htm', '.css', '.png', '.hhp', '.chm')):
            os.remove(os.path.join(out_dir, name))
    files = []
    for name in sorted(os.listdir(fixed_dir)):
        shutil.copyfile(os.path.join(fixed_dir, name), os.path.join(out_dir, name))
        files.append(name)
    written = set()
    for code in codes:
        if not code or code[0] not in 'VM':
            continue
        topic = topic_of(code)
        if topic in written or topic in files:
            continue
        written.add(topic)
        message = message_of(code, bodies, all_literals).strip().rstrip('(').strip() or 'See the finding\'s own text on the Validation screen.'
        with open(os.path.join(out_dir, topic), 'w', encoding='latin-1', errors='replace') as f:
            f.write(PAGE.format(code=html.escape(code), message=html.escape(message)))
        files.append(topic)

    default = 'Front_page.htm'
    with open(os.path.join(out_dir, 'help.hhp'), 'w') as f:
        f.write('[OPTIONS]\nCompatibility=1.1 or later\nCompiled file=%s\nDefault topic=%s\n'
                'Display compile progress=No\nLanguage=0xc09 English (Australia)\n'
                'Title=Tax Zemra DI Form Help\n\n[FILES]\n' % (chm_name, default))
        for name in files:
            if name.endswith('.htm') or name.endswith('.css') or name.endswith('.png'):
                f.write(name + '\n')


if __name__ == '__main__':
    main()
