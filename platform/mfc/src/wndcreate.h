// Windows made by someone else's creation call (a dialog from its template, a property sheet)
// still meet their object from their first message: the object is attached when the next window
// of this thread is created.
#pragma once

class CWnd;

namespace rz::afx {
void hookWindowCreate(CWnd* pWnd);
// Forgets an object whose window was not created.
void unhookWindowCreate();
}  // namespace rz::afx
