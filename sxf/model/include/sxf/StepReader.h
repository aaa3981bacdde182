// Streaming reader of an ISO 10303-21 clear-text exchange structure: the first line, the header
// section and then the data section one instance at a time, so a drawing of any size is read
// through a fixed buffer. Two forms of the data section:
//  - Ap202: instances "#n=NAME(...);" and complex instances "#n=(A(...)B(...));"; comments are
//    passed over. Strings are '...' with '' for a quote and the directives \\, \X\hh, \X2\...\X0\,
//    \X4\...\X0\, \S\c and \P?\ (Latin-1 characters and UCS texts become CP932 through the
//    platform's conversion); bytes of raw CP932 texts are kept, a double-byte character whole.
//  - FeatureComment: the instances stand in comments "/*SXF ... SXF*/" (also "/*SXF3 ... SXF3*/"
//    and other tags), one each, without ';'. Strings are '...' or \'...\', both holding raw CP932
//    bytes; a \'...\' text ends at \' followed by ',' or ')' (blanks allowed between). Other
//    comments and instances outside feature comments are passed over.
// The header section is read with the Ap202 rules in both forms.
//
// An instance that does not parse (lists nested deeper than the limit among them) is passed over
// and reading goes on, by the same rule as an instance the caller drops unread: outside feature
// comments to its ';' (strings and comments passed over whole), inside one to the first "*/",
// which ends the comment even inside a string. A string or comment left open at the end of the
// file, a file that ends inside the data section or an ENDSEC without its ';' break the reading
// off: what was read stays with the caller.
#pragma once

#include <sxf/StepValue.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sxf {

enum class StepForm { Ap202, FeatureComment };

class StepReader {
public:
    static constexpr size_t kDefaultMaxDepth = 64;

    StepReader(StepForm form, size_t maxDepth = kDefaultMaxDepth);
    ~StepReader();
    StepReader(const StepReader&) = delete;
    StepReader& operator=(const StepReader&) = delete;

    // Opens the file (program path); false when it cannot be opened.
    bool open(const std::string& path);

    // Reads "ISO-10303-21;" and the header section up to "DATA;". False (with a message) when the
    // file does not begin that way or breaks off before its data section.
    bool readHeader(std::vector<StepInstance>& header);

    // Decides, by its upper-cased name, whether the parameters of a simple instance or of one
    // part of a complex instance (`complex`) are read (Read) or passed over unread (Skip), or
    // whether the whole instance is of no interest (Drop: the rest of it is passed over at once
    // and it is not handed out).
    // ReadSparse reads the parameters, but its lists of references keep only the references that
    // `keep` keeps: a drawing's sheet may list a million items of which a few are wanted.
    enum class Want { Skip, Read, Drop, ReadSparse };
    using Wanted = std::function<Want(const std::string& name, bool complex)>;
    using Keep = std::function<bool(const std::string& part, int64_t instance, int64_t reference)>;

    enum class Result { Instance, End, Broken };
    // The next instance of the data section that has at least one wanted part. End at "ENDSEC;";
    // Broken when the file breaks off (see above).
    Result next(StepInstance& instance, const Wanted& wanted, const Keep& keep = Keep());

    // What broke the reading off, or why the header was refused; empty otherwise.
    const std::string& message() const { return message_; }
    // Instances passed over because they did not parse.
    size_t skipped() const { return skipped_; }

private:
    class Lexer;
    std::unique_ptr<Lexer> lexer_;
    StepForm form_;
    std::string message_;
    size_t skipped_ = 0;
};

}  // namespace sxf
