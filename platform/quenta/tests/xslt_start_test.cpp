// The XSLT processor's start: repeated starts are harmless and a transformation works after them.
#include <quenta/XsltPlatform.h>

#include <testkit/testkit.h>

#include <xalanc/XSLT/XSLTInputSource.hpp>
#include <xalanc/XSLT/XSLTResultTarget.hpp>
#include <xalanc/XalanTransformer/XalanTransformer.hpp>

#include <sstream>
#include <thread>
#include <vector>

TEST(QuentaXslt, StartsOnceHoweverOftenAndFromWhicheverThread) {
    std::vector<std::thread> starters;
    for (int i = 0; i < 4; ++i) starters.emplace_back([] { quenta::startXslt(); });
    for (std::thread& starter : starters) starter.join();
    quenta::startXslt();

    std::istringstream source("<?xml version=\"1.0\"?>\n<a>x</a>\n");
    std::istringstream style(
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:output method=\"text\"/><xsl:template match=\"/\"><xsl:value-of select=\"a\"/>!</xsl:template>"
        "</xsl:stylesheet>");
    std::ostringstream result;
    XALAN_CPP_NAMESPACE::XalanTransformer transformer;
    XALAN_CPP_NAMESPACE::XSLTResultTarget target(result);
    ASSERT_EQ(transformer.transform(XALAN_CPP_NAMESPACE::XSLTInputSource(source),
                                    XALAN_CPP_NAMESPACE::XSLTInputSource(style), target),
              0)
        << transformer.getLastError();
    EXPECT_EQ(result.str(), "x!");
}
