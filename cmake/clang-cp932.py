#!/usr/bin/env python3
"""Compiler launcher that gives clang the effect of -fexec-charset=CP932.

clang accepts no execution character set but UTF-8. For a compile that asks for CP932 this
launcher preprocesses the source, rewrites every narrow string and character literal that holds
non-ASCII text as octal escapes of its CP932 bytes, and compiles the result; wide, UTF-16/32 and
u8 literals keep their text. Any other command runs unchanged.

Usage (as CMAKE_CXX_COMPILER_LAUNCHER): clang-cp932.py [ccache] <compiler> <arguments...>
"""
import os
import re
import subprocess
import sys

CHARSET_FLAG = "-fexec-charset=CP932"

# Raw strings, then literals with their prefix, then pp-numbers (which may hold digit
# separators that look like character literals), identifiers and line markers.
TOKEN = re.compile(
    r'(?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\ \t\n]{0,16})\(.*?\)(?P=delim)")'
    r'|(?P<lit>(?P<prefix>u8|u|U|L)?(?P<quote>["\'])(?P<body>(?:\\.|[^\\\n])*?)(?P=quote))'
    r'|(?P<number>\.?[0-9](?:[eEpP][+-]|[\w.\']|\')*)'
    r'|(?P<ident>[A-Za-z_]\w*)'
    r'|(?P<marker>^[ \t]*#[^\n]*)',
    re.DOTALL | re.MULTILINE)


def ibm_extensions():
    """Characters that CP932 holds twice (NEC-selected rows 89-92 and IBM rows 115-119): Windows
    and iconv write the IBM form, Python's codec the NEC-selected one."""
    table = {}
    for lead in range(0xFA, 0xFD):
        for trail in range(0x40, 0xFD):
            try:
                table[bytes((lead, trail)).decode("cp932")] = bytes((lead, trail))
            except UnicodeDecodeError:
                pass
    return table


IBM = ibm_extensions()


def encode_cp932(ch):
    encoded = ch.encode("cp932")
    if encoded[0] in (0xED, 0xEE) and ch in IBM:
        return IBM[ch]
    return encoded


def escape_body(body):
    out = []
    for ch in body:
        if ord(ch) < 0x80:
            out.append(ch)
            continue
        try:
            encoded = encode_cp932(ch)
        except UnicodeEncodeError:
            raise ValueError("no CP932 form for U+%04X" % ord(ch))
        out.append("".join("\\%03o" % b for b in encoded))
    return "".join(out)


def convert(text):
    if text.isascii():
        return text
    if 'R"' in text:
        return convert_span(text)
    # Without raw strings no literal spans lines: only the lines with non-ASCII text need a look.
    lines = text.split("\n")
    return "\n".join(line if line.isascii() else convert_span(line) for line in lines)


def convert_span(text):
    pieces = []
    last = 0
    for match in TOKEN.finditer(text):
        if match.group("raw") is not None:
            prefix = match.group("raw").split("R", 1)[0]
            if prefix not in ("u8", "u", "U", "L") and not match.group("raw").isascii():
                raise ValueError("non-ASCII text in a narrow raw string literal")
            continue
        if match.group("lit") is None or match.group("body").isascii():
            continue
        if match.group("prefix") is not None:
            continue
        pieces.append(text[last:match.start("body")])
        pieces.append(escape_body(match.group("body")))
        last = match.end("body")
    pieces.append(text[last:])
    return "".join(pieces)


def split_arguments(args):
    """The compile's output, its source and the arguments without them and the charset flag."""
    output = source = None
    rest = []
    i = 0
    while i < len(args):
        a = args[i]
        if a == CHARSET_FLAG:
            pass
        elif a == "-o" and i + 1 < len(args):
            output = args[i + 1]
            i += 1
        elif not a.startswith("-") and re.search(r"\.(cpp|cc|cxx|c\+\+|C)$", a) and (i == 0 or args[i - 1] not in (
                "-MT", "-MF", "-MQ", "-include", "-imacros", "-x", "-I", "-isystem", "-iquote")):
            source = a
        else:
            rest.append(a)
        i += 1
    return output, source, rest


def without_dependency_options(args):
    out = []
    skip = False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-MT", "-MF", "-MQ"):
            skip = True
            continue
        if a in ("-MD", "-MMD"):
            continue
        out.append(a)
    return out


def main(argv):
    launcher = []
    if argv and os.path.basename(argv[0]) == "ccache":
        launcher, argv = [argv[0]], argv[1:]
    if not argv:
        sys.stderr.write("clang-cp932: no compiler given\n")
        return 2
    compiler, args = argv[0], argv[1:]
    if CHARSET_FLAG not in args or "-c" not in args:
        return subprocess.call(launcher + [compiler] + args)
    output, source, rest = split_arguments(args)
    if output is None or source is None:
        sys.stderr.write("clang-cp932: cannot find the source and object of: %s\n" % " ".join(args))
        return 2
    preprocessed = output + ".cp932.ii"
    flags = [a for a in rest if a != "-c"]
    rc = subprocess.call([compiler] + flags + ["-E", source, "-o", preprocessed])
    if rc != 0:
        return rc
    try:
        with open(preprocessed, encoding="utf-8", newline="") as f:
            text = f.read()
        with open(preprocessed, "w", encoding="utf-8", newline="") as f:
            f.write(convert(text))
        compile_flags = without_dependency_options(flags)
        return subprocess.call(launcher + [compiler] + compile_flags + [
            "-Wno-unused-command-line-argument", "-c", "-x", "c++-cpp-output", preprocessed, "-o", output])
    except (ValueError, UnicodeDecodeError) as e:
        sys.stderr.write("clang-cp932: %s: %s\n" % (source, e))
        return 1
    finally:
        if os.path.exists(preprocessed):
            os.remove(preprocessed)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
