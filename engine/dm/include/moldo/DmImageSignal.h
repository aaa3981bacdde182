// What the ordering documents' image jobs (the reading and the making of a medium) tell their
// dialog through the worker thread: the code of each notify, stepNotify and setProgress. The
// dialog answers MediumRequest and FileRequest with what the user chose.
#pragma once

struct DmImageSignal {
    enum Code : unsigned int {
        Done = 2,  // the job ended: the medium is read or written
        Failed = 3,  // the job failed; the operator's failure says why
        MediumRequest = 1125,  // another medium is wanted (a MediaInfo: its message and path)
        ProgressText = 1127,  // a progress line (a DmProgressText)
        Suspended = 1128,  // a step failed: Cancel can no longer stop anything
        Cancelled = 1130,  // stopped on the user's cancel
        InternalCancel = 1131,  // stopped by the job itself
        ItemRange = 1138,  // the progress bar's range (an int)
        ItemStep = 1139,  // one step of the progress bar
        NewMedium = 1140,  // the progress bar back at its start for the next medium
        MediumDone = 1142,  // the progress bar full
        FileRequest = 1143,  // a file the medium needs is not there (the answer: an unsigned int)
    };
};
