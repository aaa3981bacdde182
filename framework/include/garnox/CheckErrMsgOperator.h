// The check-error message master read through the common layout: the target is the check
// category (one of the CDM_* texts), the condition the message number as decimal text and the
// datum the message text. Read-only.
#pragma once

#include <garnox/CommonMasterOperator.h>

#include <string>

class CheckErrMsgOperator : public CommonMasterOperator {
public:
    static const char* const CDM_COMMON;
    static const char* const CDM_OVERLAP;
    static const char* const CDM_EXIST;
    static const char* const CDM_FORMAT;
    static const char* const CDM_NAMING;
    static const char* const CDM_FIXED;
    static const char* const CDM_NUMSTRING;
    static const char* const CDM_NUMRANGE;
    static const char* const CDM_COMPARE;
    static const char* const CDM_LOCATION;
    static const char* const CDM_CADLOCATION;
    static const char* const CDM_CADNAMING;
    static const char* const CDM_SURVEY;
    static const char* const CDM_BEDFILE;
    static const char* const CDM_STLIST;
    static const char* const CDM_TSFILE;
    static const char* const CDM_DRAFILE;
    static const char* const CDM_DOUROFILE;
    static const char* const CDM_ORGFILE;
    static const char* const CDM_PDFFILE;
    static const char* const CDM_EXIFFILE;
    static const char* const CDM_RELATION;
    static const char* const CDM_FILECOMPARE;
    static const char* const CDM_FILENAMINGCOMPARE;
    static const char* const CDM_REGISTER_FILENUM;
    static const char* const CDM_DRAW_DATA;
    static const char* const CDM_IDOKEIDO;
    static const char* const CDM_PAIRINPUT;
    static const char* const CDM_XSL;

    explicit CheckErrMsgOperator(IMaster* master);
    CheckErrMsgOperator(const CheckErrMsgOperator& other);
    ~CheckErrMsgOperator() override;

    // The message text of the first record for the category and message number; empty when
    // there is none or anything fails. Never throws.
    virtual std::string getErrMessage(std::string category, std::string number);
};
