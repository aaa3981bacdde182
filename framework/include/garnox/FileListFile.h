// The file list DFILELIST.CSV: one CRLF line per work-area object (path, object id, kind and
// medium number separated by tabs), written in list order and read back into the work-area
// manager's list; paths of a work area that was moved ("OldWorkPath") are translated into the
// current work folder. Messages: "ファイルリスト保存に失敗しました。", "ファイルリスト取得に失敗しました。".
#pragma once

#include <cstddef>

class WorkAreaManager;

class FileListFile {
public:
    static const char* const FILE_NAME;  // "DFILELIST.CSV"
    // The longest line read or written, its line end excluded: a path as long as the system
    // allows and the three numbers.
    static const size_t MAX_LINE = 4096 + 3 + 10 + 11 + 10;

    explicit FileListFile(WorkAreaManager& workArea);

    // The whole file is replaced at once; false (the former file kept) when it cannot be, or
    // when an entry's line would be too long to be read back.
    bool saveFileList();
    // Replaces the manager's list. Lines without exactly four fields are passed over; a line
    // longer than MAX_LINE fails the whole load, which leaves the list empty.
    bool loadFileList();

private:
    WorkAreaManager& m_workArea;
};
