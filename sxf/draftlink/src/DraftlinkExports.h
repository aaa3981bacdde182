// The ten entry points of Draftlink, which its users fetch by export ordinal (1 CHKSXF,
// 2 GETLAYER, 3 GETBASELAYER, 4 CHKLAYER, 5 CHKSXF_EX, 6 SXFFUNC, 7 GETUNZIPSXF,
// 8 CLEARUNZIPSXF, 9 CHKLAYER_EX, 10 CHKSXF_LAYER). Reading entry points answer 0 success,
// 1 (layer checks) the layer names could not be copied, 2 not a readable SXF drawing, 5 the
// drawing could not be opened or read to its end, 6 an exception, 7 a zipped drawing could not be
// unpacked. Nothing is thrown across this boundary. Every call works on its own reader: calls may
// overlap.
#pragma once

#include <win32/module.h>

#include <cstdint>
#include <string>
#include <vector>

#define DRAFTLINK_EXPORT extern "C" RZ_EXPORT

DRAFTLINK_EXPORT int CHKSXF(std::string path, std::string* version, std::string* attributeFile, int32_t* rasterCount,
                            std::vector<std::string>* rasterNames, std::vector<bool>* rasterExists,
                            std::vector<int>* rasterKinds);

DRAFTLINK_EXPORT int GETLAYER(std::string path, int32_t* layerCount, std::vector<std::string>* layerNames);

DRAFTLINK_EXPORT int GETBASELAYER(std::string templatePath, int32_t* nameCount, std::vector<std::string>* names,
                                  std::vector<std::string>* comments);

DRAFTLINK_EXPORT int CHKLAYER(std::string path, int32_t* layerCount, int32_t* unmatchedCount,
                              std::vector<std::string> templatePaths, std::vector<std::string>* layerNames,
                              std::vector<std::string>* comments, std::vector<bool>* matched);

DRAFTLINK_EXPORT int CHKSXF_EX(std::string path, std::string* version, std::string* attributeFile,
                               int32_t* rasterCount, std::vector<std::string>* rasterNames,
                               std::vector<bool>* rasterExists, std::vector<int>* rasterKinds,
                               std::vector<std::string>* summary, std::vector<std::string>* attributes,
                               std::vector<std::string>* texts, std::vector<std::string>* characters);

DRAFTLINK_EXPORT bool SXFFUNC(const char* requestFile, const char* answerFile);

DRAFTLINK_EXPORT bool GETUNZIPSXF(std::string* path, std::string* folder);

DRAFTLINK_EXPORT bool CLEARUNZIPSXF(const char* folder);

DRAFTLINK_EXPORT int CHKLAYER_EX(std::string path, int32_t* layerCount, int32_t* unmatchedCount,
                                 std::vector<std::string> templatePaths, std::vector<std::string>* layerNames,
                                 std::vector<std::string>* comments, std::vector<bool>* matched, int32_t nameMode);

DRAFTLINK_EXPORT int CHKSXF_LAYER(std::string path, std::string* version, std::string* attributeFile,
                                  bool* attributeFileLoaded, int32_t* rasterCount,
                                  std::vector<std::string>* rasterNames, std::vector<bool>* rasterExists,
                                  std::vector<int>* rasterKinds, std::vector<std::string>* summary,
                                  std::vector<std::string>* attributes, std::vector<std::string> sheetSizeTable,
                                  int32_t* sheetSizeNotListed, std::vector<std::string> codeRangeTable,
                                  std::vector<std::string>* texts, std::vector<std::string>* characters,
                                  int32_t* layerCount, int32_t* unmatchedCount,
                                  std::vector<std::string> templatePaths, std::vector<std::string>* layerNames,
                                  std::vector<std::string>* comments, std::vector<bool>* matched,
                                  int32_t nameMode);
