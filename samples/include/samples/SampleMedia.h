// Sample delivery media written from a table: management files built from element rows in the
// order their DTD gives, each with its DTD (as the master has it, or altered) beside it, and other
// files, all through the tests' medium writer (CP932, CRLF). The same table lists the findings
// that a check of the media must raise.
//
// A table is UTF-8 text, one row per line, fields separated by tabs; blank lines and lines that
// start with '#' are skipped. Paths on a medium and in the master are relative ('/' or '\'); an
// absolute path or a ".." component is refused. A row that cannot be read or placed is an error
// naming its line.
//
// Management files. Every medium carries the index file, INDEX_D.XML unless an `index` row names
// the construction index INDEX_C.XML; `manage` starts another one.
// `element`, `dtd`, `form` and `stylesheet` rows go to the management file started last on the
// current medium (the index file until a `manage` row). Each file is built from its DTD: elements
// in the order the DTD gives, the fixed attributes it declares, CP932, CRLF.
//   edition  <key> [<DTD file name>]  the index file's master folder DOBOKU/INDEX/<key>/, once;
//                                     its one DTD, or the one named
//   index    construction             the index file is INDEX_C.XML of the master folder
//                                     DOBOKU/KOUJI/<key>/ (a construction medium, and the ordering
//                                     documents made from one); once, before any medium or finding row
//   manage   <medium path> <master folder> [<DTD file name>]
//                                     another management file, from the master folder's (relative
//                                     to the master) one DTD or the one named; its DTD goes beside it
//   element  <path> [<value>]         a value of the file; the path runs below the root, "/"
//                                     between elements, "[n]" (1 to 99999) picks a repeated one
//   dtd      published | altered <declaration>
//                                     altered: the declaration replaces the DTD's declaration of the
//                                     same element in the DTD written beside the file (the file is
//                                     still built from the master's)
//   form     published                the outward form of contractors' tools: encoding spelled
//                                     "shift_jis", empty elements as start and end tag. Without it
//                                     "Shift_JIS" and "<x/>". Both indent with two blanks, end
//                                     lines with CRLF.
//   stylesheet <name>                 an <?xml-stylesheet?> instruction naming it in the file, and
//                                     the master folder's XSL of that name copied beside the file
// Other entries of the current medium:
//   file     <path> <size>            a file of that many bytes
//   text     <path> [<text>]          a file holding the text as written in the table (CP932), with
//                                     no line end added
//   folder   <path>                   an empty folder
//   pdf      <path> <pages>           a PDF of that many A4 pages (1 to 99), each with a heading,
//                                     a line of words, a frame of lines and a picture
//   jpeg     <path>                   a photograph-like JPEG of 640 x 480 pixels at 96 dpi
//   copy     <medium path> <master path>   a file of the master copied as it is
//   sxf      <path> <version> [SAF] [raster <name>]… [layer <name>]…
//                                     an SXF drawing, of the AP202 form for ".P21" and of the
//                                     feature-comment form for ".SFC", stating the version (2.0,
//                                     3.0, 3.1); with SAF it refers to its attribute file, written
//                                     beside it as <stem>.SAF, whose one figure has the first raster
//                                     as its image (a further raster reference to Draftlink); each
//                                     raster is a raster file it refers to (the file itself is
//                                     another row), each layer a layer holding one line. Draftlink
//                                     and the medium reader read these references.
// Media:
//   medium   <n>                      the rows that follow go to medium n (1 to 99, at most one
//                                     more than the highest before). Medium n's index file starts
//                                     from medium 1's as the rows before the first `medium n` row
//                                     left it (its values, DTD, form, stylesheet); its own
//                                     `element` rows change or add values (メディア番号 2, …).
//                                     A table with a `medium` row writes medium n into DISK<n> below
//                                     the folder given; a table without one writes its one medium
//                                     into that folder itself. RorozReadCheck takes the media in
//                                     order: RorozReadCheck DISK1 DISK2 …
// Findings, compared with the check results as (ファイル名, 評価, 項目名, 要素内容, メッセージ):
//   finding  <category> <number> <arguments> <evaluation> <item> <content> [<file name>]
//     message    the error-message master's text of that category and number, each conversion
//                (%s, %d, …) taking the next argument as written; arguments are separated by '|'
//                (none when empty). Category "=": <number> is the message itself, literally, and
//                <arguments> stays empty.
//     file name  the ファイル名 the finding names (empty when the column is given empty); a row
//                without the column names the management file it follows (INDEX_D.XML before any
//                `manage` row of its medium, INDEX_C.XML after an `index` row).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace moldo_test {
class MediaWriter;
}

namespace roroz_samples {

// What a check of the media must report (program text, CP932).
struct Finding {
    std::string file;
    std::string category;
    std::string number;  // category "=": the message itself
    std::vector<std::string> arguments;
    std::string evaluation;
    std::string item;
    std::string content;

    bool literal() const { return category == "="; }
    // The message as the check writes it, from the master text of the category and number (not
    // used for a literal one). False when the text's conversions and the arguments differ in count.
    bool message(const std::string& masterText, std::string& out) const;
};

class SampleMedia {
public:
    // Reads a table (UTF-8). False, with error() naming the line, for a row it cannot take.
    bool readTable(const std::string& utf8);
    // Writes the media below `folder` (program path) from the files of `masterFolder` (the
    // product's master). False, with error() naming the line, for a row it cannot place.
    bool write(const std::string& masterFolder, const std::string& folder);
    // The folder of each medium that write() makes for `folder`, medium 1 first.
    std::vector<std::string> mediumFolders(const std::string& folder) const;

    const std::string& edition() const { return m_edition; }
    // The name of medium 1's index DTD (as the index file names it); empty before write().
    const std::string& dtdName() const { return m_dtdName; }
    const std::vector<Finding>& findings() const { return m_findings; }
    // UTF-8.
    const std::string& error() const { return m_error; }

private:
    struct Row {
        unsigned int line = 0;
        std::string path;
        std::string value;
    };
    struct ManagedFile {
        unsigned int line = 0;  // its manage row; 0 for the index file
        std::string path;       // on the medium
        std::string folder;     // the master folder; empty for the index file: the edition's
        std::string dtdName;    // empty: the folder's one DTD
        std::vector<Row> elements;
        bool altered = false;
        Row alteration;
        bool published = false;
        Row stylesheet;  // value empty: none
    };
    struct Entry {
        enum Kind { Sized, Text, Folder, Copy, Pdf, Jpeg };
        Kind kind = Sized;
        unsigned int line = 0;
        std::string path;
        std::string value;  // Text: the text; Copy: the master path
        std::uint64_t size = 0;  // Sized: bytes; Pdf: pages
    };
    struct Medium {
        std::vector<ManagedFile> files;  // the index file first
        std::vector<Entry> entries;
        std::map<std::string, unsigned int> claimed;  // upper-cased path: the row that placed it
    };
    // Files written beside management files (DTD, XSL): upper-cased path, content and row.
    typedef std::map<std::string, std::pair<std::string, unsigned int>> Beside;

    bool fail(unsigned int line, const std::string& message);
    bool readRow(unsigned int line, const std::vector<std::string>& fields);
    // The drawing (and its attribute file) of an sxf row as text entries of the current medium.
    bool readDrawing(unsigned int line, const std::vector<std::string>& fields);
    bool claim(unsigned int line, const std::string& path);
    bool buildFile(const std::string& dtd, const ManagedFile& file, const std::string& dtdName, std::string& xml);
    bool alterDtd(std::string& dtd, const Row& alteration);
    bool writeManaged(const std::string& masterFolder, const Medium& medium, const ManagedFile& file,
                      moldo_test::MediaWriter& writer, Beside& beside);
    bool putBeside(const Medium& medium, unsigned int line, const std::string& path, const std::string& content,
                   moldo_test::MediaWriter& writer, Beside& beside);

    std::string m_edition;
    std::string m_editionDtd;
    unsigned int m_editionLine = 0;
    bool m_construction = false;  // an index row: INDEX_C.XML
    bool m_disks = false;  // a medium row: each medium in DISK<n>
    std::vector<Medium> m_media;
    unsigned int m_medium = 0;  // while reading: the current medium (index) and its file
    size_t m_file = 0;
    std::vector<Finding> m_findings;
    std::string m_dtdName;
    std::string m_error;
};

}  // namespace roroz_samples
