// Drawings written by the model's tests: a header section of either form, feature comments with
// their parameters, and a file in a folder of the test's own.
#pragma once

#include <testkit/testkit.h>

#include <map>
#include <string>

namespace sxf_test {

inline std::string header(const std::string& mode, const std::string& author = "'\\X2\\8A2D8A08\\X0\\'") {
    return "ISO-10303-21;\r\nHEADER;\r\nFILE_DESCRIPTION(('SCADEC level2 " + mode +
           "'),'2;1');\r\nFILE_NAME('d','2024-05-01T10:00:00',(" + author +
           "),('Org'),'SCADEC_API_Ver3.30$$3.1','CADX','');\r\nFILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));\r\n"
           "ENDSEC;\r\nDATA;\r\n";
}

// One feature comment with `count` parameters, "'0'" except those given.
inline std::string feature(int id, const std::string& name, size_t count, const std::map<size_t, std::string>& given,
                           const char* tag = "SXF") {
    std::string params;
    for (size_t i = 0; i < count; ++i) {
        auto it = given.find(i);
        params += (i ? "," : "") + (it == given.end() ? std::string("'0'") : it->second);
    }
    return "/*" + std::string(tag) + "\r\n#" + std::to_string(id) + " = " + name + "(" + params + ")\r\n" + tag +
           "*/\r\n";
}

inline std::string write(const std::string& text, const std::string& name) {
    std::string path = rz::test::makeTempDir("sxf") + "/" + name;
    rz::test::writeFile(path, text);
    return path;
}

}  // namespace sxf_test
