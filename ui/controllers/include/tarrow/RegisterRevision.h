// The steps of adding a revised drawing to the register that need no window: the revision mark a
// discarded copy gets, the comment as the markup script may carry it, and the markup program's run
// on the discarded copy (the program "ExeName" of the checker's settings, a bare name in Brastel/,
// started with {program, "/si/bfo", script} and ended when it outlasts "MarkupTimeout" seconds,
// 120 without the key).
#pragma once

#include <string>
#include <vector>

namespace tarrow {

// Z to A, then 9 to 1: the order the marks are given out.
extern const char kRevisionMarks[];
// The first mark that neither the drawing's own revision nor one of its copies' starts with;
// empty when all 35 are taken. A first character that is no mark takes none.
std::string nextRevisionMark(const std::string& ownRevision, const std::vector<std::string>& copyRevisions);

// The comment on one script line: CR, LF and other control characters left out, "$" (which
// would open a variable of the script) as the full-width "＄". Double-byte aware.
std::string markupComment(const std::string& comment);
// Whether a text holds a control character (a script line would break on it).
bool holdsControlCharacter(const std::string& text);

// The seven script lines (without their line ends) for the file and the comment as given.
std::vector<std::string> disposeScript(const std::string& path, const std::string& comment);

// Runs the markup program on the file with the comment. Every failure is logged and answered
// false: a path with control characters (not handed over), an "ExeName" that is not a bare name,
// a program that does not start, one that had to be ended at the bound. The script goes again
// in every case.
bool runDisposeMarkup(const std::string& path, const std::string& comment);

}  // namespace tarrow
