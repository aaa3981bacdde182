// The resource library of the CAD program's stand-in: its strings only (DrovakStub.rzrc).
