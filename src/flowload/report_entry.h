#pragma once

#include <string>

namespace talmerion::flowload {

// What an entry of the error report is about, and the values that go with it.
enum class REPORT_CODE {
  InvalidProcessNumber = 0,      // reference
  InvalidStoreReference = 1,     // reference
  FlowJoinsStores = 2,           // source, target, flow
  InconsistentFlow = 3,          // source, target, flow; EarlierFlowUse follows it
  NotTopLevelProcess = 4,        // reference
  CyclicProcess = 5,             // reference
  InvalidFlowName = 6,           // flow
  InvalidExternalName = 7,       // name
  MissingNameOrNumber = 8,       // whichever is there
  InvalidStoreName = 9,          // name, reference
  DuplicateFlowName = 10,        // flow, picture
  InconsistentProcessName = 11,  // name, reference, name in use, picture that uses it
  DescriptionLost = 12,
  EntityAssociationLost = 13,  // store reference
  FunctionAssociationLost = 14,
  EventAssociationLost = 15,
  EarlierFlowUse = 16,          // source, target, picture
  UnconnectedObject = 17,       // reference or name
  DuplicateProcessNumber = 18,  // reference
  InconsistentStore = 19,       // reference, name, the other store's reference and name
  FlowAtExpansionBox = 20,      // flow
  UnusedPicture = 21,
  FlowOffPicture = 22,  // source, target, flow
  TooManyFlows = 23,
  TooManyObjects = 24,

  // Damaged files: what is wrong, the file, the line, and the most characters that fit.
  PictureEndsEarly = 25,
  InvalidPictureId = 26,
  FieldTooLong = 27,
  ValueTooLong = 28,
  UnreadablePicture = 29,
};

struct ReportEntry {
  REPORT_CODE code{};
  std::string value1{};
  std::string value2{};
  std::string value3{};
  std::string value4{};
};

}  // namespace talmerion::flowload
