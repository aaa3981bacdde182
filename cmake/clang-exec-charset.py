#!/usr/bin/env python3
"""Compiler launcher for clang, which knows no -fexec-charset but UTF-8.

Called as `clang-exec-charset.py <compiler> <arguments...>`. A compile (-c) whose arguments ask
for -fexec-charset=<code page> is preprocessed first; every narrow string and character literal
of the preprocessed text is then written with octal escapes of its bytes in that code page, and
the result is compiled. Wide, UTF-8, UTF-16 and UTF-32 literals keep their text. Anything else
runs unchanged. Line numbers stay as they were, so diagnostics and debug lines still point at the
sources. The build does not know this file as a dependency: after changing it, build afresh.
"""
import ctypes
import os
import re
import subprocess
import sys

TOKEN = re.compile(
    r'(?P<raw>(?P<rawprefix>u8|u|U|L)?R"(?P<delim>[^()\\\s"]{0,16})\((?P<rawbody>.*?)\)(?P=delim)")'
    r'|(?P<str>(?P<strprefix>u8|u|U|L)?"(?P<strbody>(?:[^"\\\n]|\\.)*)")'
    r"|(?P<chr>(?P<chrprefix>u8|u|U|L)?'(?P<chrbody>(?:[^'\\\n]|\\.)*)')"
    r"|\.?[0-9](?:[0-9A-Za-z_.]|'[0-9A-Za-z_]|[eEpP][+-])*"  # a number, with digit separators
    r"|[A-Za-z_][A-Za-z0-9_]*",  # a word, so that a prefix is only ever a whole word
    re.S)
NON_ASCII = re.compile(r'[^\x00-\x7f]')
PREPROCESSOR_WITH_VALUE = ('-MT', '-MF', '-MQ', '-I', '-D', '-U', '-isystem', '-iquote', '-idirafter',
                           '-include', '-imacros')
PREPROCESSOR_JOINED = ('-MT', '-MF', '-MQ', '-I', '-D', '-U', '-isystem', '-iquote', '-idirafter')


class Iconv:
    """The C library's iconv, the converter that gcc's -fexec-charset uses: where a code page has
    two codes for one character, both pick the same."""

    def __init__(self, charset):
        self.libc = ctypes.CDLL(None, use_errno=True)
        self.libc.iconv_open.restype = ctypes.c_void_p
        self.libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        self.libc.iconv.restype = ctypes.c_size_t
        self.libc.iconv.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(ctypes.c_size_t),
                                    ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(ctypes.c_size_t)]
        self.handle = self.libc.iconv_open(charset.encode(), b'UTF-8')
        if self.handle is None or self.handle == ctypes.c_void_p(-1).value:
            raise ValueError('no conversion from UTF-8 to ' + charset)
        self.charset = charset

    def convert(self, data):
        source = ctypes.create_string_buffer(data, len(data))
        target = ctypes.create_string_buffer(4 * len(data) + 16)
        source_at = ctypes.c_void_p(ctypes.addressof(source))
        source_left = ctypes.c_size_t(len(data))
        target_at = ctypes.c_void_p(ctypes.addressof(target))
        target_left = ctypes.c_size_t(len(target))
        done = self.libc.iconv(self.handle, ctypes.byref(source_at), ctypes.byref(source_left),
                               ctypes.byref(target_at), ctypes.byref(target_left))
        if done == ctypes.c_size_t(-1).value or source_left.value:
            raise ValueError('"%s" has no %s form' % (data.decode('utf-8', 'replace'), self.charset))
        return target.raw[:len(target) - target_left.value]


def encoder(charset):
    iconv = Iconv(charset)
    done = {}

    def escape(match):
        text = match.group(0)
        if text not in done:
            done[text] = ''.join('\\%03o' % b for b in iconv.convert(text.encode('utf-8', 'surrogateescape')))
        return done[text]
    return escape


def convert(text, charset):
    escape = encoder(charset)

    def literal(match):
        kind = match.lastgroup
        whole = match.group(0)
        if kind not in ('raw', 'str', 'chr') or not NON_ASCII.search(whole):
            return whole
        if match.group(kind + 'prefix'):
            return whole  # not a narrow literal: the code page does not apply
        if kind == 'str':
            return '"' + NON_ASCII.sub(escape, match.group('strbody')) + '"'
        if kind == 'chr':
            return "'" + NON_ASCII.sub(escape, match.group('chrbody')) + "'"
        # A raw literal becomes ordinary literals, one per source line, so lines keep their numbers.
        body = match.group('rawbody').replace('\\', '\\\\').replace('"', '\\"')
        body = body.replace('\r', '\\r').replace('\t', '\\t')
        lines = body.split('\n')
        parts = ['"' + NON_ASCII.sub(escape, line) + ('\\n' if i + 1 < len(lines) else '') + '"'
                 for i, line in enumerate(lines)]
        return '\n'.join(parts)

    return TOKEN.sub(literal, text)


def run(command):
    return subprocess.call(command)


def main(argv):
    if len(argv) < 2:
        sys.stderr.write('usage: clang-exec-charset.py <compiler> <arguments...>\n')
        return 2
    compiler, args = argv[1], argv[2:]
    charset = None
    for a in args:
        if a.startswith('-fexec-charset='):
            charset = a.split('=', 1)[1]
    if charset is None or '-c' not in args or '-E' in args:
        return run([compiler] + args)
    kept = [a for a in args if not a.startswith('-fexec-charset=')]
    if charset.upper().replace('-', '') in ('UTF8',):
        return run([compiler] + kept)

    source = kept[kept.index('-c') + 1]
    output = kept[kept.index('-o') + 1] if '-o' in kept else os.path.splitext(os.path.basename(source))[0] + '.o'
    preprocessed = output + '.exec-charset.ii'

    # Preprocess with the same arguments; the dependency file is written here.
    pre = []
    skip = 0
    for a in kept:
        if skip:
            skip -= 1
            continue
        if a in ('-c', '-o'):
            skip = 1
            continue
        pre.append(a)
    status = run([compiler] + pre + ['-E', source, '-o', preprocessed])
    if status != 0:
        return status
    try:
        with open(preprocessed, 'rb') as f:
            raw = f.read()
        if re.search(rb'[\x80-\xff]', raw):
            text = raw.decode('utf-8', 'surrogateescape')
            try:
                converted = convert(text, charset)
            except ValueError as e:
                sys.stderr.write('%s: error: converting to the execution character set: %s\n' % (source, e))
                return 1
            with open(preprocessed, 'wb') as f:
                f.write(converted.encode('utf-8', 'surrogateescape'))

        # Compile the converted text; the preprocessor's and the dependency options belong to the
        # first step only.
        compile_args = []
        skip = 0
        for a in kept:
            if skip:
                skip -= 1
                continue
            if a in PREPROCESSOR_WITH_VALUE:
                skip = 1
                continue
            if a in ('-MD', '-MMD') or a.startswith(PREPROCESSOR_JOINED):
                continue
            compile_args.append(preprocessed if a == source else a)
        return run([compiler] + compile_args)
    finally:
        try:
            os.remove(preprocessed)
        except OSError:
            pass


if __name__ == '__main__':
    sys.exit(main(sys.argv))
