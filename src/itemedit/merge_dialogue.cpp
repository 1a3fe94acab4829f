/*
 * Asks for two names on one form, checks them against the database and, once the user agrees, has
 * the first merged into the second. Each round has its own Merge object, which holds the typed
 * names and the field with the cursor. Its ask must have returned true before confirmAndCarryOut
 * is called, since the change itself relies on both names having been checked.
 */
#include "itemedit/merge_dialogue.h"

#include "itemedit/inventory.h"
#include "itemedit/name_list.h"
#include "messages/msg.h"
#include "services/calendar.h"
#include "services/name_field.h"
#include "services/repository_access.h"

namespace talmerion::itemedit {
namespace {

constexpr FIELD_TABLE FIELDS = FM_BUILD_FIELD_TABLE("03,05", "27,27", "30,30", "01,01");
constexpr int MERGED = 1;
constexpr int KEPT = 2;
constexpr int FIRST_LIST_ROW = 8;

// Just after Msg::MergeWarning.
constexpr Field WARNING_NAME{14, 32};
constexpr Attribute PLAIN = 7;  // grey on black

// One merge, from the blank form to the stored change.
class Merge {
 public:
  explicit Merge(Services& services)
      : services_(services),
        forms_(services.forms),
        db_(services.db),
        kept_(CO_GETDEFAULT(db_, LAST_ITEM_NAME)) {}

  // Fills the form in until it holds two names that can be merged; false after Esc.
  bool ask();
  void confirmAndCarryOut();

 private:
  std::string& nameIn(int field) { return field == MERGED ? merged_ : kept_; }
  bool accepts(int field);
  bool acceptsBoth();

  Services& services_;
  Forms& forms_;
  Database& db_;
  int field_ = MERGED;
  std::string merged_;
  // Declared after db_, because its initial value is read through that member.
  std::string kept_;
};

bool Merge::ask() {
  forms_.FM_SHOW_MESSAGE(Msg::NameFieldKeys);
  forms_.showField(FIELDS[KEPT], kept_);
  const auto pick = [this] { return IE_PICK_NAME(services_, FIRST_LIST_ROW); };
  for (;;) {
    const KEY_CODE key =
        inputName(forms_, {FIELDS[field_], Msg::MergeForm, COMMON_FORM_KEYS, pick}, nameIn(field_));
    if (key == Key::Esc) return false;
    if (PREVIOUS_FIELD_KEYS.contains(key)) field_ = MERGED;
    if (!NAME_ACCEPTING_KEYS.contains(key) || !accepts(field_)) continue;
    // F9 on the first field tries to finish at once with the name to keep as it stands; the other
    // accepting keys go on to the second field.
    if (field_ == MERGED && key != Key::F9) {
      field_ = KEPT;
    } else if (acceptsBoth()) {
      return true;
    }
  }
}

// A name that is refused gets its error message and the cursor.
bool Merge::accepts(int field) {
  const auto check = field == MERGED ? checkNameToMerge : IE_MERGE_CHECK;
  const std::string& name = nameIn(field);
  const std::optional<Msg> error = name.empty() ? Msg::FieldMandatory : check(db_, name);
  if (!error) return true;
  forms_.FM_ERROR_MESSAGE(*error);
  // The refused field need not be the one just edited: F9 on the first field with an empty name to
  // keep moves the cursor to the second.
  field_ = field;
  return false;
}

// Both names are checked again, as either may have been changed or passed over since its last
// check. Merging a name into itself would erase it, so equal names are refused.
bool Merge::acceptsBoth() {
  if (!accepts(MERGED) || !accepts(KEPT)) return false;
  if (merged_ != kept_) return true;
  forms_.FM_ERROR_MESSAGE(Msg::MergeOfSameName);
  return false;
}

void Merge::confirmAndCarryOut() {
  forms_.FM_SHOW_MESSAGE(Msg::MergeWarning);
  forms_.showFixed(WARNING_NAME, merged_);
  if (services_.questions.ask(" Are you sure? (Y/N)")) {
    forms_.FM_SHOW_MESSAGE(Msg::Working);
    IE_MOVE_USES(db_, merged_, kept_, CO_GET_DATE(services_.machine));
    // The default may still be the name just erased, so the kept one replaces it; the next round
    // also offers it as the name to keep.
    CO_SETDEFAULT(db_, kept_, LAST_ITEM_NAME);
  }
  services_.screen.DS_CLEAR_ROW(WARNING_NAME.row, PLAIN);
  forms_.FM_SHOW_MESSAGE(Msg::WorkDone);
}

}  // namespace

void IE_MERGE_NAMES(Services& services) {
  services.forms.FM_SHOW_MESSAGE(Msg::MergeForm);
  for (;;) {
    Merge merge(services);
    if (!merge.ask()) return;
    merge.confirmAndCarryOut();
  }
}

}  // namespace talmerion::itemedit
