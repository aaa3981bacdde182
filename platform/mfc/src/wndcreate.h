// Windows made by someone else's creation call (a dialog from its template, a property sheet)
// still meet their object from their first message: the object is attached when the next window
// of this thread is created.
#pragma once

class CWnd;

namespace rz::afx {
void hookWindowCreate(CWnd* pWnd);
// Forgets an object whose window was not created.
void unhookWindowCreate();
// The class of a window made without a class name (plain windows, frames, views, control hosts):
// it takes double clicks, as the framework's own window class does.
const char* defaultWindowClass();
}  // namespace rz::afx
