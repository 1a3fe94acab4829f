/*
 * Decides whether one picture may be stored, by testing it against its own rules and against what
 * the temporary set already holds. Objects are checked first, then flows, and last the objects
 * that no flow has touched. Names are normalised along the way, so later comparisons see the
 * stored form. A failure is reported and remembered but does not end the run; only a flow that
 * lacks an object at one end is fatal.
 */
#include "flowload/picture_checks.h"

#include <span>

#include "flowload/numbering.h"
#include "flowload/picture_text.h"
#include "services/picture_names.h"
#include "services/transaction.h"

namespace talmerion::flowload {
namespace {

using enum ObjectType;
using enum REPORT_CODE;

constexpr int CORRUPT_PICTURE = 14;

// A flow that ends at a process may end at one of its parts on a lower picture.
bool FLO_SAME_END(const FlowEnd& one, const FlowEnd& other) {
  if (one.type != other.type) return false;
  if (one.key == other.key) return true;
  // Asked in both directions, because either picture may be the more detailed one: 3 and 3.2 count
  // as the same end, but 3.1 and 3.2 do not, since neither contains the other.
  return one.type == Process && (UT_PROCESS_DESCENT(one.key, other.key) != Descent::None ||
                                 UT_PROCESS_DESCENT(other.key, one.key) != Descent::None);
}

bool FLO_SAME_ENDS(const FlowEnds& earlier, const FlowEnds& now, bool bidirectional) {
  const auto match = [&](const FlowEnd& source, const FlowEnd& target) {
    return FLO_SAME_END(earlier.source, source) && FLO_SAME_END(earlier.target, target);
  };
  // Both ends must agree in the same direction. The swapped reading is tried only if the flow
  // being checked now is bidirectional.
  return match(now.source, now.target) || (bidirectional && match(now.target, now.source));
}

// On an expansion, a flow between processes must touch a part of the process that is expanded.
bool FLO_END_ON_PICTURE(const FlowEnds& ends, std::string_view processNumber) {
  if (processNumber == TOP_PROCESS) return true;
  // One process end is enough to bring the rule into force. On the picture of 3, a flow from 3.1
  // to 5 passes, one from 4 to 5 fails, and so does one from 3.1.2 to 5, because only direct
  // children count as parts.
  if (ends.source.type != Process && ends.target.type != Process) return true;
  const auto isPart = [&](const FlowEnd& end) {
    return end.type == Process && UT_PROCESS_DESCENT(processNumber, end.key) == Descent::Child;
  };
  return isPart(ends.source) || isPart(ends.target);
}

// Puts a name in its stored form; whether it is valid.
bool normalise(std::string& name) {
  NormalisedName normalised = UT_NORMALISE_NAME(name);
  // The text is replaced even when it is invalid, so the failure report shows the normalised name.
  name = std::move(normalised.text);
  return normalised.valid;
}

// The entries of a table that stand before one of them.
template <class Entry>
std::span<const Entry> before(const Entry& entry, const std::vector<Entry>& table) {
  // The span ends at the entry's own address, so the entry must be a reference into this very
  // table and not a copy.
  return {table.data(), &entry};
}

class PictureCheck {
 public:
  PictureCheck(std::string_view processNumber, DFD_PICTURE& picture, TemporarySet& set,
               const ReportFailure& report)
      : number_(processNumber), picture_(picture), set_(set), report_(report) {}

  bool passes() {
    for (OBJECT_ENTRY& object : picture_.objects) checkObject(object);
    for (FLOW_ENTRY& flow : picture_.flows) checkFlow(flow);
    // This has to follow the flow loop, which is what sets the connected flags.
    for (const OBJECT_ENTRY& object : picture_.objects) {
      if (object.connected || object.type == ExpansionBox) continue;
      fail({UnconnectedObject, object.reference.empty() ? object.nameLine1 : object.reference});
    }
    return ok_;
  }

 private:
  void checkObject(OBJECT_ENTRY& object) {
    if (object.type == Process) checkProcess(object);
    if (object.type == DataStore) checkDataStore(object);
    if (object.type == External) checkExternal(object);
  }

  void checkProcess(const OBJECT_ENTRY& process) {
    const std::string name = fullName(process);
    const std::string& reference = process.reference;
    if (name.empty() || reference.empty()) {
      // Reports whichever of the two is present, so that the user can find the process.
      fail({MissingNameOrNumber, name.empty() ? reference : name});
    }
    if (reference.empty()) return;

    if (!UT_CHECK_PROCESS_NUMBER(reference)) {
      fail({InvalidProcessNumber, reference});
    } else if (UT_PROCESS_DESCENT(reference, number_) != Descent::None) {
      // The picture draws the process that it expands, or one above it, such as 3 on the picture
      // of 3.1.
      fail({CyclicProcess, reference});
    }
    if (number_ == TOP_PROCESS && !UT_TOP_LEVEL_NUMBER(reference)) {
      fail({NotTopLevelProcess, reference});
    }
    // The set is asked only while nothing in the picture has failed; an earlier failure, even of
    // another object, skips this comparison.
    if (const auto use = ok_ ? set_.HLF_CHECK_PROCESS_NAME(reference, name) : std::nullopt) {
      fail({InconsistentProcessName, name, reference, use->name, use->picture});
    }
    // Each earlier match is reported separately, so three processes numbered 4 give three reports:
    // none for the first, one for the second and two for the third.
    for (const OBJECT_ENTRY& earlier : before(process, picture_.objects)) {
      if (earlier.reference == reference) fail({DuplicateProcessNumber, reference});
    }
  }

  void checkDataStore(OBJECT_ENTRY& store) {
    if (!UT_CHECK_STORE_REFERENCE(store.reference)) fail({InvalidStoreReference, store.reference});
    if (!normalise(store.nameLine1)) {
      fail({InvalidStoreName, store.nameLine1, store.reference});
    } else if (const std::optional<StoreKeys> other = storeAtOddsWith(store)) {
      fail({InconsistentStore, store.reference, store.nameLine1, other->reference, other->name});
    }
  }

  // A store of the set, or else of this picture, that shares only its name or only its reference.
  std::optional<StoreKeys> storeAtOddsWith(const OBJECT_ENTRY& store) {
    // A conflict with the set takes precedence; the picture's own stores are searched only if
    // there is none.
    std::optional<StoreKeys> other = set_.HLF_CHECK_DATA_STORE({store.reference, store.nameLine1});
    if (other) return other;
    for (const OBJECT_ENTRY& earlier : before(store, picture_.objects)) {
      // True when exactly one of the two agrees. D1 ORDERS drawn twice is one store and passes,
      // while D1 ORDERS beside D1 CLIENTS is at odds. With several conflicts, the last one found
      // is returned.
      if (earlier.type == DataStore &&
          (earlier.reference == store.reference) != (earlier.nameLine1 == store.nameLine1)) {
        other = {earlier.reference, earlier.nameLine1};
      }
    }
    return other;
  }

  void checkExternal(const OBJECT_ENTRY& external) {
    std::string name = fullName(external);
    if (!normalise(name)) fail({InvalidExternalName, name});
  }

  void checkFlow(FLOW_ENTRY& flow) {
    if (!flow.source || !flow.target) {
      // The lines below dereference both places, so they rely on this call not returning.
      FM_FATAL_ERROR(CORRUPT_PICTURE, 0, "DFD picture is corrupt in process " + number_);
    }
    OBJECT_ENTRY& source = picture_.objects.at(*flow.source);
    OBJECT_ENTRY& target = picture_.objects.at(*flow.target);
    // Set before the other checks, so a flow that fails them still counts as connecting its
    // objects and causes no further reports about them.
    source.connected = target.connected = true;

    if (!normalise(flow.name)) fail({InvalidFlowName, flow.name});
    // Earlier flows have already been normalised by their own turn, so spellings that differ only
    // in case meet here as duplicates.
    for (const FLOW_ENTRY& earlier : before(flow, picture_.flows)) {
      if (earlier.name == flow.name) fail({DuplicateFlowName, flow.name, number_});
    }
    if (source.type == ExpansionBox || target.type == ExpansionBox) {
      fail({FlowAtExpansionBox, flow.name});
    }
    if (source.type == DataStore && target.type == DataStore) {
      fail({FlowJoinsStores, source.nameLine1, target.nameLine1, flow.name});
    }
    checkFlowEnds(flow,
                  {{source.type, FL_OBJECT_KEY(source)}, {target.type, FL_OBJECT_KEY(target)}});
  }

  void checkFlowEnds(const FLOW_ENTRY& flow, const FlowEnds& ends) {
    const std::optional<FlowUse> use = set_.HLF_FLOW_LAST_USE(flow.name);
    if (use && !FLO_SAME_ENDS(use->ends, ends, flow.bidirectional)) {
      fail({InconsistentFlow, ends.source.key, ends.target.key, flow.name});
      // A second entry for the same failure: the one above gives the ends drawn now, this one the
      // ends in the set and the picture they come from.
      fail({EarlierFlowUse, use->ends.source.key, use->ends.target.key, use->picture});
    }
    if (!FLO_END_ON_PICTURE(ends, number_)) {
      fail({FlowOffPicture, ends.source.key, ends.target.key, flow.name});
    }
  }

  void fail(const ReportEntry& entry) {
    ok_ = false;
    report_(entry);
  }

  std::string number_;
  DFD_PICTURE& picture_;
  TemporarySet& set_;
  // Kept by reference, so the caller's function must outlive this object, which lives only for the
  // call in FL_CHECK_PICTURE.
  const ReportFailure& report_;
  bool ok_ = true;
};

}  // namespace

bool FL_CHECK_PICTURE(std::string_view processNumber, DFD_PICTURE& picture, TemporarySet& set,
                      const ReportFailure& report) {
  return PictureCheck(processNumber, picture, set, report).passes();
}

}  // namespace talmerion::flowload
