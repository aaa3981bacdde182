#include <quenta/XsltPlatform.h>

#include "QuentaPlatform.h"

#include <xalanc/XalanTransformer/XalanTransformer.hpp>

namespace quenta {

void startXslt() {
    // A function-local static: thread-safe, once per process, never torn down at exit.
    static const bool started = [] {
        ensurePlatform();
        XALAN_CPP_NAMESPACE::XalanTransformer::initialize(XALAN_CPP_NAMESPACE::XalanMemMgrs::getDefaultXercesMemMgr());
        return true;
    }();
    (void)started;
}

}  // namespace quenta
