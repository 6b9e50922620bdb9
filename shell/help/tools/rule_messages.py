"""The messages of the rule library's routines, read from their sources.

A rule routine appends its message through AppendMessage, either in its own
body or through a helper of its file (an address check, a row of a table of
name-field checks, a note); the message is made of string literals, the
file's named texts (constexpr constants and the text members of its table
rows) and the routine's parameters: the edit code and the field's
description. This module follows those calls and gives each message as the
Validation screen lists it: the edit code in front where the message does
not already begin with it, the field's description as a placeholder.

rule_messages(sources) -> {code: [message, ...]}; a code whose routine
raises nothing maps to an empty list; a routine whose message cannot be
followed stops the build (ValueError).
"""
import re

_LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
FIELD = '\x00field\x00'  # where the message names the field; the page shows a placeholder
NUMBER = '\x00n\x00'  # where the message gives a number of the check (a length, a count)
DESCRIPTIONS = ('Description', 'D', 'Desc')
UNKNOWN = None


def _unescape(text):
    return bytes(text, 'latin-1').decode('unicode_escape')


def _after_literal(text, start):
    """The index after the string or character literal that opens at start."""
    end = start + 1
    while end < len(text) and text[end] != text[start]:
        end += 2 if text[end] == '\\' else 1
    return end + 1


def _matching(text, start, opening, closing):
    """The index after the bracket that closes the one at start, skipping literals."""
    depth, i = 0, start
    while i < len(text):
        c = text[i]
        if c in '"\'':
            i = _after_literal(text, i)
            continue
        if c == opening:
            depth += 1
        elif c == closing:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return len(text)


def _split_top(text, separator):
    """text split at separator where it stands outside brackets and literals."""
    parts, depth, current, i = [], 0, '', 0
    while i < len(text):
        c = text[i]
        if c in '"\'':
            end = _after_literal(text, i)
            current += text[i:end]
            i = end
            continue
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
        if depth == 0 and text.startswith(separator, i):
            parts.append(current)
            current = ''
            i += len(separator)
            continue
        current += c
        i += 1
    parts.append(current)
    return [p.strip() for p in parts]


class _File:
    """One source file: its functions, its named texts and its table rows."""

    def __init__(self, text):
        self.text = re.sub(r'(^|\s)//[^\n]*', r'\1', text)
        self.functions = {}  # name -> (parameter names, body)
        for m in re.finditer(r'^(?:static )?(?:bool|void) (\w+)\(', self.text, re.M):
            close = _matching(self.text, m.end() - 1, '(', ')')
            brace = self.text.find('{', close)
            if brace < 0 or self.text[close:brace].strip() not in ('', 'const'):
                continue  # a declaration
            params = []
            for p in _split_top(self.text[m.end():close - 1], ','):
                words = re.findall(r'\w+', p.split('=')[0])
                params.append(words[-1] if len(words) > 1 else '')
            self.functions.setdefault(m.group(1), (params, self.text[brace:_matching(self.text, brace, '{', '}')]))
        self.structs = {}
        for m in re.finditer(r'\bstruct (\w+) \{', self.text):
            body = self.text[m.end():_matching(self.text, m.end() - 1, '{', '}') - 1]
            self.structs[m.group(1)] = [re.findall(r'\w+', d.split('=')[0])[-1]
                                        for d in body.split(';') if re.findall(r'\w+', d)]
        self.constants = {}
        for m in re.finditer(r'^(?:constexpr|const|static) [\w:<>]+ (k\w+) = ([^;]+);', self.text, re.M):
            self.constants[m.group(1)] = m.group(2)
        for m in re.finditer(r'^(?:constexpr |const )(\w+) (k\w+)\{', self.text, re.M):
            fields = self.structs.get(m.group(1))
            if fields:
                close = _matching(self.text, m.end() - 1, '{', '}')
                values = _split_top(self.text[m.end():close - 1], ',')
                self.constants[m.group(2)] = dict(zip(fields, values))

    def value(self, expr, env):
        """The alternatives of a text expression: lists of pieces (texts, FIELD, or UNKNOWN)."""
        expr = expr.strip()
        branches = _split_top(expr, '?')
        if len(branches) == 2:
            choices = _split_top(branches[1], ':')
            if len(choices) == 2:
                return self.value(choices[0], env) + self.value(choices[1], env)
        terms = _split_top(expr, '+')
        if len(terms) > 1:
            result = [[]]
            for term in terms:
                result = [a + b for a in result for b in self.value(term, env)]
            return result
        if expr.startswith('"'):
            return [[''.join(_unescape(t) for t in _LITERAL.findall(expr))]]
        if re.fullmatch(r'(?:IntToStr|std::to_string)\(.*\)', expr, re.S):
            return [[NUMBER]]
        m = re.fullmatch(r'(?:std::string(?:_view)?|Trim|TrimView)\((.*)\)', expr, re.S)
        if m:
            return self.value(m.group(1), env)
        m = re.fullmatch(r'(\w+)\.(\w+)', expr)
        if m:
            row = env.get(m.group(1), self.constants.get(m.group(1)))
            if isinstance(row, dict) and m.group(2) in row:
                return self.value(row[m.group(2)], {})
            return [[UNKNOWN]]
        if expr in env:
            return env[expr] if isinstance(env[expr], list) else [[UNKNOWN]]
        if expr in self.constants and isinstance(self.constants[expr], str):
            return self.value(self.constants[expr], {})
        return [[UNKNOWN]]

    def messages(self, name, env, depth=0):
        """The messages a function appends, given its parameters' values."""
        _, body = self.functions[name]
        found = []
        for m in re.finditer(r'\b(\w+)\(', body):
            callee = m.group(1)
            if callee != 'AppendMessage' and (callee not in self.functions or callee.startswith('Rule') or depth > 3):
                continue
            args = _split_top(body[m.end():_matching(body, m.end() - 1, '(', ')') - 1], ',')
            if callee == 'AppendMessage':
                if len(args) == 4:
                    found += self.value(args[2], env)
                elif len(args) == 6:
                    found += [a + b + c for a in self.value(args[2], env) for b in self.value(args[3], env)
                              for c in self.value(args[4], env)]
                continue
            params, _ = self.functions[callee]
            inner = {}
            for param, arg in zip(params, args):
                if arg in self.constants and isinstance(self.constants[arg], dict):
                    inner[param] = self.constants[arg]
                else:
                    inner[param] = self.value(arg, env)
            found += self.messages(callee, inner, depth + 1)
        return found


def rule_messages(sources):
    result = {}
    for text in sources:
        source = _File(text)
        for name, (params, body) in source.functions.items():
            m = re.fullmatch(r'Rule([VM]\w+)', name)
            if not m or m.group(1) in result:
                continue
            code = m.group(1)
            if re.fullmatch(r'\{\s*return false;\s*\}', body):
                result[code] = []
                continue
            env = {p: [[FIELD]] for p in params if p in DESCRIPTIONS}
            env.update({p: [[code]] for p in params if p == 'Code'})
            texts = []
            for pieces in source.messages(name, env):
                if UNKNOWN in pieces:
                    raise ValueError('the message of %s cannot be read from its source' % name)
                message = ''.join(pieces).strip()
                if not message.startswith(code):
                    message = code + ' - ' + message
                if message not in texts:
                    texts.append(message)
            if texts:
                result[code] = texts
    return result
