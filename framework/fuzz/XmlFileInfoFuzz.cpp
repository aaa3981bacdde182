// Fuzz target: the management-file information reader over a file and the DTD beside it (the
// input's second part, named FUZZ.DTD): through the document and as text, each on a reader of
// its own.
#include <garnox/XmlFileInfoReader.h>

#include <testkit/fuzzkit.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = rz::fuzz::folder("info");
    rz::fuzz::writeParts(dir, {"INDEX_D.XML", "FUZZ.DTD"}, data, size);
    const std::string path = dir + "/INDEX_D.XML";

    XMLFILE_INFO info;
    unsigned int mediaNo = 0;
    unsigned int mediaCount = 0;
    std::string guideline;
    {
        XmlFileInfoReader reader(path);
        reader.checkEncode();
        if (reader.getXmlFileInfo(info)) reader.getXmlInfo();
        reader.getMediaInfo(mediaNo, mediaCount);
        reader.getSpecBaseName(guideline);
    }
    {
        XmlFileInfoReader reader(path);
        reader.checkEncodeStream();
        reader.getXmlFileInfoStream(info);
        reader.getMediaInfoStream(mediaNo, mediaCount);
        reader.getSpecBaseNameStream(guideline);
    }
    return 0;
}
