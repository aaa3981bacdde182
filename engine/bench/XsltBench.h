// The output writer's benchmark of MoldoBench: an inspection list of 10,000 listed files and
// 10,000 check records built and written as XML, then turned into HTML by the shipped KENSA.XSL,
// against xsltproc on the same files.
#pragma once

#include <string>

namespace xslt_bench {

// MoldoBench xslt <empty folder>
int run(const std::string& folder);

}  // namespace xslt_bench
