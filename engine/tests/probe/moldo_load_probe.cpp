// Loads the engine library into a process of its own, transforms a two-line document with the
// XSLT processor directly (which works only when the library's load started it), and frees the
// library again. Each step is written to the standard error, beside the library's trace lines.
//     MoldoLoadProbe <path of the engine library>
#include <win32/module.h>

#include <xalanc/XSLT/XSLTInputSource.hpp>
#include <xalanc/XSLT/XSLTResultTarget.hpp>
#include <xalanc/XalanTransformer/XalanTransformer.hpp>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

std::string transformTwoLines() {
    std::istringstream source("<?xml version=\"1.0\"?>\n<line>first</line>\n");
    std::istringstream style(
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:output method=\"text\"/><xsl:template match=\"/\">[<xsl:value-of select=\"line\"/>]</xsl:template>"
        "</xsl:stylesheet>");
    std::ostringstream result;
    XALAN_CPP_NAMESPACE::XalanTransformer transformer;
    XALAN_CPP_NAMESPACE::XSLTResultTarget target(result);
    const int status = transformer.transform(XALAN_CPP_NAMESPACE::XSLTInputSource(source),
                                             XALAN_CPP_NAMESPACE::XSLTInputSource(style), target);
    return status == 0 ? result.str() : std::string("failed: ") + transformer.getLastError();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    HMODULE engine = LoadLibrary(argv[1]);
    if (engine == nullptr) return 3;
    std::fprintf(stderr, "transformed %s\n", transformTwoLines().c_str());
    if (!FreeLibrary(engine)) return 4;
    std::fprintf(stderr, "freed\n");
    return 0;
}
