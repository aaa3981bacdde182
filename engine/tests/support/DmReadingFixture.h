// What the ordering-documents reading tests share: load-map records and index files of the mini
// guideline's ordering-documents class, and the engine fixture with the Dm managers of the product
// (hierarchy 15, objects 16, work area 17, logging 18 and the real schema manager 19), initialised.
#pragma once

#include "CaptureAppender.h"
#include "MiniGuideline.h"

#include <garnox/SPEC_INFO.h>

#include <memory>
#include <string>
#include <vector>

class DmHierarchyManager;
class DmImageOperator;
class DmLoggingManager;
class DmObjectManager;
class DmSchemaMasterManagerImpl;
class DmWorkAreaManager;

namespace moldo_test {

extern const char* const kDmClass;  // "発注/試験/小型"
extern const char* const kDmKey;    // "DM-T01"

// A load-map record of the ordering-documents class for the file in the folder.
SPEC_INFO dmSpec(const std::string& fileName, const std::string& folder);
// An index file of the ordering documents naming its medium and the number of media (CP932).
std::string dmIndexText(unsigned int medium, unsigned int count);

class DmEngineFixture : public EngineFixture {
protected:
    void SetUp() override;

    DmHierarchyManager* dmHierarchy = nullptr;
    DmObjectManager* dmObjects = nullptr;
    DmWorkAreaManager* dmWorkArea = nullptr;
    DmLoggingManager* dmLogging = nullptr;
    DmSchemaMasterManagerImpl* dmSchemas = nullptr;
};

// A reading of the ordering documents on two media: the medium-information manager, the check
// and reading-log records captured, a work folder, the load-map records of the register in ORDER
// and of the index; `run` reads the first medium's ORDER folder and answers the request for
// medium 2 with the second medium's index, and gives the job's result.
class DmTwoMediaFixture : public DmEngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    int run(const std::string& first, const std::string& second);

    std::vector<CapturedEvent> checks;
    std::vector<CapturedEvent> lines;
    std::string work;
    SPEC_INFO active;
    SPEC_INFO create;
    SPEC_INFO index;
    std::unique_ptr<DmImageOperator> driver;
};

}  // namespace moldo_test
