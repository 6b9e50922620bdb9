#!/usr/bin/env python3
"""Writes the help file's project: the fixed pages, one page per edit code and
the project file that chmcmd compiles.

The codes come from list_edit_codes (the program's own lists): every code a DI
return can raise, with the fields it concerns and where the Validation screen
leads, and every other code the rule library answers. A DI code's page says
what the finding reads, which fields it concerns (by their names on the
screen), what a valid value looks like and how to clear it (di_help_texts.py);
its messages, like those of every other code, are read from the rule's own
source (rule_messages.py), with a placeholder where the rule names the field.

usage: make_help_pages.py <codes file> <rules folder> <fixed pages folder> <out folder> <chm name>
"""
import html
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import di_help_texts as texts  # noqa: E402
import rule_messages as rules  # noqa: E402

HELP_TITLE = 'Tax Zemra 2008 DI Form Help'
STYLESHEET = '<link rel="stylesheet" type="text/css" href="help.css">'


def messages_of(code, followed):
    """The finding texts of the code's rule routine, each as "<code> - <message>" (HTML); none for a code
    without a routine (the controller's own checks, whose texts di_help_texts.py gives)."""
    found = followed.get(code, [])
    return [html.escape(m).replace(rules.FIELD, texts.FIELD).replace(rules.NUMBER, '<i>n</i>') for m in found]


NOTHING_RAISED = '<p>No check of this module raises a finding with this edit code.</p>'
FIELD_NOTE = ('<p>where <i>field</i> is the name of the field the finding concerns, as the tax office\'s lodgment '
              'rules name it.</p>')


def topic_of(code):
    letter = 'V' if code[0] == 'V' else 'W'
    digits = ''.join(c for c in code[1:] if c.isdigit())
    suffix = ''.join(c for c in code[1:] if not c.isdigit()).upper()
    name = letter + digits.zfill(4)
    if suffix:
        name += suffix[0]
    return name + '.htm'


def page(title, body):
    return ('<html><head><title>%s</title>\n%s</head>\n<body>\n%s\n'
            '<p class="links"><a href="Validation.htm">The Validation screen</a> &middot; '
            '<a href="Front_page.htm">Contents</a></p>\n</body></html>\n' % (html.escape(title), STYLESHEET, body))


def field_rows(tags, descriptions):
    rows = ['<tr><th>In the finding</th><th>Where you find it</th><th>A valid value</th></tr>']
    for tag in tags:
        source, name, screen, valid = texts.FIELDS.get(tag, (texts.SCREEN, tag, None, ''))
        if source == texts.HUB:
            where = '%s: no screen; it comes from Zemra Kestrom' % name
        elif source == texts.MODULE:
            where = '%s: written by the module' % name
        else:
            where = '%s, on the %s screen' % (name, screen)
        rows.append('<tr><td>%s</td><td>%s</td><td>%s</td></tr>' % (
            html.escape(descriptions.get(tag, tag)), html.escape(where), html.escape(valid)))
    return '<table class="fields">\n%s\n</table>' % '\n'.join(rows)


def source_of(tag):
    return texts.FIELDS.get(tag, (texts.SCREEN,))[0]


def listed(names, word):
    """'a', 'a <word> b', 'a, b <word> c'."""
    return names[0] if len(names) == 1 else '%s %s %s' % (', '.join(names[:-1]), word, names[-1])


HUB_LEAD = ('A finding about the tax agent number opens that screen too, but the number is not on it: no screen '
            'of this module holds it, see below.')


def navigation_text(leads, tags, descriptions, from_hub):
    """What double-clicking the finding on the Validation screen does, and whether the screen it opens holds
    the fields; from_hub: the finding may be about the tax agent number, which no screen holds."""
    on_screen = [t for t in tags if source_of(t) == texts.SCREEN]
    if not leads:
        if tags and not on_screen:
            return ''
        return ('<p>Double-clicking this finding on the Validation screen does not change the screen: open the '
                'screen that holds the field from the navigator.</p>')
    every = [screen for tag, screen in leads if tag == '*']
    led = tags if every else [tag for tag, _ in leads]
    screen = texts.SCREENS[every[0] if every else leads[0][1]]
    module = [t for t in led if source_of(t) == texts.MODULE]
    if tags and not on_screen:
        names = ['the ' + texts.FIELDS[t][1].lower() for t in module]
        reasons = ['the module writes %s itself' % (listed(names, 'and') if from_hub else
                                                   'it' if len(names) == 1 else 'them')] if names else []
        if from_hub:
            names.append('the tax agent number')
            reasons.append('the tax agent number comes from Zemra Kestrom, see below' if module else
                           'no screen of this module holds it; it comes from Zemra Kestrom, see below')
        return ('<p>Double-clicking the finding on the Validation screen (or selecting it and pressing Go To '
                'Error) opens the %s screen, but that screen does not hold %s: %s.</p>'
                % (screen, listed(names, 'or'), ', and '.join(reasons)))
    if every:
        text = ('<p>Double-click the finding on the Validation screen (or select it and press Go To Error) to '
                'open the %s screen.' % screen)
    else:
        text = ('<p>For a finding about %s, double-click it on the Validation screen (or select it and press Go '
                'To Error) to open the %s screen.' % (', '.join(html.escape(descriptions.get(t, t)) for t in led),
                                                      screen))
    if from_hub:
        text += ' ' + HUB_LEAD
    if module:
        text += (' A finding about a value the module writes itself (%s) opens that screen too, but no screen '
                 'holds it.' % ', '.join(html.escape(descriptions.get(t, t)) for t in module))
    others = [descriptions.get(tag, tag) for tag in tags if tag not in led]
    if others:
        text += (' A finding about %s does not change the screen: open the screen that holds the field from '
                 'the navigator.' % ', '.join(html.escape(x) for x in others))
    return text + '</p>'


def quoted(messages, intro):
    """The messages as the page quotes them, or that none is raised."""
    if not messages:
        return [NOTHING_RAISED]
    parts = ['<p>%s</p>' % intro] + ['<p class="message">%s</p>' % m for m in messages]
    if any(texts.FIELD in m for m in messages):
        parts.append(FIELD_NOTE)
    return parts


def di_page(code, tags, leads, descriptions, followed):
    own = texts.CODES.get(code, {})
    if own.get('never'):
        parts = ['<h1>Edit code %s</h1>' % html.escape(code)]
        parts += quoted(messages_of(code, followed), 'The lodgment rules word it as:')
        parts.append('<p>%s</p>' % html.escape(own['about']))
        parts.append('<p>If a finding with this code is listed, it does not come from this module\'s checks of '
                     'the DI form.</p>')
        return page(code, '\n'.join(parts))
    messages = own.get('messages') or messages_of(code, followed)
    parts = ['<h1>Edit code %s</h1>' % html.escape(code)]
    parts.append('<p>The Validation screen lists it as:</p>')
    parts += ['<p class="message">%s</p>' % m for m in messages]
    if any(texts.FIELD in m for m in messages):
        parts.append('<p>where <i>field</i> is the name of the field in the tax office\'s lodgment rules (the '
                     'first column below).</p>')
    if any('<i>tag</i>' in m for m in messages):
        parts.append('<p>where <i>tag</i> is the three-letter tag of the line in the return\'s lodgment file.</p>')
    parts.append('<p class="veto">A finding that starts with V stops the return from being lodged until it is '
                 'cleared.</p>')
    if own.get('about'):
        parts.append('<h2>What it checks</h2>\n<p>%s</p>' % html.escape(own['about']))
    if tags:
        parts.append('<h2>The fields</h2>\n' + field_rows(tags, descriptions))
    parts.append('<h2>How to clear it</h2>')
    if own.get('fix'):
        parts.append('<p>%s</p>' % html.escape(own['fix']))
    sources = {texts.FIELDS.get(t, (texts.SCREEN,))[0] for t in tags}
    from_hub = texts.HUB in sources or own.get('hub', False)
    navigation = navigation_text(leads, tags, descriptions, from_hub)
    if navigation:
        parts.append(navigation)
    if from_hub:
        parts.append('<p class="hub">%s</p>' % html.escape(texts.HUB_NOTE))
    if sources == {texts.MODULE}:
        parts.append('<p>%s</p>' % html.escape(texts.MODULE_NOTE))
    parts.append('<p>When you leave a changed field the return is checked again; the V-Errors button and the '
                 'Validation screen follow.</p>')
    return page(code, '\n'.join(parts))


def table_page(code, followed):
    parts = ['<h1>Edit code %s</h1>' % html.escape(code)]
    parts += quoted(messages_of(code, followed), 'The lodgment rules word it as:')
    parts.append('<p>This edit code belongs to the tax office\'s lodgment rules for other forms and schedules. '
                 'The checks of a DI return do not raise it.</p>')
    return page(code, '\n'.join(parts))


def read_codes(path):
    descriptions, di, table = {}, [], []
    for line in open(path, encoding='latin-1'):
        cells = line.rstrip('\n').split('\t')
        if cells[0] == 'field':
            descriptions[cells[1]] = cells[2]
        elif cells[0] == 'di':
            tags = [t for t in cells[2].split(',') if t]
            leads = []
            for lead in [x for x in cells[3].split(',') if x]:
                tag, screen = lead.split('=')
                leads.append((tag, int(screen)))
            di.append((cells[1], tags, leads))
        elif cells[0] == 'table':
            table.append(cells[1])
    return descriptions, di, table


def main():
    codes_file, rules_dir, fixed_dir, out_dir, chm_name = sys.argv[1:6]
    descriptions, di, table = read_codes(codes_file)
    sources = []
    for name in sorted(os.listdir(rules_dir)):
        if name.endswith('.cpp'):
            with open(os.path.join(rules_dir, name), encoding='latin-1') as f:
                sources.append(f.read())
    followed = rules.rule_messages(sources)

    os.makedirs(out_dir, exist_ok=True)
    for name in os.listdir(out_dir):
        if name.endswith(('.htm', '.css', '.png', '.hhp', '.chm')):
            os.remove(os.path.join(out_dir, name))
    files = []
    for name in sorted(os.listdir(fixed_dir)):
        shutil.copyfile(os.path.join(fixed_dir, name), os.path.join(out_dir, name))
        files.append(name)

    pages = {}
    for code, tags, leads in di:
        pages.setdefault(topic_of(code), di_page(code, tags, leads, descriptions, followed))
    for code in table:
        if code and code[0] in 'VM':
            pages.setdefault(topic_of(code), table_page(code, followed))
    for topic, text in sorted(pages.items()):
        if topic in files:
            continue
        with open(os.path.join(out_dir, topic), 'w', encoding='latin-1', errors='replace') as f:
            f.write(text)
        files.append(topic)

    with open(os.path.join(out_dir, 'help.hhp'), 'w') as f:
        f.write('[OPTIONS]\nCompatibility=1.1 or later\nCompiled file=%s\nDefault topic=Front_page.htm\n'
                'Display compile progress=No\nLanguage=0xc09 English (Australia)\nTitle=%s\n\n[FILES]\n'
                % (chm_name, HELP_TITLE))
        for name in files:
            if name.endswith(('.htm', '.css', '.png')):
                f.write(name + '\n')


if __name__ == '__main__':
    main()
