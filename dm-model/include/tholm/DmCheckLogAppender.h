// Keeps the check reports of the ordering-documents work, numbered per check type ("NO") from
// the counters "ファイル構成", "XML構成", "XML要素内容" and "ファイル内容" in the Dm work area's
// settings record (manager 17). Without manager 17 or its work area the report is not kept and
// the append throws (BrumeException).
#pragma once

#include <garnox/CheckLogAppender.h>

class DmCheckLogAppender : public CheckLogAppender {
public:
    explicit DmCheckLogAppender(const std::string& name);
    ~DmCheckLogAppender() override;

protected:
    Properties* counterProperties() override;
};
